#pragma once

#include <QString>

class DeviceInfo;
class FileManager;
class Settings;

/// The identity by which the server knows this device.
class Device
{
public:
    /// Settles the identity, which may mean making one and storing it.
    Device(const Settings &settings, const DeviceInfo &info, FileManager &files);

    /// A SHA-256 digest; the same for the whole run.
    QString id() const { return m_id; }

private:
    const QString m_id;
};
