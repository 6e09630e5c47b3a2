#pragma once

#include "interfaces/Platform.h"
#include "platform/DesktopDevice.h"
#include "platform/DesktopPushService.h"
#include "platform/DesktopUrlOpener.h"
#include "platform/KeychainSecretStore.h"
#include "platform/SystemClock.h"

/// Owns the desktop's side of every platform interface.
/// The cache folder, the secrets and the push channel go by the application's name, which must be set first.
class DesktopPlatform
{
public:
    /// Hands a notification to the app that is already running; false when none is. Needs no display.
    static bool sendToRunningApp(const QJsonObject &payload);

    explicit DesktopPlatform(DeviceInfo::Kind kind);

    Platform platform();
    /// Has the app start as from this notification.
    void setStarterNotification(const QJsonObject &payload) { m_push.setStarterNotification(payload); }

private:
    SystemClock m_clock;
    DesktopDevice m_device;
    KeychainSecretStore m_secrets;
    DesktopUrlOpener m_opener;
    DesktopPushService m_push;
};
