#pragma once

#include "server/Fault.h"
#include "stress/support/Dice.h"

class Journey;
class Trail;
struct Request;

/// A server that delays, drops, refuses and garbles its answers, behind a connection that comes and goes.
class Mischief
{
public:
    Mischief(Journey &journey, const Dice &dice, Trail &trail);
    ~Mischief();
    Q_DISABLE_COPY_MOVE(Mischief)

    /// Between two steps of the guest.
    void step();

    int faults() const { return m_faults; }
    int outages() const { return m_outages; }

private:
    Fault faultFor(const Request &request);

    Journey &m_journey;
    Dice m_dice;
    Trail &m_trail;
    bool m_away = false;
    bool m_cutsOffOrder = false;
    int m_faults = 0;
    int m_outages = 0;
};
