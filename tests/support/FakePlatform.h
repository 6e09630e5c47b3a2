#pragma once

#include "interfaces/Platform.h"
#include "models/UserSaveObject.h"

#include <QJsonDocument>
#include <QTimer>

class FakeClock : public Clock
{
public:
    QDateTime now() const override { return time; }

    QDateTime time{QDate(2026, 3, 11), QTime(13, 0)}; // A Wednesday.
};

class FakeDevice : public DeviceInfo
{
public:
    Kind kind() const override { return platform; }
    QString manufacturer() const override
    {
        return platform == Kind::Android ? "Test Android" : platform == Kind::Ios ? "Test iOS" : "Test";
    }
    QString identifier() const override { return id; }

    Kind platform = Kind::Android;
    QString id;
};

class FakeSecretStore : public SecretStore
{
public:
    void read(const QStringList &, std::function<void(const Secrets &)> done) override
    {
        answer = [this, done] { done(secrets); };
        if (!slow) {
            answer();
        }
    }
    void write(const QString &name, const QString &value) override
    {
        if (written) {
            written(name, value);
        }
        if (value.isEmpty()) {
            secrets.remove(name);
        } else {
            secrets.insert(name, value);
        }
    }

    /// The sign-in that the app keeps here, in the fields of the guest's record.
    UserSaveObject signIn() const
    {
        return UserSaveObject::fromJson(QJsonDocument::fromJson(secrets.value("signIn").toUtf8()).object());
    }
    /// Whether nothing that signs is kept: no session, code or token, and no farewell.
    bool holdsNoSecret() const
    {
        const UserSaveObject kept = signIn();
        const bool onlyTheRecord = secrets.isEmpty() || secrets.keys() == QStringList{"signIn"};
        return onlyTheRecord && kept.authPin.isEmpty() && kept.authSession.isEmpty() && kept.authToken.isEmpty()
            && kept.authRefreshToken.isEmpty() && kept.farewells.isEmpty();
    }

    Secrets secrets;
    bool slow = false; ///< A reading then waits until the test calls `answer`.
    std::function<void()> answer;
    /// Told of each write, in the order in which a phone's store would take them.
    std::function<void(const QString &name, const QString &value)> written;
};

class FakeUrlOpener : public UrlOpener
{
public:
    void open(const QUrl &url) override { opened.append(url); }

    QList<QUrl> opened;
};

class FakePushService : public PushService
{
public:
    bool isSupported() const override { return true; }
    void registerForPush(const QString &) override
    {
        if (!token.isEmpty()) {
            QTimer::singleShot(0, this, [this] { Q_EMIT tokenReceived(token); });
        }
    }
    void fetchStarterNotification() override
    {
        if (!starter.isEmpty()) {
            QTimer::singleShot(0, this, [this] { Q_EMIT notificationReceived(std::exchange(starter, {})); });
        }
    }
    void setAppInForeground(bool inForeground) override { foreground = inForeground; }

    QString token = "test-push-token"; ///< Empty for a service that gives none.
    QJsonObject starter; ///< The notification that starts the app.
    bool foreground = false;
};

/// A platform that a test can set and look into.
struct FakePlatform {
    Platform on(const QString &cacheFolder) { return {clock, device, secrets, opener, push, cacheFolder}; }

    FakeClock clock;
    FakeDevice device;
    FakeSecretStore secrets;
    FakeUrlOpener opener;
    FakePushService push;
};
