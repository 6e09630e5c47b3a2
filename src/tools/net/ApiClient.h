#pragma once

#include "events/ApiClientEvent.h"
#include "tools/net/Http.h"

#include <QHash>
#include <QObject>

class QNetworkAccessManager;

/// Talks JSON over HTTP to the venue's server, and probes the connection.
/// Every request that is not cancelled ends in exactly one event, never before `apiRequest` has returned.
class ApiClient : public QObject
{
    Q_OBJECT

public:
    ApiClient(QNetworkAccessManager &network, const QString &url, const QString &probeUrl,
              std::chrono::milliseconds silenceLimit = Http::SILENCE_LIMIT);

    void setUrl(const QString &url);
    /// Sends the request at once, and never a second time. An empty `url` stands for the client's own.
    void apiRequest(const RequestObject &request, const QUrl &url = {}, const QByteArray &method = "POST",
                    const QByteArray &contentType = "application/json; charset=UTF-8");
    void cancelRequest(const QString &mUid);

    /// The requests whose transport failed, the oldest first.
    const QList<RequestObject> &failedRequests() const { return m_failedRequests; }
    void clearFailedRequests() { m_failedRequests.clear(); }

    /// Runs one probe in place of any that is still running.
    void checkInternetStatus();
    void stopMonitoring();
    bool internetConnectionAvailable() const { return m_connectionAvailable; }

Q_SIGNALS:
    void apiEvent(const ApiClientEvent &event);

private:
    void finishRequest(QNetworkReply *reply, const RequestObject &request, bool wasSent);
    void finishProbe();

    QNetworkAccessManager &m_network;
    QUrl m_url;
    QUrl m_probeUrl;
    std::chrono::milliseconds m_silenceLimit;
    QMultiHash<QString, QNetworkReply *> m_running; ///< By request id.
    QList<RequestObject> m_failedRequests;
    QNetworkReply *m_probe = nullptr;
    bool m_connectionAvailable = false;
};
