#include "tools/net/DataLoader.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>

DataLoader::DataLoader(QNetworkAccessManager &network, std::chrono::milliseconds silenceLimit)
    : m_network(network)
    , m_silenceLimit(silenceLimit)
{
}

void DataLoader::load(const QString &url)
{
    m_queue.append(url);
    loadElement();
}

void DataLoader::clearAllLoads()
{
    closeDownload();
    m_queue.clear();
}

void DataLoader::restartLoadAfterError()
{
    closeDownload();
    loadElement();
}

void DataLoader::loadElement()
{
    if (m_queue.isEmpty() || m_started) {
        return;
    }
    m_started = true;
    QTimer::singleShot(0, this, [this, attempt = m_attempt] {
        if (attempt == m_attempt) {
            download();
        }
    });
}

void DataLoader::download()
{
    const QString url = m_queue.first();
    if (!Http::isWebAddress(url)) {
        finish({.type = DataLoaderEvent::DATALOAD_STATUS_SECURITY_ERROR, .url = url});
        return;
    }

    m_reply = m_network.get(Http::request(url, m_silenceLimit));
    m_reply->setParent(this);
    connect(m_reply, &QNetworkReply::metaDataChanged, this, [this, url] {
        Q_EMIT loaderEvent(
            {.type = DataLoaderEvent::DATALOAD_STATUS_HTTP_STATUS, .url = url, .httpStatus = Http::status(*m_reply)});
    });
    connect(m_reply, &QNetworkReply::downloadProgress, this, [this, url](qint64 loaded, qint64 total) {
        Q_EMIT loaderEvent({.type = DataLoaderEvent::DATALOAD_STATUS_IN_PROGRESS,
                            .url = url,
                            .bytesLoaded = loaded,
                            .bytesTotal = total});
    });
    connect(m_reply, &QNetworkReply::finished, this, [this, url] {
        if (Http::succeeded(*m_reply)) {
            finish({.type = DataLoaderEvent::DATALOAD_STATUS_COMPLETE, .url = url, .data = m_reply->readAll()});
        } else {
            finish(
                {.type = DataLoaderEvent::DATALOAD_STATUS_IO_ERROR, .url = url, .httpStatus = Http::status(*m_reply)});
        }
    });
    Q_EMIT loaderEvent({.type = DataLoaderEvent::DATALOAD_STATUS_OPEN, .url = url});
}

void DataLoader::finish(const DataLoaderEvent &event)
{
    const int attempt = m_attempt;
    Q_EMIT loaderEvent(event);
    // A listener may have cleared the queue or restarted its head.
    if (attempt == m_attempt) {
        closeDownload();
        m_queue.removeFirst();
        loadElement();
    }
}

void DataLoader::closeDownload()
{
    Http::drop(std::exchange(m_reply, nullptr));
    m_started = false;
    ++m_attempt;
}
