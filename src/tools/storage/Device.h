#pragma once

#include <QString>

class DeviceInfo;
class FileManager;
class Settings;

/// The identity by which the server knows this device.
class Device
{
public:
    Device(const Settings &settings, const DeviceInfo &info, FileManager &files);

    /// A SHA-256 digest; the same for the whole run. It is settled at the first call, which a caller cannot tell.
    QString id() const;

private:
    QString platformId() const;
    QString storedId() const;

    const Settings &m_settings;
    const DeviceInfo &m_info;
    FileManager &m_files;
    mutable QString m_id;
};
