/*
 * Spoils chosen answers of the demo server and checks both ends: what the client receives and what
 * the server did. Faults are filed under a method name or Request::probe before the request goes
 * out; some hit one request, others stay until cleared, and held answers wait for a release.
 * Further tests cover a server that goes away and returns, and requests with missing fields or the
 * wrong signing.
 */
#include "DemoClient.h"

namespace {

// A request the server accepts as it stands, so whatever goes wrong comes from the fault. Each
// call makes a new mUid.
QJsonObject review(const DemoClient &client)
{
    return client.body("OrderService.SendOrderReview", {{"order", "1"}, {"answers", QJsonArray{5}}, {"comment", ""}},
                       false);
}

} // namespace

class DemoFaultTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void spoilsOneAnswer_data()
    {
        QTest::addColumn<Fault>("fault");
        QTest::addColumn<QNetworkReply::NetworkError>("error");
        // An empty part is contained in any body, so rows that leave it empty say nothing about
        // the body.
        QTest::addColumn<QByteArray>("bodyPart");
        // Reviews stored by the spoiled request: 0 where the fault answers in place of the
        // service, 1 for rewrite, which alters the answer to a request already carried out.
        QTest::addColumn<int>("effects");
        const auto fine = QNetworkReply::NoError;
        QTest::newRow("drop") << Fault::drop() << QNetworkReply::RemoteHostClosedError << QByteArray() << 0;
        QTest::newRow("garble") << Fault::garble("<p>") << fine << QByteArray("<p>") << 0;
        QTest::newRow("status") << Fault::httpStatus(503) << QNetworkReply::ServiceUnavailableError << QByteArray()
                                << 0;
        QTest::newRow("refuse, late") << Fault::refuse("os901").delayed(1) << fine
                                      << QByteArray(R"("result":0,"resultCode":"os901")") << 0;
        QTest::newRow("succeed") << Fault::succeed("x", {{"a", 1}}) << fine << QByteArray(R"({"a":1},"result":1)") << 0;
        QTest::newRow("rewrite") << Fault::rewrite([](QJsonObject &answer) { answer.remove("resultCode"); }) << fine
                                 << QByteArray(R"("result":1})") << 1;
    }

    void spoilsOneAnswer()
    {
        QFETCH(Fault, fault);
        QFETCH(QByteArray, bodyPart);
        DemoClient client;
        client.server.faults().once("SendOrderReview", fault);
        QNetworkReply *reply = DemoClient::finished(client.send(review(client)));
        QTEST(reply->error(), "error");
        QVERIFY(reply->readAll().contains(bodyPart));
        QTEST(int(client.server.orderService().reviews().size()), "effects");
        // The fault is used up, so the second review goes through. The count below includes the
        // spoiled request.
        QCOMPARE(DemoClient::answerOf(client.send(review(client))).code, "os900");
        QCOMPARE(client.server.count("SendOrderReview"), 2);
    }

    void aHangUpMakesQtSendAgain()
    {
        DemoClient client;
        client.server.faults().once("SendOrderReview", Fault::hangUp());
        QCOMPARE(DemoClient::answerOf(client.send(review(client))).code, "os900");
        // One send() counts as two requests: Qt repeats it by itself when the connection closes
        // without an answer, and the fault hits just the first.
        QCOMPARE(client.server.count("SendOrderReview"), 2);
    }

    void takesOnceThenStandingThenChosen()
    {
        DemoClient client;
        Faults &faults = client.server.faults();
        const auto probe = [&] { return client.get(client.server.baseUrl())->readAll(); };
        faults.setChooser([](const Request &request) { return Fault::garble(request.name.toUtf8()); });
        // Filed before the single fault, yet used after it: once goes first, then always, then the
        // chooser, which echoes the request's name and so answers "probe" when the other two are
        // gone.
        faults.always(Request::probe, Fault::garble("standing"));
        faults.once(Request::probe, Fault::garble("once"));
        QCOMPARE(probe(), "once");
        QCOMPARE(probe(), "standing");
        QCOMPARE(probe(), "standing");
        faults.clear(Request::probe);
        QCOMPARE(probe(), "probe");

        faults.always(Request::probe, Fault::hangUp());
        // Qt's second attempt is hung up on too, so this time the error reaches the caller.
        QCOMPARE(client.get(client.server.baseUrl())->error(), QNetworkReply::RemoteHostClosedError);
        faults.clear();
        faults.once(Request::probe, Fault::delay(100));
        QElapsedTimer timer;
        timer.start();
        QVERIFY(probe().contains("is up"));
        QVERIFY(timer.elapsed() >= 99);
    }

    void holdsAnswersWhileOthersPassAndClientsLeave()
    {
        DemoClient client;
        Faults &faults = client.server.faults();
        faults.always("SendOrderReview", Fault::hold());
        QNetworkReply *abandoned = client.send(review(client));
        QNetworkReply *awaited = client.send(review(client));
        // send() does not wait, so the test must see both requests arrive before it aborts or
        // releases one.
        QTRY_COMPARE_WITH_TIMEOUT(faults.heldCount("SendOrderReview"), 2, DemoClient::patienceMs);
        abandoned->abort();
        faults.release("GetObject");
        QCOMPARE(client.get(client.server.baseUrl())->error(), QNetworkReply::NoError);
        faults.once("GetDiscount", Fault::hold());
        QNetworkReply *other = client.send(
            client.body("DrulioGuestService.GetDiscount",
                        {{"appId", "a"}, {"objectId", "o"}, {"deviceId", "d"}, {"phone", "79990000010"}}, false));
        // Two reviews and the discount: the aborted request still counts as held.
        QTRY_COMPARE_WITH_TIMEOUT(faults.heldCount(), 3, DemoClient::patienceMs);
        faults.releaseOthers("SendOrderReview");
        QCOMPARE(DemoClient::answerOf(other).code, "dgs_700");
        QVERIFY(!awaited->isFinished());
        // This also frees the answer whose client has left, which must not disturb the one still
        // awaited.
        faults.release();
        QCOMPARE(DemoClient::answerOf(awaited).code, "os900");
        QCOMPARE(faults.heldCount(), 0);
    }

    void goesAwayAndComesBack()
    {
        DemoClient client;
        client.server.faults().once("SendOrderReview", Fault::hold());
        QNetworkReply *held = client.send(review(client));
        QTRY_COMPARE_WITH_TIMEOUT(client.server.faults().heldCount(), 1, DemoClient::patienceMs);
        client.server.goAway();
        // Going away ends an open request with an error instead of leaving it to hang.
        QVERIFY(DemoClient::finished(held)->error() != QNetworkReply::NoError);
        QCOMPARE(client.get(client.server.baseUrl())->error(), QNetworkReply::ConnectionRefusedError);
        QVERIFY(client.server.comeBack());
        // The held answer has lost its connection; releasing it must leave the returned server
        // working.
        client.server.faults().release();
        QCOMPARE(client.get(client.server.baseUrl())->error(), QNetworkReply::NoError);
    }

    void collectsMalformedRequests_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("isSigned");
        QTest::addColumn<QString>("removedField");
        QTest::addColumn<QString>("complaint");
        const QString create = "DrulioGuestService.CreateOrder";
        // The method exists, but under another service.
        QTest::newRow("wrong service") << "OrderService.CreateOrder" << false << ""
                                       << "no known request";
        QTest::newRow("no id") << create << false << "mUid"
                               << "mUid";
        // With the whole object gone, the complaint still names a field inside it.
        QTest::newRow("no client info") << create << false << "clientInfo"
                                        << "clientInfo.os is missing";
        QTest::newRow("no inner field") << create << false << "client"
                                        << "client.clientPhone is missing";
        QTest::newRow("no time") << create << true << "time"
                                 << "misshapen";
        QTest::newRow("unsigned") << "ClientUserService.GetAddresses" << false << ""
                                  << "must be signed";
        QTest::newRow("signed") << "DrulioGuestService.GetDiscount" << true << ""
                                << "must not be signed";
    }

    void collectsMalformedRequests()
    {
        QFETCH(QString, name);
        QFETCH(bool, isSigned);
        QFETCH(QString, removedField);
        QFETCH(QString, complaint);
        DemoClient client;
        // The order's fields go out under each name, even where the method takes others, since the
        // test looks for just the expected complaint among those collected.
        QJsonObject body = client.body(name, DemoClient::order("dish", 1), isSigned);
        QJsonObject data = body["data"].toObject();
        // An empty removedField removes nothing. data is a copy, so it has to be put back into the
        // body.
        data.remove(removedField);
        body["data"] = data;
        QCOMPARE(DemoClient::answerOf(client.send(body)).code, "s102");
        QVERIFY(client.server.malformedRequests().join('\n').contains(complaint));
    }
};

QTEST_GUILESS_MAIN(DemoFaultTest)
#include "DemoFaultTest.moc"
