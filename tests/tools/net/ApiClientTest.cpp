/*
 * Runs the API client against a local server and checks that a request ends in one event, or in
 * none once it is cancelled. A test sends through the client, lets the server answer by a prepared
 * route or by hand through its exchanges, and waits until the event list has the expected length.
 * The waits also fix the order: the server must hold a request before the test answers, cuts or
 * cancels it.
 */
#include "tools/net/ApiClient.h"

#include "support/LoopbackServer.h"

#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QTest>

using namespace std::chrono_literals;

namespace {

constexpr auto SUCCESS = R"({"result":1,"resultCode":"ok1","data":{"n":7}})";

RequestObject order(const QString &mUid)
{
    // The mUid travels inside the data and comes back in the event, which is how a test tells
    // requests apart. The Cyrillic dish makes the body depend on correct UTF-8.
    return {.service = "Orders", .method = "Place", .data = {{"mUid", mUid}, {"dish", "Борщ"}}};
}

struct Rig {
    explicit Rig(std::chrono::milliseconds silenceLimit = Http::SILENCE_LIMIT)
        : client(network, server.url("/api/"), server.url("/probe"), silenceLimit)
    {
        QObject::connect(&client, &ApiClient::apiEvent, [this](const ApiClientEvent &event) { events.append(event); });
    }

    // The server stands before the client because the client's initialiser asks it for its
    // addresses.
    LoopbackServer server;
    QNetworkAccessManager network;
    ApiClient client;
    QList<ApiClientEvent> events;
};

} // namespace

class ApiClientTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void classifiesAnswers_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("status");
        QTest::addColumn<ApiClientEvent::Type>("type");
        QTest::addColumn<QString>("errorID");

        // The result may be a number, a text or a boolean, as long as it means 1.
        for (const char *text : {SUCCESS, R"({"result":"1"})", R"({"result":true})"}) {
            QTest::newRow(text) << text << 200 << ApiClientEvent::API_REQUEST_SUCCESS << "";
        }
        // Readable JSON without such a result is an error reported by the API, even when it is a
        // list, a number or a text and not an object.
        for (const char *text : {R"({"result":0})", R"({"result":2})", "{}", "[1]", "1", R"("text")"}) {
            QTest::newRow(text) << text << 200 << ApiClientEvent::API_REQUEST_ERROR << "";
        }
        // Values that count as empty or false are a failure and not an API error.
        for (const char *text : {"null", "false", "0", R"("")"}) {
            QTest::newRow(text) << text << 200 << ApiClientEvent::API_REQUEST_FAIL << "undefined_error";
        }
        // The last two begin like valid JSON, so a parser that stops early would let them pass.
        for (const char *text : {"", "<html></html>", R"({"result":1)", "1,2"}) {
            QTest::addRow("not JSON: %s", text) << text << 200 << ApiClientEvent::API_REQUEST_FAIL << "format_error";
        }
        // The body here is a valid success: the status alone must make it fail, and a redirect
        // fails as well.
        for (const int status : {302, 404, 500}) {
            QTest::addRow("status %d", status)
                << SUCCESS << status << ApiClientEvent::API_REQUEST_FAIL << "fault_error";
        }
    }

    void classifiesAnswers()
    {
        QFETCH(QString, text);
        QFETCH(int, status);
        Rig rig;
        rig.server.serve("/api/", text.toUtf8(), status);
        rig.client.apiRequest(order("A"));

        QTRY_COMPARE(rig.events.size(), 1);
        QTEST(rig.events[0].type, "type");
        QTEST(rig.events[0].errorID, "errorID");
        QCOMPARE(rig.events[0].mUid, "A");
        // The raw text is passed on exactly when the status is 200, including for answers that
        // cannot be parsed.
        QCOMPARE(rig.events[0].rawData == text.toUtf8(), status == 200);
        // A request is kept among the failed ones when the status was bad, not when an answer with
        // status 200 was unusable.
        QCOMPARE(rig.client.failedRequests().size(), status == 200 ? 0 : 1);
    }

    void matchesAnswersThatComeInReverse()
    {
        Rig rig;
        RequestObject large = order("A");
        large.data["comment"] = QString(200'000, 'x');
        rig.client.apiRequest(large);
        // Waiting for each request in turn makes exchange 0 belong to A and exchange 1 to B; sent
        // together, they could arrive in either order. The comment of 200,000 characters checks
        // that a large body arrives whole.
        QTRY_COMPARE(rig.server.exchanges.size(), 1);
        rig.client.apiRequest(order("B"));
        QTRY_COMPARE(rig.server.exchanges.size(), 2);

        const auto first = rig.server.exchanges[0];
        QVERIFY(first.head.startsWith("POST /api/ "));
        QVERIFY(first.head.contains("application/json; charset=UTF-8"));
        QCOMPARE(QJsonDocument::fromJson(first.body).object(), large.toJson());

        // B is answered first, so matching answers to requests by order of sending would swap the
        // two.
        rig.server.exchanges[1].answer(SUCCESS);
        QTRY_COMPARE(rig.events.size(), 1);
        first.answer(R"({"result":0,"resultCode":"no2"})");
        QTRY_COMPARE(rig.events.size(), 2);
        QCOMPARE(rig.events[0].mUid, "B");
        QCOMPARE(rig.events[0].data.data, QJsonObject({{"n", 7}}));
        QCOMPARE(rig.events[1].request.data, large.data);
        QCOMPARE(rig.events[1].data.resultCode, "no2");
    }

    // Each row closes the connection at another moment. The last one announces 100 bytes but sends
    // the 46 of SUCCESS, so a body that would parse well must still count as a failure.
    void neverSendsTwice_data()
    {
        QTest::addColumn<bool>("reusedConnection");
        QTest::addColumn<QByteArray>("lastWords");

        QTest::newRow("fresh connection") << false << QByteArray();
        QTest::newRow("reused connection") << true << QByteArray();
        QTest::newRow("cut in the head") << true << QByteArray("HTTP/1.1 200");
        QTest::newRow("cut in the body") << true << LoopbackServer::headOf(200, 100) + SUCCESS;
    }

    void neverSendsTwice()
    {
        QFETCH(bool, reusedConnection);
        QFETCH(QByteArray, lastWords);
        Rig rig;
        if (reusedConnection) {
            // The probe leaves an open connection for the request to reuse. A reused connection
            // that closes early is where an HTTP library may repeat a request by itself, and a
            // repeated order would be placed twice.
            rig.server.serve("/probe", "up");
            rig.client.checkInternetStatus();
            QTRY_COMPARE(rig.events.size(), 1);
            rig.events.clear();
        }
        rig.client.apiRequest(order("A"));
        QTRY_COMPARE(rig.server.paths().count("/api/"), 1);
        // Set up just after the first request has arrived: that one stays unanswered, while a
        // repeat would get a success and show in the counts below.
        rig.server.serve("/api/", SUCCESS);
        rig.server.exchanges.last().socket->write(lastWords);
        rig.server.exchanges.last().socket->close();

        QTRY_COMPARE(rig.events.size(), 1);
        QCOMPARE(rig.server.paths().count("/api/"), 1);
        QCOMPARE(rig.events[0].errorID, "fault_error");

        rig.client.apiRequest(order("B"));
        QTRY_COMPARE(rig.events.size(), 2);
        QCOMPARE(rig.events[1].type, ApiClientEvent::API_REQUEST_SUCCESS);
        // Two in all, one for A and one for B: the client still works after the cut and has not
        // sent A again.
        QCOMPARE(rig.server.paths().count("/api/"), 2);
    }

    void cancelledRequestGivesNoEvent()
    {
        Rig rig;
        rig.client.apiRequest(order("A"));
        QTRY_COMPARE(rig.server.exchanges.size(), 1);
        // Cancelling a second time, or with an unknown mUid, must do no harm.
        for (const char *mUid : {"A", "A", "unknown"}) {
            rig.client.cancelRequest(mUid);
        }
        // Cancelling has to drop the connection, not just ignore the answer.
        QTRY_COMPARE(rig.server.exchanges[0].socket->state(), QAbstractSocket::UnconnectedState);

        rig.server.serve("/api/", SUCCESS);
        rig.client.apiRequest(order("B"));
        // An event for A would have raised the count or stood first in the list.
        QTRY_COMPARE(rig.events.size(), 1);
        QCOMPARE(rig.events[0].mUid, "B");
    }

    void cancelsQuietlyWhatHasJustFailed()
    {
        // Turns a warning into a test failure, so cancelling a reply that has already finished
        // must not make Qt complain.
        QTest::failOnWarning(QRegularExpression(".*"));
        Rig rig;
        rig.server.close();
        rig.client.checkInternetStatus();
        QThread::msleep(200); // The refusal comes in on Qt's network thread, and waits for this one's event loop.
        rig.client.checkInternetStatus();
        QTRY_COMPARE(rig.events.size(), 1);
    }

    void failsOnSilenceAndWithoutServer()
    {
        Rig rig(200ms);
        // No route is set for "/api/", so the server takes the request and stays silent until the
        // 200 ms run out.
        rig.client.apiRequest(order("silent"));
        QTRY_COMPARE(rig.events.size(), 1);
        rig.server.close();
        rig.client.apiRequest(order("refused"));
        // Still one event: the failure is reported through the event loop and never from inside
        // apiRequest(), so a caller is not re-entered.
        QCOMPARE(rig.events.size(), 1);
        QTRY_COMPARE(rig.events.size(), 2);
        QCOMPARE(rig.events[0].errorID, "fault_error");
        QCOMPARE(rig.events[1].errorID, "fault_error");
    }

    void reportsOnlyTheLatestProbe()
    {
        Rig rig;
        rig.client.checkInternetStatus();
        QTRY_COMPARE(rig.server.exchanges.size(), 1);
        rig.server.serve("/probe", "up");
        // The first probe is still unanswered; starting another replaces it, and just one event
        // may follow.
        rig.client.checkInternetStatus();
        QTRY_COMPARE(rig.events.size(), 1);
        QCOMPARE(rig.events[0].type, ApiClientEvent::API_INTERNET_CONNECTION_STATUS);
        QVERIFY(rig.events[0].status && rig.client.internetConnectionAvailable());

        // An answer alone does not mean that there is a connection: status 503 counts as none.
        rig.server.serve("/probe", "down", 503);
        rig.client.checkInternetStatus();
        QTRY_COMPARE(rig.events.size(), 2);
        QVERIFY(!rig.events[1].status && !rig.client.internetConnectionAvailable());
    }
};

QTEST_GUILESS_MAIN(ApiClientTest)
#include "ApiClientTest.moc"
