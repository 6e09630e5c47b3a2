/*
 * Reads and writes whole files, and turns names from outside into paths below a given folder, with
 * an empty or false result for what is refused.
 */
#include "tools/storage/Files.h"

#include <QDir>
#include <QSaveFile>

namespace {

bool isFile(const QString &path)
{
    return !path.isEmpty() && QFileInfo(path).isFile();
}

} // namespace

QByteArray Files::read(const QString &path)
{
    QFile file(path);
    return isFile(path) && file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool Files::write(const QString &path, const QByteArray &bytes)
{
    if (path.isEmpty() || !QDir().mkpath(QFileInfo(path).path())) {
        return false;
    }
    QSaveFile file(path);
    // The old file stays in place until commit(), which is reached only when every byte was taken.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

QString Files::pathInside(const QString &folder, const QString &name)
{
    // Backslashes are unified and inner steps resolved before the test: "a/../b.png" becomes
    // "b.png" and stays, "a\..\..\b" becomes "../b" and is refused.
    const QString relative = QDir::cleanPath(QString(name).replace('\\', '/'));
    const bool leaves = relative.startsWith('/') || relative == ".." || relative.startsWith("../");
    if (leaves || relative.isEmpty() || relative == "." || relative.contains(QChar::Null)) {
        return {};
    }
    return folder + '/' + relative;
}

QUrl Files::urlIfExists(const QString &path)
{
    return isFile(path) ? QUrl::fromLocalFile(path) : QUrl();
}
