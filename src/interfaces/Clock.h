#pragma once

#include <QDateTime>

class Clock
{
public:
    virtual ~Clock() = default;

    /// In local time.
    virtual QDateTime now() const = 0;
};
