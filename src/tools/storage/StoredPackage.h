#pragma once

#include <QString>

#include <functional>

/// The theme or the venue data: an archive with one JSON file, which carries the version, and files around it.
struct StoredPackage {
    QString archivePath;
    QString jsonPath; ///< In the folder of the archive, which is also the folder to unpack into.
    std::function<bool(const QByteArray &json)> isReadable;

    /// Unpacks the archive, and deletes it when all went well. Links and entries that would leave the folder are
    /// skipped. The JSON file is replaced last and only by a readable one, so a broken package never counts as current.
    bool unzip() const;
};
