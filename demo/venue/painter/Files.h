#pragma once

#include <QByteArray>
#include <QDomDocument>
#include <QString>

/// Whole-file reading and writing. Each function throws std::runtime_error when it fails.
class Files
{
public:
    static QByteArray read(const QString &path);
    static QDomDocument readXml(const QString &path);
    /// Creates the folders on the way.
    static void write(const QString &path, const QByteArray &bytes);
};
