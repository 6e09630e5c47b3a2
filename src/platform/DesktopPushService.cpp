/*
 * Brings notifications from the socket and from the start of the app into one path, receive(),
 * which holds them until fetchStarterNotification() has taken effect and then emits them in order
 * of arrival. For a device of kind None it drops them and gives no token.
 */
#include "platform/DesktopPushService.h"

#include <QCryptographicHash>
#include <QSysInfo>
#include <QTimer>

DesktopPushService::DesktopPushService(DeviceInfo::Kind kind, const QString &channelPath)
    : m_kind(kind)
    , m_channelPath(channelPath)
    , m_channel(channelPath)
{
    connect(&m_channel, &PushChannel::received, this, &DesktopPushService::receive);
}

void DesktopPushService::setStarterNotification(const QJsonObject &payload)
{
    receive(payload);
}

void DesktopPushService::registerForPush(const QString &senderId)
{
    if (!isSupported()) {
        return;
    }
    // The same at every start of this installation, as a phone's token is.
    const QString installation = senderId + QSysInfo::machineHostName() + m_channelPath;
    const QString token =
        "desktop-" + QCryptographicHash::hash(installation.toUtf8(), QCryptographicHash::Sha256).toHex();
    // Emitted from the event loop, so the signal never arrives while the caller is still inside
    // registerForPush().
    QTimer::singleShot(0, this, [this, token] { Q_EMIT tokenReceived(token); });
}

void DesktopPushService::fetchStarterNotification()
{
    QTimer::singleShot(0, this, [this] {
        // Must be set before the loop, or receive() would put each payload back on the list. A
        // second fetch finds the list empty and repeats nothing.
        m_appIsReady = true;
        for (const QJsonObject &payload : std::exchange(m_early, {})) {
            receive(payload);
        }
    });
}

void DesktopPushService::receive(const QJsonObject &payload)
{
    if (!isSupported()) {
        return;
    }
    if (m_appIsReady) {
        Q_EMIT notificationReceived(payload);
    } else {
        m_early.append(payload);
    }
}
