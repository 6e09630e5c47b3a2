#pragma once

#include <QString>

namespace SHA {

/// The SHA-256 digest of the text's UTF-8 bytes, as 64 lower-case hexadecimal digits.
QString getSHA(const QString &text);

} // namespace SHA
