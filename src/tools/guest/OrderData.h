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
    /// The venue has created this order, which the guest now holds.
    void take(const CreatedOrderObject &order)
    {
        data = order;
        m_serial = ++m_serials;
    }
    /// The guest lets it go. It stays in `data`, which a cancelled order leaves in place.
    void cancel() { m_serial = 0; }
    void clear()
    {
        data = {};
        myOrder = {};
        m_serial = 0;
    }

private:
    quint64 m_serial = 0;
    quint64 m_serials = 0;
};
