#include "tools/storage/PictureDownloads.h"

#include "tools/net/Http.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>

namespace {

// Qt opens six connections to a host. The two download queues take one each, and the API must always find one free.
constexpr int MAX_RUNNING = 3;

} // namespace

PictureDownloads::PictureDownloads(QNetworkAccessManager &network, std::function<bool(const QUrl &)> isWanted)
    : m_network(network)
    , m_isWanted(std::move(isWanted))
{
}

void PictureDownloads::add(const QUrl &url)
{
    m_queue.append(url);
    startNext();
}

void PictureDownloads::startNext()
{
    while (m_running < MAX_RUNNING && !m_queue.isEmpty()) {
        const QUrl url = m_queue.takeFirst();
        if (!m_isWanted(url)) {
            continue;
        }
        ++m_running;
        QNetworkReply *reply = m_network.get(Http::request(url, Http::SILENCE_LIMIT));
        reply->setParent(this);
        connect(reply, &QNetworkReply::finished, this, [this, reply, url] {
            --m_running;
            reply->deleteLater();
            Q_EMIT finished(url, Http::succeeded(*reply) ? reply->readAll() : QByteArray());
            startNext();
        });
    }
}
