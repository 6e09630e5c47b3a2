/*
 * Numbers, dates and looks up orders in memory, and builds an account's history from the orders it
 * placed and an invented list that is made once per phone and then kept.
 */
#include "server/services/OrderBook.h"

#include "server/services/PastOrders.h"

#include <algorithm>

OrderBook::OrderBook(const Package &venue)
    : m_venue(venue)
{
}

const Order &OrderBook::place(Order order)
{
    order.id = firstOrderId + int(m_placed.size());
    order.created = m_clock();
    return m_placed.emplace_back(std::move(order));
}

Order *OrderBook::find(const QString &number)
{
    const auto order = std::ranges::find_if(
        m_placed, [&](const Order &each) { return number == QString::number(each.id) || number == each.externalId(); });
    return order == m_placed.end() ? nullptr : &*order;
}

bool OrderBook::setPayment(int orderId, Order::Payment payment)
{
    Order *order = find(QString::number(orderId));
    if (order) {
        order->payment = payment;
    }
    return order != nullptr;
}

QList<Order> OrderBook::history(const QString &phone)
{
    if (phone.isEmpty()) {
        return {};
    }
    QList<Order> orders;
    std::copy_if(m_placed.crbegin(), m_placed.crend(), std::back_inserter(orders),
                 [&](const Order &order) { return order.phone == phone; });
    if (!m_past.contains(phone)) {
        // orders.last() is the account's oldest placed order, and the past orders are dated back
        // from it, so the joined list stays newest first.
        const QDateTime end = orders.isEmpty() ? m_clock() : orders.last().created;
        QList<Order> past = PastOrders::invent(Menu(m_venue), end, m_pastOrderCount);
        for (Order &order : past) {
            // Counts down from 5000, while placed orders count up from 5001, so the two never
            // share a number.
            order.id = m_nextPastId--;
            order.phone = phone;
        }
        m_past.insert(phone, past);
    }
    return orders + m_past.value(phone);
}
