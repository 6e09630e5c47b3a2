#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>

namespace Zip {

/// An archive of these files by name, stored without compression. Empty if it cannot be made.
QByteArray pack(const QMap<QString, QByteArray> &files);

} // namespace Zip
