#pragma once

#include "interfaces/DeviceInfo.h"
#include "interfaces/PushService.h"
#include "platform/PushChannel.h"

/// Push on the desktop: notifications come from `venue-app --push`, each as if the guest had tapped it.
class DesktopPushService : public PushService
{
    Q_OBJECT

public:
    DesktopPushService(DeviceInfo::Kind kind, const QString &channelPath);

    /// Has the app start as from this notification.
    void setStarterNotification(const QJsonObject &payload);

    bool isSupported() const override { return m_kind != DeviceInfo::Kind::None; }
    void registerForPush(const QString &senderId) override;
    void fetchStarterNotification() override;
    void setAppInForeground(bool) override { }

private:
    void receive(const QJsonObject &payload);

    DeviceInfo::Kind m_kind;
    QString m_channelPath;
    PushChannel m_channel;
    QList<QJsonObject> m_early; ///< What came before the app was ready for it.
    bool m_appIsReady = false;
};
