/*
 * Runs the app against a demo server to see that requests which have to wait are sent once the
 * hindrance is gone, and under one id each. ServedApp holds the server, a fake platform and the
 * app. Its start() comes before any use of the stores or services, as the app does not exist until
 * then. Faults set on the server hold answers back, which fixes the order of events.
 */
#include "app/Main.h"
#include "server/DemoServer.h"
#include "support/FakePlatform.h"

#include <QSet>
#include <QTemporaryDir>
#include <QTest>

namespace {

using Waiting = RespondObject::Waiting;

/// The whole app without its window, on a folder of its own, against a demo server of its own. Any request that
/// breaks the protocol fails the test.
struct ServedApp {
    ~ServedApp()
    {
        // Goes first, so that the app sends nothing more once the server's list is read.
        app.reset();
        if (!server.malformedRequests().isEmpty()) {
            QTest::qFail(qUtf8Printable(server.malformedRequests().join('\n')), __FILE__, __LINE__);
        }
    }

    /// Until the venue has opened.
    [[nodiscard]] bool start()
    {
        if (!server.listen()) {
            return false;
        }
        // A copy of the settings is pointed at this server before the app is made from it. The
        // addresses are read once the server listens.
        BuildSettings build = BuildSettings::ofThisBuild();
        build.API_URL = server.apiUrl();
        build.probeUrl = server.baseUrl() + '/';
        app = std::make_unique<Main>(build, platform.on(folder.path()));
        app->start();
        return QTest::qWaitFor([this] { return services().startUp.isOver(); });
    }

    Services &services() { return app->services(); }
    Stores &stores() { return app->stores(); }

    /// As the venue's regular guest.
    [[nodiscard]] bool signIn()
    {
        User &user = stores().user;
        user.clientId = Account::regularPhone;
        services().requests.sendCodeToPhone();
        if (!QTest::qWaitFor([&user] { return !user.authSession.isEmpty(); })) {
            return false;
        }
        // The pin is taken straight from the server, after the wait for the session. The token is
        // asked for only when both stand in the user.
        user.authPin = server.auth().lastSmsCode();
        services().requests.createTokenBySession();
        // The favourites that follow are not to meet an expired token as well.
        return QTest::qWaitFor(
            [this, &user] { return user.isAuthorized() && !services().registry.findMethod("GetFavorites"); });
    }

    [[nodiscard]] bool reportConnection(Connectivity::Status status)
    {
        // This only announces a change. The status is awaited and not set, so the server must have
        // gone or come back before.
        app->onNetworkChange();
        return QTest::qWaitFor([this, status] { return services().connectivity.status() == status; });
    }

    DemoServer server;
    FakePlatform platform;
    QTemporaryDir folder;
    std::unique_ptr<Main> app;
};

// Folds repeated sends of one request into one entry, as they carry the same id.
QSet<QString> idsOf(const QList<Request> &requests)
{
    QSet<QString> ids;
    for (const Request &request : requests) {
        ids.insert(request.data["mUid"].toString());
    }
    return ids;
}

} // namespace

class RequestsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void everyMessageThatWaitedForTheTokenIsFetched()
    {
        ServedApp guest;
        guest.platform.push.token.clear();
        QVERIFY(guest.start());
        // The second answer is held, so that the two messages show in a known order.
        guest.server.faults().setChooser(
            [](const Request &request) { return request.data["pushId"] == 2 ? Fault::hold() : Fault(); });
        for (const int pushId : {1, 2}) {
            Q_EMIT guest.platform.push.notificationReceived({{"params", pushId}});
        }
        // Two messages make two waiting requests of one method, unlike the repeated change of
        // payment in the next test, which joins the first.
        QCOMPARE(guest.services().registry.waiting(Waiting::ForPushToken).size(), 2);

        Q_EMIT guest.platform.push.tokenReceived("late-token");
        const NotifyFrame &page = guest.app->screens().RootNotify;
        QTRY_COMPARE(page.frameData().title, "Новое в меню");
        QTRY_COMPARE(guest.server.faults().heldCount("getPushMessageData"), 1);
        guest.server.faults().release();
        QTRY_COMPARE(page.frameData().title, "Курьер уже в пути");
        QVERIFY(page.isVisible());
        QVERIFY(!guest.services().registry.findMethod("getPushMessageData"));
        // Two in all, both with the late token, so neither went out before the token came.
        const QList<Request> fetched = guest.server.requests("getPushMessageData");
        QCOMPARE(fetched.size(), 2);
        for (const Request &request : fetched) {
            QCOMPARE(request.data["token"], "late-token");
        }
    }

    void aChangeToCashThatWaitsIsSentOnce_data()
    {
        QTest::addColumn<Waiting>("reason");
        QTest::newRow("for the connection") << Waiting::ForInternet;
        QTest::newRow("for a renewed token") << Waiting::ForRefresh;
    }

    void aChangeToCashThatWaitsIsSentOnce()
    {
        QFETCH(Waiting, reason);
        ServedApp guest;
        QVERIFY(guest.start());
        guest.stores().order.data.orderId = {"5001", true};
        guest.stores().user.phone = "79990000010";
        if (reason == Waiting::ForInternet) {
            guest.server.goAway();
            QVERIFY(guest.reportConnection(Connectivity::Status::Down));
        } else {
            QVERIFY(guest.signIn());
            guest.server.auth().expireTokens();
            // With the renewal held, the change goes on waiting until the second call has found it
            // there.
            guest.server.faults().once("RefreshToken", Fault::hold());
        }
        RequestCatalogue &requests = guest.services().requests;
        RequestRegistry &registry = guest.services().registry;
        requests.changePaySystem();
        const auto held = [&registry] { return registry.findMethod("ChangePaySystem"); };
        // Retried, since a change that needs a renewed token starts to wait only after the server
        // has refused the expired one.
        QTRY_COMPARE(held()->respond.comment, reason);
        const QString mUid = held()->respond.mUid;
        requests.changePaySystem();
        // The second call made no request of its own: the busy frame shows the id of the one that
        // waits.
        QCOMPARE(guest.app->screens().RootBusy.frameData().mUid, mUid);

        if (reason == Waiting::ForInternet) {
            QVERIFY(guest.server.comeBack());
            QVERIFY(guest.reportConnection(Connectivity::Status::Up));
        } else {
            // The renewal must have reached the server before the release, or there would be
            // nothing to let go.
            QTRY_COMPARE(guest.server.faults().heldCount("RefreshToken"), 1);
            guest.server.faults().release();
        }
        QTRY_VERIFY(!registry.findMethod("ChangePaySystem"));
        // By id, since the change that met the expired token goes to the server a second time.
        QCOMPARE(idsOf(guest.server.requests("ChangePaySystem")).size(), 1);
    }
};

QTEST_MAIN(RequestsTest)
#include "RequestsTest.moc"
