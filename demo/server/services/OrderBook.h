#pragma once

#include "server/services/Order.h"

#include <QHash>

#include <functional>

/// The orders placed since the server started, and the made-up past orders that every account begins with.
class OrderBook
{
public:
    using Clock = std::function<QDateTime()>;

    static constexpr int firstOrderId = 5001;

    explicit OrderBook(const Package &venue);

    /// Oldest first.
    const QList<Order> &placed() const { return m_placed; }
    /// Gives the order its number and its time.
    const Order &place(Order order);
    /// A placed order by its number or its external id, or null. Good until the next order is placed.
    Order *find(const QString &number);
    /// False when no such order was placed.
    bool setPayment(int orderId, Order::Payment payment);

    /// The orders of the account with these ten digits, newest first.
    QList<Order> history(const QString &phone);
    /// How many past orders an account gets when its history is first asked for; 22 unless set.
    void setPastOrderCount(int count) { m_pastOrderCount = count; }
    /// Orders are dated by this clock.
    void setClock(Clock clock) { m_clock = std::move(clock); }

private:
    const Package &m_venue;
    Clock m_clock = [] { return QDateTime::currentDateTimeUtc(); };
    QList<Order> m_placed;
    QHash<QString, QList<Order>> m_past;
    int m_pastOrderCount = 22;
    int m_nextPastId = firstOrderId - 1;
};
