#pragma once

#include "models/Orders.h"

/// The order being paid, and the past order being repeated.
class OrderData
{
public:
    CreatedOrderObject data;
    HistoryOrderObject myOrder;

    /// The order that the guest holds, by a serial that no other order of this run shares; 0 once it has been paid,
    /// switched to cash, cancelled or closed. A request about its payment is compared with it when its answer comes.
    quint64 serial() const { return m_serial; }
    bool isHeld() const { return m_serial != 0; }
    /// The sign-in under which the order was sent, by its serial; 0 when it went unsigned. What follows the order is
    /// signed by that sign-in while it stands, and by no other.
    quint64 signIn() const { return m_signIn; }
    /// The venue has created this order, sent under the sign-in of `signIn`, and the guest now holds it.
    void take(const CreatedOrderObject &order, quint64 signIn)
    {
        data = order;
        m_serial = ++m_serials;
        m_signIn = signIn;
    }
    /// The guest lets it go. It stays in `data`, which a cancelled order leaves in place.
    void cancel() { m_serial = 0; }
    void clear()
    {
        data = {};
        myOrder = {};
        m_serial = 0;
        m_signIn = 0;
    }

private:
    quint64 m_serial = 0;
    quint64 m_serials = 0;
    quint64 m_signIn = 0;
};
