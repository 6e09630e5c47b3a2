/*
 * Runs the push service and its channel against a real socket in a temporary folder, sending from
 * the same process that listens. A send only hands the message over; it arrives once the event
 * loop runs, hence the waiting comparisons. The tests share one socket path, so each must let go
 * of its listener before the next begins, which the local objects do on leaving scope.
 */
#include "platform/DesktopPushService.h"

#include "platform/DesktopPlatform.h"

#include <QSignalSpy>
#include <QTest>

class DesktopPushServiceTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void givesALastingTokenOnPhonesOnly()
    {
        QStringList tokens;
        for (const auto kind : {DeviceInfo::Kind::None, DeviceInfo::Kind::Android, DeviceInfo::Kind::Ios}) {
            DesktopPushService push(kind, path());
            QSignalSpy spy(&push, &PushService::tokenReceived);
            push.registerForPush("1");
            // The token must come through the event loop, not from within the call, so that a
            // caller can still connect after registering.
            QVERIFY(spy.isEmpty());
            QCoreApplication::processEvents();
            QCOMPARE(spy.size(), kind == DeviceInfo::Kind::None ? 0 : 1);
            // Without a signal this appends an empty text, which keeps the tokens at the index of
            // their kind.
            tokens.append(spy.value(0).value(0).toString());
        }
        QVERIFY(!tokens[1].isEmpty());
        QCOMPARE(tokens[2], tokens[1]);
    }

    void holdsNotificationsUntilTheAppIsReady()
    {
        const QJsonObject starter{{"params", 1}};
        // The line break checks that a message is not split at it.
        const QJsonObject early{{"params", "two\nlines"}};
        const QJsonObject later{{"params", 3}};
        DesktopPushService push(DeviceInfo::Kind::Android, path());
        QSignalSpy spy(&push, &PushService::notificationReceived);
        push.setStarterNotification(starter);
        QVERIFY(PushChannel::send(path(), early));
        QVERIFY(!spy.wait(100));

        push.fetchStarterNotification();
        // A second fetch must not deliver the starter again; a repeat would make the final list
        // too long.
        push.fetchStarterNotification();
        QTRY_COMPARE(spy.size(), 2);
        QVERIFY(PushChannel::send(path(), later));
        QTRY_COMPARE(QList<QVariantList>(spy), QList<QVariantList>({{starter}, {early}, {later}}));
    }

    void takesOverADeadSocketButNotALiveOne()
    {
        QVERIFY(!PushChannel::send(path(), {}));
        {
            // Closing a server removes its socket, but not one that has been moved.
            const PushChannel killed(path() + "-old");
            // The moved socket file outlives its listener, as after a kill, so the path exists but
            // nobody answers.
            QVERIFY(QDir().rename(path() + "-old", path()));
        }
        QVERIFY(!PushChannel::send(path(), {}));

        PushChannel channel(path());
        QSignalSpy spy(&channel, &PushChannel::received);
        {
            // This one finds a live listener. It must neither take the path over nor remove the
            // socket when it is destroyed.
            const PushChannel secondApp(path());
        }
        QVERIFY(PushChannel::send(path(), {}));
        QTRY_COMPARE(spy.size(), 1);
        QVERIFY(!QFile::permissions(path()).testAnyFlags(QFile::WriteGroup | QFile::WriteOther));
    }

    void reachesOnlyTheAppOfTheSameCacheFolder()
    {
        // Set before the platform is created, since its folders follow from the environment.
        qputenv("XDG_RUNTIME_DIR", m_folder.path().toUtf8());
        qputenv("XDG_CACHE_HOME", m_folder.filePath("one").toUtf8());
        DesktopPlatform desktop(DeviceInfo::Kind::Ios);
        const Platform platform = desktop.platform();
        QVERIFY(platform.cacheFolder.startsWith(m_folder.filePath("one")));
        QSignalSpy spy(&platform.push, &PushService::notificationReceived);
        // Notifications are held back until this call, so without it the spy would stay empty.
        platform.push.fetchStarterNotification();

        QVERIFY(DesktopPlatform::sendToRunningApp({{"params", 57}}));
        QTRY_COMPARE(spy.size(), 1);
        // The first app is still listening; only the sender's cache folder has changed, and that
        // alone must make the send fail.
        qputenv("XDG_CACHE_HOME", m_folder.filePath("other").toUtf8());
        QVERIFY(!DesktopPlatform::sendToRunningApp({{"params", 57}}));
    }

private:
    QString path() const { return m_folder.filePath("push"); }

    QTemporaryDir m_folder;
};

QTEST_GUILESS_MAIN(DesktopPushServiceTest)
#include "DesktopPushServiceTest.moc"
