/*
 * Tells the time by the machine's clock, in local time.
 */
#pragma once

#include "interfaces/Clock.h"

class SystemClock : public Clock
{
public:
    QDateTime now() const override { return QDateTime::currentDateTime(); }
};
