/*
 * Builds the desktop's services and hands them out as one Platform. The listening app and the
 * sender derive the socket's path from the same cache folder, which is how they find each other.
 */
#include "platform/DesktopPlatform.h"

#include <QCoreApplication>
#include <QStandardPaths>

namespace {

QString cacheFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
}

} // namespace

bool DesktopPlatform::sendToRunningApp(const QJsonObject &payload)
{
    // Static, so the sending process does not start listening itself.
    return PushChannel::send(PushChannel::pathFor(cacheFolder()), payload);
}

DesktopPlatform::DesktopPlatform(DeviceInfo::Kind kind)
    : m_device(kind)
    , m_secrets(QCoreApplication::applicationName())
    , m_push(kind, PushChannel::pathFor(cacheFolder()))
{
}

Platform DesktopPlatform::platform()
{
    return {
        .clock = m_clock,
        .device = m_device,
        .secrets = m_secrets,
        .opener = m_opener,
        .push = m_push,
        .cacheFolder = cacheFolder(),
    };
}
