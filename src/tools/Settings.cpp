/*
 * Joins the build's settings to the device's manufacturer string, on which the platform tests of
 * the header rest and which `clientInfo` sends as the system's name.
 */
#include "tools/Settings.h"

#include "models/Json.h"

#include <QJsonDocument>
#include <QJsonObject>

Settings::Settings(const BuildSettings &build, const DeviceInfo &device)
    : BuildSettings(build)
    , m_os(device.manufacturer())
{
}

QString Settings::clientInfo(const QString &deviceId) const
{
    const QJsonObject info{
        {"appId", Json::textOrNull(appId)},
        {"appVersion", Json::textOrNull(appVersion)},
        {"deviceId", deviceId},
        {"os", m_os},
    };
    return QJsonDocument(info).toJson(QJsonDocument::Compact);
}
