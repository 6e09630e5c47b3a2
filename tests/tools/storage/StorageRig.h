#pragma once

#include "support/FakePlatform.h"
#include "tools/Settings.h"
#include "tools/look/Theme.h"
#include "tools/storage/FileManager.h"

#include <QDirIterator>
#include <QNetworkAccessManager>
#include <QTemporaryDir>

/// A file store for the venue "1001" in a folder of its own.
struct StorageRig {
    StorageRig() { restart(); }

    /// As a new run of the app, before it has read the secrets.
    void restart() { files.emplace(cache.path(), settings, theme, platform.secrets, network); }
    QString path(const QString &inVenueFolder) const { return cache.filePath("1001/" + inVenueFolder); }

    /// All files in the cache folder, sorted.
    QStringList stored() const
    {
        QStringList names;
        for (QDirIterator it(cache.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); it.hasNext();) {
            names.append(QDir(path("")).relativeFilePath(it.next()));
        }
        names.sort();
        return names;
    }

    QTemporaryDir cache;
    FakePlatform platform;
    Settings settings{{.PLACE_ID = "1001", .appId = "org.example.venue"}, platform.device};
    Theme theme;
    QNetworkAccessManager network;
    std::optional<FileManager> files;
};
