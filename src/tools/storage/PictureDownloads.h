#pragma once

#include <QObject>
#include <QUrl>

#include <functional>

class QNetworkAccessManager;

/// Downloads pictures for the picture cache, a few at a time.
class PictureDownloads : public QObject
{
    Q_OBJECT

public:
    /// `isWanted` is asked when an address's turn has come; one that is no longer wanted is dropped without a signal.
    PictureDownloads(QNetworkAccessManager &network, std::function<bool(const QUrl &)> isWanted);

    void add(const QUrl &url);

Q_SIGNALS:
    /// With no bytes on failure.
    void finished(const QUrl &url, const QByteArray &bytes);

private:
    void startNext();

    QNetworkAccessManager &m_network;
    std::function<bool(const QUrl &)> m_isWanted;
    QList<QUrl> m_queue;
    int m_running = 0;
};
