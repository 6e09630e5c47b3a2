/*
 * Owns a demo server and a network client, and turns a call such as "Service.method" into a JSON
 * envelope, a POST and an Answer. body() builds the envelope, send() posts it without waiting, and
 * answerOf() waits and parses; call() and signedCall() chain the three. Tests take the steps apart
 * to send one body again or to keep several requests open.
 */
#pragma once

#include "server/DemoServer.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QTest>
#include <QUuid>

/// A demo server, and a client that talks to it over HTTP as the app does.
class DemoClient
{
public:
    // Waiting stops as soon as the reply finishes, so this long limit costs time only when no
    // answer comes.
    static constexpr int patienceMs = 30'000;

    DemoClient()
    {
        m_network.setProxy(QNetworkProxy::NoProxy);
        server.listen();
    }

    /// `name` is "Service.method". The body is signed with `phone` and `credentials` as they stand.
    QJsonObject body(const QString &name, QJsonObject data, bool isSigned) const
    {
        const QString service = name.section('.', 0, 0);
        const QString method = name.section('.', 1);
        // Made once per body: sending the same object again repeats the id, and a new body gets a
        // new one.
        data["mUid"] = QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
        data["clientInfo"] = R"({"appId":"a","appVersion":"1","deviceId":"d","os":"o"})";
        data["lang"] = "ru_RU";
        data["isSigned"] = isSigned;
        if (isSigned) {
            // The same digits stand as text in the signature below; change both together.
            data["time"] = 1700000000000LL;
            data["token"] = credentials.token;
            // The order of the parts matters. Phone and code go in as hex digests, token and
            // session as they are.
            data["signature"] = sha256(service + method + "1700000000000" + credentials.token + sha256("+7" + phone)
                                       + credentials.session + sha256(credentials.code));
        }
        return {{"service", service}, {"method", method}, {"data", data}};
    }

    // The reply belongs to m_network and lives no longer than the client.
    QNetworkReply *send(const QJsonObject &body)
    {
        QNetworkRequest request(server.apiUrl());
        request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json; charset=UTF-8");
        return m_network.post(request, QJsonDocument(body).toJson());
    }

    static QNetworkReply *finished(QNetworkReply *reply)
    {
        // A reply that has already finished will not signal again, so waiting for it would use up
        // the whole limit.
        if (!reply->isFinished() && !QSignalSpy(reply, &QNetworkReply::finished).wait(patienceMs)) {
            QTest::qFail("The server did not answer", __FILE__, __LINE__);
        }
        return reply;
    }

    static Answer answerOf(QNetworkReply *reply)
    {
        // A body that is not a JSON object gives an unsuccessful Answer with an empty code.
        const QJsonObject json = QJsonDocument::fromJson(finished(reply)->readAll()).object();
        return {json["result"] == 1, json["resultCode"].toString(), json["data"].toObject()};
    }

    Answer call(const QString &name, const QJsonObject &data = {}) { return answerOf(send(body(name, data, false))); }
    Answer signedCall(const QString &name, const QJsonObject &data = {})
    {
        return answerOf(send(body(name, data, true)));
    }
    QNetworkReply *get(const QString &url) { return finished(m_network.get(QNetworkRequest(url))); }

    // Takes the credentials straight from the server object, without HTTP or a sent code.
    void signIn(const QString &tenDigits)
    {
        phone = tenDigits;
        credentials = server.auth().signIn(phone);
    }

    /// Two of this dish at 250 with a discount, for pick-up.
    static QJsonObject order(const QString &dishId, int paySystem)
    {
        const QString json = R"({"appId": "a", "appVersion": "1", "dataVersion": 1, "accountId": 7, "deviceId": "d",
            "order": {"currency": "RUB", "appPriceWODiscount": "500.00", "appPaymentAmount": "449.50", "discount": 10,
                      "appSumToPay": "449.50"},
            "products": [{"id": "%1", "amount": 2, "price": 250, "position": 0, "modifiers": [], "name": "n"}],
            "client": {"clientName": "Олег", "clientPhone": "79001112233", "clientComment": "", "house": "", "flat": "",
                       "floor": "", "entrance": "", "isDeaf": false, "street": ""},
            "deliveryService": {"deliveryId": 2, "pointId": "p1", "deliveryTime": "18:30"},
            "params": {"personsAmount": 1}, "paySystem": {"id": %2}})";
        // The dish id lands inside quotation marks, the pay system does not: order("dish", 2)
        // gives a text and the number 2.
        return QJsonDocument::fromJson(json.arg(dishId).arg(paySystem).toUtf8()).object();
    }

    DemoServer server;
    QString phone;
    Credentials credentials;

private:
    static QString sha256(const QString &text)
    {
        return QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha256).toHex();
    }

    // Declared after the server, so it is destroyed first and open replies go before the server
    // does.
    QNetworkAccessManager m_network;
};
