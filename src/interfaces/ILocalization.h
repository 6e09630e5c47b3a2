#pragma once

/// A screen whose texts can be read again on demand.
class ILocalization
{
public:
    virtual ~ILocalization() = default;

    virtual void updateLocalization() = 0;
};
