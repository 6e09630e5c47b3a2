#include "tools/Settings.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace {

QJsonValue textOrNull(const QString &text)
{
    return text.isEmpty() ? QJsonValue() : QJsonValue(text);
}

} // namespace

Settings::Settings(const BuildSettings &build, const DeviceInfo &device)
    : BuildSettings(build)
    , m_os(device.manufacturer())
{
}

QString Settings::clientInfo(const QString &deviceId) const
{
    const QJsonObject info{
        {"appId", textOrNull(appId)},
        {"appVersion", textOrNull(appVersion)},
        {"deviceId", deviceId},
        {"os", m_os},
    };
    return QJsonDocument(info).toJson(QJsonDocument::Compact);
}
