#include "tools/net/Http.h"

#include <QNetworkReply>

bool Http::isWebAddress(const QUrl &url)
{
    return url.isValid() && (url.scheme() == "http" || url.scheme() == "https");
}

QNetworkRequest Http::request(const QUrl &url, std::chrono::milliseconds silenceLimit)
{
    QNetworkRequest request(url);
    request.setTransferTimeout(static_cast<int>(silenceLimit.count()));
    return request;
}

int Http::status(const QNetworkReply &reply)
{
    return reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
}

bool Http::succeeded(const QNetworkReply &reply)
{
    return reply.error() == QNetworkReply::NoError && status(reply) / 100 == 2;
}

void Http::drop(QNetworkReply *reply)
{
    if (reply) {
        reply->disconnect(reply->parent());
        // Deleting aborts it. After abort() itself, Qt warns about a failure that was already on its way.
        reply->deleteLater();
    }
}
