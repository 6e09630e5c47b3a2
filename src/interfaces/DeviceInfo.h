#pragma once

#include <QString>

/// What the platform knows about the device.
class DeviceInfo
{
public:
    enum class Kind { None, Android, Ios };

    virtual ~DeviceInfo() = default;

    virtual Kind kind() const = 0;
    /// Names the platform to the server; holds "Android" or "iOS" on those.
    virtual QString manufacturer() const = 0;
    /// The iOS keychain identifier or the Android device identifier; empty when there is none.
    virtual QString identifier() const = 0;
};
