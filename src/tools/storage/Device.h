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

    /// A SHA-256 digest; the same for the whole run.
    QString id();

private:
    QString platformId() const;
    QString storedId();

    const Settings &m_settings;
    const DeviceInfo &m_info;
    FileManager &m_files;
    QString m_id;
};
