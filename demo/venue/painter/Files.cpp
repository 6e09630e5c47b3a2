/*
 * Reads and writes whole files and turns each failure into an exception whose text begins with the
 * path, and for malformed XML also the line.
 */
#include "Files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <stdexcept>

QByteArray Files::read(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        throw std::runtime_error(QString("%1: %2").arg(path, file.errorString()).toStdString());
    }
    return file.readAll();
}

QDomDocument Files::readXml(const QString &path)
{
    QDomDocument document;
    QString error;
    int line = 0;
    if (!document.setContent(read(path), &error, &line)) {
        throw std::runtime_error(QString("%1:%2: %3").arg(path, QString::number(line), error).toStdString());
    }
    return document;
}

void Files::write(const QString &path, const QByteArray &bytes)
{
    // The result is not checked, because a folder that could not be made shows up as a failed
    // open().
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    // Flushing here brings out errors, such as a full disk, that buffered writing would hide until
    // the file closes.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush()) {
        throw std::runtime_error(QString("%1: %2").arg(path, file.errorString()).toStdString());
    }
}
