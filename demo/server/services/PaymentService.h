#pragma once

#include "server/api/Call.h"

class BankSite;
class OrderBook;

/// The payment requests of the API: an order's payment state, the address of its form, and the change to cash.
class PaymentService
{
public:
    PaymentService(OrderBook &orders, const BankSite &bank, Reporter reporter);

    Methods methods();

private:
    Answer paymentInfo(const Call &call);
    Answer paymentForm(const Call &call);
    Answer changeToCash(const Call &call);

    OrderBook &m_orders;
    const BankSite &m_bank;
    Reporter m_report;
};
