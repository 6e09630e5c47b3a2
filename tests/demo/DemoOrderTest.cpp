/*
 * Follows an order from placing to payment, and checks discounts, push messages and reviews
 * besides. Ids and addresses from one answer feed the next call, so the steps of a payment depend
 * on each other. Server state is read directly where an answer cannot show it, such as how many
 * orders were placed after the answer was lost.
 */
#include "DemoClient.h"

class DemoOrderTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void placesAndReportsARepeatedOrderOnce()
    {
        DemoClient client;
        const QSignalSpy reports(&client.server, &DemoServer::reported);
        const Dish dish = Menu(client.server.venue()).dishes().value(0);
        // Built once and sent three times, so each attempt carries the same mUid and counts as the
        // same order.
        const QJsonObject body = client.body("DrulioGuestService.CreateOrder", DemoClient::order(dish.id, 1), false);
        // The faults are used in the order given: the first stops the order before it is placed,
        // the second lets it through and loses the answer. Hence 0 and then 1 placed.
        client.server.faults().once("CreateOrder", Fault::drop());
        client.server.faults().once("CreateOrder", Fault::loseAnswer());
        for (const int placed : {0, 1}) {
            QVERIFY(DemoClient::finished(client.send(body))->error() != QNetworkReply::NoError);
            QCOMPARE(client.server.orders().placed().size(), placed);
        }
        // The third attempt gets the id of the order placed by the second, not a new one.
        QCOMPARE(DemoClient::answerOf(client.send(body)).data.value("item")["orderId"], OrderBook::firstOrderId);
        QCOMPARE(client.server.orders().placed().size(), 1);

        QCOMPARE(reports.size(), 1);
        const QString summary = reports.first().first().toString();
        for (const QString &piece : QStringList{"Order 5001 from Олег", "2 x " + dish.name, "18:30", "cash: 449.50"}) {
            QVERIFY2(summary.contains(piece), qPrintable(summary));
        }
    }

    void followsACardPayment_data()
    {
        // A step is action:outcome. For cash and cancel the outcome is the answer code; for pay
        // and decline it is the method named in the address where the visit ends.
        QTest::addColumn<QStringList>("steps");
        // In these rows 1 stands for a new payment, 2 for a declined one, 0 for a paid one and 3
        // for one cancelled or changed to cash.
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("isOpen");
        QTest::newRow("new") << QStringList() << 1 << true;
        QTest::newRow("declined") << QStringList{"decline:Fail"} << 2 << true;
        QTest::newRow("paid at the second try") << QStringList{"decline:Fail", "pay:Success"} << 0 << false;
        // Once paid, a later decline still ends at Success, and neither the change to cash nor the
        // cancellation gets its success code.
        QTest::newRow("paid for good") << QStringList{"pay:Success", "decline:Success", "cash:ps_311", "cancel:os_402"}
                                       << 0 << false;
        QTest::newRow("changed to cash") << QStringList{"cash:ps_300", "pay:Fail"} << 3 << false;
        QTest::newRow("cancelled") << QStringList{"cancel:os_400", "pay:Fail", "cash:ps_311"} << 3 << false;
    }

    void followsACardPayment()
    {
        QFETCH(QStringList, steps);
        QFETCH(int, status);
        QFETCH(bool, isOpen);
        DemoClient client;
        const QJsonValue item =
            client.call("DrulioGuestService.CreateOrder", DemoClient::order("dish", 2)).data.value("item");
        // These calls go by orderId, while the payment form is asked for by externalOrderId.
        const QJsonObject byNumber{
            {"orderId", item["orderId"]}, {"accountId", 1001}, {"paySystemId", 1}, {"phone", ""}};
        const auto askForForm = [&] {
            return client.call("AlfaBankService.GetPaymentForm",
                               {{"orderId", item["externalOrderId"]}, {"accountId", 1001}});
        };
        // Loaded once, before the steps, so later clicks come from a page that may be out of date.
        const QString form = client.get(askForForm().data.value("formUrl").toString())->readAll();
        // A leftover {{ would be a placeholder that was not filled in.
        QVERIFY(form.contains("449.50") && !form.contains("{{"));

        for (const QString &step : std::as_const(steps)) {
            const QString action = step.section(':', 0, 0);
            const QString outcome = step.section(':', 1);
            if (action == "cash" || action == "cancel") {
                const QString name = action == "cash" ? "PaymentService.ChangePaySystem" : "OrderService.DiscardOrder";
                QCOMPARE(client.call(name, byNumber).code, outcome);
            } else {
                // Takes the href from the line that holds the id, as the dot does not match line
                // ends.
                const QString link =
                    QRegularExpression("id=\"" + action + "\".*href=\"(.*?)\"").match(form).captured(1);
                const QNetworkReply *end = client.get(client.server.baseUrl() + link);
                QCOMPARE(end->error(), QNetworkReply::NoError);
                QVERIFY(end->url().toString().contains("service=AlfaBankService&method=" + outcome));
            }
        }
        QCOMPARE(
            client.call("AlfaBankService.GetPaymentInfo", byNumber).data,
            (QJsonObject{
                {"status", status}, {"can_pay", isOpen}, {"can_cancel", isOpen}, {"can_change_paysystem", isOpen}}));
        // A new form is given exactly as long as the payment is open.
        QCOMPARE(askForForm().isSuccess, isOpen);
    }

    void givesTheRegularGuestHerDiscount()
    {
        DemoClient client;
        const auto discountOf = [&](const QString &phone) {
            return client.call("DrulioGuestService.GetDiscount",
                               {{"appId", "a"}, {"objectId", 1001}, {"deviceId", "d"}, {"phone", phone}});
        };
        // The constant has no country code, so the 7 is put in front.
        QCOMPARE(discountOf(QString("7") + Account::regularPhone).data.value("discount"), Account::regularDiscount);
        QCOMPARE(discountOf("79001112233").code, "dgs_701");
    }

    void givesPushMessagesAndTakesReviews()
    {
        DemoClient client;
        QJsonObject data{{"appId", "a"},     {"appVersion", "1"}, {"deviceId", "d"}, {"token", "t"},
                         {"objectId", 1001}, {"os", "o"},         {"pushId", 1}};
        QCOMPARE(client.call("PushMessageService.saveUserToken", data).code, "pms_300");
        const Answer message = client.call("PushMessageService.getPushMessageData", data);
        // JPEG data starts with these two bytes.
        QVERIFY(client.get(message.data["imgUrl"].toString())->readAll().startsWith("\xff\xd8"));
        data["pushId"] = "none";
        QCOMPARE(client.call("PushMessageService.getPushMessageData", data).code, "pms_401");

        client.call("OrderService.SendOrderReview",
                    {{"order", "77"}, {"answers", QJsonArray{0, 0, 2}}, {"comment", ""}});
        QCOMPARE(client.server.orderService().reviews().value(0).value("order"), "77");
    }
};

QTEST_GUILESS_MAIN(DemoOrderTest)
#include "DemoOrderTest.moc"
