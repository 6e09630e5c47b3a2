#pragma once

#include "server/Fault.h"
#include "stress/support/Dice.h"

class Journey;
class RandomGuest;
class Trail;
struct Request;

/// A server that delays, drops, refuses and garbles its answers, and answers a request with a code of another
/// request's, behind a connection that comes and goes. It holds an order's answer while the guest signs in as another
/// number, and sends it once that number stands; and it refuses an order once the guest has gone back to change the
/// basket, so that the guest presses Repeat.
class Mischief
{
public:
    Mischief(Journey &journey, const RandomGuest &guest, const Dice &dice, Trail &trail);
    ~Mischief();
    Q_DISABLE_COPY_MOVE(Mischief)

    /// Between two steps of the guest.
    void step();

    int faults() const { return m_faults; }
    int outages() const { return m_outages; }

private:
    void releaseOrders();
    /// Whether an order's answer is held while the guest is signing in, or changing the basket before a Repeat.
    bool ordersAwaitGuest() const;
    Fault faultFor(const Request &request);
    Fault chooseFault(const Request &request);

    Journey &m_journey;
    const RandomGuest &m_guest;
    Dice m_dice;
    Trail &m_trail;
    bool m_away = false;
    bool m_cutsOffOrder = false;
    /// The accounts whose tokens the orders of the held answers carried; empty for an order sent unsigned.
    QStringList m_heldOrderAccounts;
    int m_faults = 0;
    int m_outages = 0;
};
