#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>

/// Whole files, and paths made of names from outside.
namespace Files {

/// Empty for whatever is not a readable file.
QByteArray read(const QString &path);
/// Replaces the file whole or not at all, and creates the folders on the way.
bool write(const QString &path, const QByteArray &bytes);

/// The path that the name stands for below the folder; empty when it would lead anywhere else.
QString pathInside(const QString &folder, const QString &name);
/// Empty when there is no such file.
QUrl urlIfExists(const QString &path);

} // namespace Files
