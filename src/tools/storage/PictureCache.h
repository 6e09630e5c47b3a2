#pragma once

#include <QImage>
#include <QObject>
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
};
