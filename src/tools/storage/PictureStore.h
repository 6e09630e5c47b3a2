#pragma once

#include "tools/net/DataLoader.h"

#include <QSet>

class PictureWaiter;

/// The venue's pictures that are kept on the device, with a download queue of their own.
class PictureStore : public QObject
{
public:
    /// Shares the folder with the pictures and tells which picture version they belong to.
    static constexpr auto VERSION_FILE = "version.json";

    PictureStore(QString folder, QString placeId, QNetworkAccessManager &network);

    /// Empty for a name that is not a plain file name, or is that of the version file.
    QString pathOfFile(const QString &fileName) const;
    QStringList fileNames() const;
    /// The stored copy of the picture at this address; empty when there is none.
    QUrl find(const QString &url) const;
    void removeAll();

    void addSource(const QString &url, PictureWaiter &waiter);
    void removeWaiter(PictureWaiter &waiter);
    void reLoadSources();

private:
    struct Waiting {
        QString url;
        PictureWaiter *waiter = nullptr;

        bool operator==(const Waiting &) const = default;
    };

    /// Empty for a picture that is not the venue's own.
    QString pathOfPicture(const QString &url) const;
    void finishDownload(const DataLoaderEvent &event);

    QString m_folder;
    QString m_placeId;
    QList<Waiting> m_waiting;
    QSet<QString> m_requested;
    DataLoader m_loader;
};
