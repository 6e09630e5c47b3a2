#include "tools/net/ApiClient.h"

#include "models/Json.h"
#include "tools/net/OneShotBody.h"

#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>

namespace {

QString requestId(const RequestObject &request)
{
    return request.data["mUid"].toString();
}

/// Undefined when the text is not JSON.
QJsonValue parseValue(const QByteArray &text)
{
    if (const auto document = QJsonDocument::fromJson(text); document.isObject()) {
        return document.object();
    }
    // Qt reads a bare number, text or null only inside a list.
    const QJsonArray wrapped = QJsonDocument::fromJson('[' + text + ']').array();
    return wrapped.size() == 1 ? wrapped.first() : QJsonValue(QJsonValue::Undefined);
}

ApiClientEvent failure(const QString &errorID, const QString &errorText, const QByteArray &rawData)
{
    return {.type = ApiClientEvent::API_REQUEST_FAIL, .rawData = rawData, .errorText = errorText, .errorID = errorID};
}

ApiClientEvent classify(const QByteArray &text)
{
    const QJsonValue answer = parseValue(text);
    if (answer.isUndefined()) {
        return failure("format_error", "Parse error when responsed data parsing.", text);
    }
    if (!Json::isSet(answer)) {
        return failure("undefined_error", "Response data is not valid.", text);
    }
    const bool success = answer["result"].toBool() || Json::number(answer["result"]) == 1;
    return {
        .type = success ? ApiClientEvent::API_REQUEST_SUCCESS : ApiClientEvent::API_REQUEST_ERROR,
        .data = {.resultCode = Json::text(answer["resultCode"]), .data = answer["data"].toObject()},
        .rawData = text,
    };
}

} // namespace

ApiClient::ApiClient(QNetworkAccessManager &network, const QString &url, const QString &probeUrl,
                     std::chrono::milliseconds silenceLimit)
    : m_network(network)
    , m_url(url)
    , m_probeUrl(probeUrl)
    , m_silenceLimit(silenceLimit)
{
}

void ApiClient::setUrl(const QString &url)
{
    m_url = url;
}

void ApiClient::apiRequest(const RequestObject &request, const QUrl &url, const QByteArray &method,
                           const QByteArray &contentType)
{
    auto *body = new OneShotBody(QJsonDocument(request.toJson()).toJson(QJsonDocument::Compact));

    QNetworkRequest post = Http::request(url.isEmpty() ? m_url : url, m_silenceLimit);
    post.setPriority(QNetworkRequest::HighPriority);
    post.setHeader(QNetworkRequest::ContentTypeHeader, contentType);
    post.setHeader(QNetworkRequest::ContentLengthHeader, body->size());
    // A buffered copy of the body could be sent again.
    post.setAttribute(QNetworkRequest::DoNotBufferUploadDataAttribute, true);
    post.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    // With no second try, the next request must not meet a connection that has gone stale in the meantime.
    post.setRawHeader("Connection", "close");

    QNetworkReply *reply = m_network.sendCustomRequest(post, method, body);
    body->setParent(reply);
    reply->setParent(this);
    m_running.insert(requestId(request), reply);
    connect(reply, &QNetworkReply::finished, this,
            [this, reply, request, body] { finishRequest(reply, request, body->atEnd()); });
}

void ApiClient::cancelRequest(const QString &mUid)
{
    while (QNetworkReply *reply = m_running.take(mUid)) {
        Http::drop(reply);
    }
}

void ApiClient::finishRequest(QNetworkReply *reply, const RequestObject &request, bool wasSent)
{
    m_running.remove(requestId(request), reply);
    reply->deleteLater();

    ApiClientEvent event;
    if (Http::succeeded(*reply)) {
        event = classify(reply->readAll());
    } else {
        m_failedRequests.append(request);
        event = failure("fault_error", "Request fault.", QByteArray::number(reply->error()));
    }
    event.mUid = requestId(request);
    event.request = request;
    event.wasSent = wasSent;
    Q_EMIT apiEvent(event);
}

void ApiClient::checkInternetStatus()
{
    stopMonitoring();
    QNetworkRequest probe = Http::request(m_probeUrl, m_silenceLimit);
    probe.setPriority(QNetworkRequest::HighPriority);
    m_probe = m_network.get(probe);
    m_probe->setParent(this);
    connect(m_probe, &QNetworkReply::finished, this, &ApiClient::finishProbe);
}

void ApiClient::stopMonitoring()
{
    Http::drop(std::exchange(m_probe, nullptr));
}

void ApiClient::finishProbe()
{
    m_connectionAvailable = Http::succeeded(*m_probe);
    stopMonitoring();
    Q_EMIT apiEvent({.type = ApiClientEvent::API_INTERNET_CONNECTION_STATUS, .status = m_connectionAvailable});
}
