#include "tools/storage/Device.h"

#include "models/Json.h"
#include "tools/SHA.h"
#include "tools/Settings.h"
#include "tools/UniqueId.h"
#include "tools/storage/FileManager.h"

Device::Device(const Settings &settings, const DeviceInfo &info, FileManager &files)
    : m_settings(settings)
    , m_info(info)
    , m_files(files)
{
}

QString Device::id() const
{
    if (m_id.isEmpty()) {
        const QString rawId = platformId();
        m_id = SHA::getSHA(rawId.isEmpty() ? storedId() : rawId);
    }
    return m_id;
}

QString Device::platformId() const
{
    const QString identifier = m_info.identifier();
    if (identifier.isEmpty() || m_info.kind() == DeviceInfo::Kind::None) {
        return {};
    }
    return m_info.kind() == DeviceInfo::Kind::Android ? m_settings.appId + '_' + identifier : identifier;
}

QString Device::storedId() const
{
    QString id = Json::text(m_files.open("DEVICE_ID").value_or(QJsonObject()).value("id"));
    if (id.isEmpty()) {
        id = createUniqueId();
        m_files.save("DEVICE_ID", QJsonObject{{"id", id}});
    }
    return id;
}
