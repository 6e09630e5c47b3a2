#pragma once

#include "tools/storage/PictureDownloads.h"

#include <QCache>
#include <QImage>
#include <QObject>
#include <QPointer>
#include <QThreadPool>
#include <QUrl>

#include <functional>

class QNetworkAccessManager;

/// The pictures in memory, shared by all picture views. Loads are queued, and decoded off the interface thread.
class PictureCache : public QObject
{
    Q_OBJECT

public:
    struct Request {
        QUrl url; ///< http, https, file, qrc, or the result of `getBitmapData`.
        /// The pixels to be shown in; a height of 0 asks for the width alone.
        QSize size;
        /// True scales the picture to cover `size`, false to fit into it; it keeps its proportions either way.
        bool cover = false;

        bool operator==(const Request &) const = default;
        friend size_t qHash(const Request &request, size_t seed = 0)
        {
            return qHashMulti(seed, request.url, request.size.width(), request.size.height(), request.cover);
        }
    };

    explicit PictureCache(QNetworkAccessManager &network);
    ~PictureCache() override;

    /// The address under which a Base64 picture loads, drawn on white.
    static QUrl getBitmapData(const QString &base64);

    /// The picture if it is at hand, else a null image.
    QImage find(const Request &request);
    /// Calls `done` later, with a null image on failure. Destroying `receiver` withdraws the request.
    void load(const Request &request, QObject *receiver, std::function<void(const QImage &)> done);
    /// Forgets the pictures that came from local files, for when those files have been replaced.
    void forgetFiles();

private:
    struct Waiter {
        Request request;
        QPointer<QObject> receiver;
        std::function<void(const QImage &)> done;
    };
    struct Decoding {
        Request request;
        QByteArray downloaded; ///< Empty for a picture on the device.
    };

    void finishDownload(const QUrl &url, const QByteArray &bytes);
    void queueDecoding(const Waiter &waiter, const QByteArray &downloaded);
    void startDecodings();
    void finishDecoding(const Request &request, const QImage &picture, int filesVersion);
    static void answer(const QList<Waiter> &waiters, const QImage &picture);
    /// Whether a receiver under this key is still alive; the key is dropped when none is.
    template<typename Key>
    static bool keepIfWanted(QHash<Key, QList<Waiter>> &waiters, const Key &key);

    QCache<Request, QImage> m_pictures;
    QCache<QUrl, QByteArray> m_downloaded; ///< As they came, so that another size needs no second download.
    QHash<QUrl, QList<Waiter>> m_awaitingDownload;
    QHash<Request, QList<Waiter>> m_awaitingDecoding;
    PictureDownloads m_downloads;
    QList<Decoding> m_decodingQueue;
    int m_runningDecodings = 0;
    int m_filesVersion = 0;
    QThreadPool m_decoders;
};
