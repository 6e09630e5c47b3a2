#pragma once

#include <QByteArray>
#include <QJsonValue>
#include <QStringList>

/// Edits JSON as text, because the order of keys matters to the app and QJsonObject would sort them.
namespace JsonText {

/// `object` with the member at this path of keys set, added last, or, for an undefined value, removed.
/// Objects that are missing on the way are made.
QByteArray withValue(const QByteArray &object, const QStringList &path, const QJsonValue &value);

} // namespace JsonText
