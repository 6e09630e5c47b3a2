/*
 * Settles the device's identity once, at construction: the identifier the platform gives, or else
 * one kept in a stored record, is run through SHA::getSHA and held as a constant.
 */
#include "tools/storage/Device.h"

#include "models/Json.h"
#include "tools/SHA.h"
#include "tools/Settings.h"
#include "tools/UniqueId.h"
#include "tools/storage/FileManager.h"

namespace {

QString platformId(const Settings &settings, const DeviceInfo &info)
{
    const QString identifier = info.identifier();
    if (identifier.isEmpty() || info.kind() == DeviceInfo::Kind::None) {
        return {};
    }
    // On Android the app id goes in front, so that apps with different ids get different digests
    // on one device: app id "shop" and identifier "a1" are hashed as "shop_a1".
    return info.kind() == DeviceInfo::Kind::Android ? settings.appId + '_' + identifier : identifier;
}

/// Made and stored at the first start on a device whose platform gives no identifier.
QString storedId(FileManager &files)
{
    QString id = Json::text(files.open("DEVICE_ID").value_or(QJsonObject()).value("id"));
    if (id.isEmpty()) {
        id = createUniqueId();
        files.save("DEVICE_ID", QJsonObject{{"id", id}});
    }
    return id;
}

QString rawId(const Settings &settings, const DeviceInfo &info, FileManager &files)
{
    const QString fromPlatform = platformId(settings, info);
    return fromPlatform.isEmpty() ? storedId(files) : fromPlatform;
}

} // namespace

Device::Device(const Settings &settings, const DeviceInfo &info, FileManager &files)
    : m_id(SHA::getSHA(rawId(settings, info, files)))
{
}
