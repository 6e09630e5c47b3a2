#pragma once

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

private:
    const RequestRegistry &m_registry;
    PayFrame &m_page;
};
