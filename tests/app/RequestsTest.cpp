#include "app/Main.h"
#include "server/DemoServer.h"
#include "support/FakePlatform.h"

#include <QTemporaryDir>
#include <QTest>

namespace {

using Waiting = RespondObject::Waiting;

/// The whole app without its window, on a folder of its own, against a demo server of its own. Any request that
/// breaks the protocol fails the test.
struct ServedApp {
    ~ServedApp()
    {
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
        BuildSettings build = BuildSettings::ofThisBuild();
        build.API_URL = server.apiUrl();
        build.probeUrl = server.baseUrl() + '/';
        app = std::make_unique<Main>(build, platform.on(folder.path()));
        app->start();
        return QTest::qWaitFor([this] { return services().startUp.isOver(); });
    }

    Services &services() { return app->services(); }
    Stores &stores() { return app->stores(); }

    DemoServer server;
    FakePlatform platform;
    QTemporaryDir folder;
    std::unique_ptr<Main> app;
};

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
        QCOMPARE(guest.services().registry.waiting(Waiting::ForPushToken).size(), 2);

        Q_EMIT guest.platform.push.tokenReceived("late-token");
        const NotifyFrame &page = guest.app->screens().RootNotify;
        QTRY_COMPARE(page.frameData().title, "Новое в меню");
        QTRY_COMPARE(guest.server.faults().heldCount("getPushMessageData"), 1);
        guest.server.faults().release();
        QTRY_COMPARE(page.frameData().title, "Курьер уже в пути");
        QVERIFY(page.isVisible());
        QVERIFY(!guest.services().registry.findMethod("getPushMessageData"));
        const QList<Request> fetched = guest.server.requests("getPushMessageData");
        QCOMPARE(fetched.size(), 2);
        for (const Request &request : fetched) {
            QCOMPARE(request.data["token"], "late-token");
        }
    }
};

QTEST_MAIN(RequestsTest)
#include "RequestsTest.moc"
