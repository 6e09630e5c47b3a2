#include "tools/storage/StoredPackage.h"

#include "tools/storage/Files.h"
#include "tools/storage/ZipArchive.h"

#include <QDir>

namespace {

bool extract(const ZipArchive &archive, const ZipArchive::Entry &entry, const QString &path)
{
    if (entry.kind == ZipArchive::Entry::Folder) {
        return QDir().mkpath(path);
    }
    const auto bytes = archive.read(entry);
    return bytes && Files::write(path, *bytes);
}

} // namespace

bool StoredPackage::unzip() const
{
    const ZipArchive archive(archivePath);
    if (!archive.isOpen()) {
        return false;
    }

    const QString folder = QFileInfo(archivePath).path();
    std::optional<QByteArray> json;
    for (const ZipArchive::Entry &entry : archive.entries()) {
        const QString path = Files::pathInside(folder, entry.name);
        if (path.isEmpty() || entry.kind == ZipArchive::Entry::Link) {
            continue;
        }
        if (path == jsonPath) {
            json = archive.read(entry);
            if (!json || !isReadable(*json)) {
                return false;
            }
        } else if (!extract(archive, entry, path)) {
            return false;
        }
    }
    if (json && !Files::write(jsonPath, *json)) {
        return false;
    }
    QFile::remove(archivePath);
    return true;
}
