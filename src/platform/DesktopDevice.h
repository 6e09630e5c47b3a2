#pragma once

#include "interfaces/DeviceInfo.h"

/// A desktop that stands in for a device of the given kind.
class DesktopDevice : public DeviceInfo
{
public:
    explicit DesktopDevice(Kind kind)
        : m_kind(kind)
    {
    }

    Kind kind() const override { return m_kind; }
    QString manufacturer() const override
    {
        return m_kind == Kind::Android ? "Desktop Android" : m_kind == Kind::Ios ? "Desktop iOS" : "Desktop";
    }
    /// None, so the app makes an id of its own and the machine's is never given away.
    QString identifier() const override { return {}; }

private:
    Kind m_kind;
};
