#pragma once

#include <QStringList>

class PayFrame;
class RequestRegistry;

/// Tells the payment page whether a request about the order's payment is under way, and which of them waits for the
/// connection, which is all that the page cannot see for itself of what it offers. Only commands and answers start and
/// end requests, or hold them, so it looks after each.
class PaymentWatch
{
public:
    PaymentWatch(const RequestRegistry &registry, PayFrame &page);

    void update();
    /// The guest has given up waiting for this request. A question about the order's payment that is dropped so while
    /// the page is not up, right after the order or from a menu of its own, would leave the placed order with no way
    /// on: the page opens on the steps that it offers.
    void waitGivenUp(const QString &mUid);

private:
    const RequestRegistry &m_registry;
    PayFrame &m_page;
    QStringList m_asked; ///< The requests about the payment that were under way at the last update.
};
