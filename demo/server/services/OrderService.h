#pragma once

#include "server/api/Call.h"

class OrderBook;
class Package;

/// Takes orders, cancellations and reviews, and knows the personal discounts.
/// An order that comes again under the same request id is answered again, but placed only once.
class OrderService
{
public:
    OrderService(OrderBook &orders, const Package &venue, Reporter reporter);

    Methods methods();

    /// For the phone with these last ten digits; 0 for none.
    void setDiscount(const QString &phone, int percent) { m_discounts.insert(phone, percent); }
    /// The `data` of each review, oldest first.
    const QList<QJsonObject> &reviews() const { return m_reviews; }

private:
    Answer discount(const Call &call) const;
    Answer create(const Call &call);
    Answer discard(const Call &call);
    Answer review(const Call &call);

    OrderBook &m_orders;
    const Package &m_venue;
    Reporter m_report;
    QHash<QString, int> m_discounts;
    QHash<QString, Answer> m_answersByRequestId;
    QList<QJsonObject> m_reviews;
};
