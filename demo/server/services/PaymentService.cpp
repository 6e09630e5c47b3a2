/*
 * Answers the payment requests for orders in the shared OrderBook. Two handlers only read an
 * order, to give its payment state or the address of its form at the bank; the third switches it
 * to cash in place and reports that. An unknown order number gets an error in each of them.
 */
#include "server/services/PaymentService.h"

#include "server/services/BankSite.h"
#include "server/services/OrderBook.h"

namespace {

// The values go out as "status" in the answer, so they must not be renumbered.
enum BankStatus { Paid = 0, NotPaidYet = 1, Declined = 2, NothingToPay = 3 };

// The order of the checks matters: a paid order is recognised before the question whether it still
// awaits payment, and Declined is told only of an order that does.
BankStatus bankStatusOf(const Order &order)
{
    if (order.payment == Order::Payment::Paid) {
        return Paid;
    }
    if (!order.awaitsPayment()) {
        return NothingToPay;
    }
    return order.payment == Order::Payment::Declined ? Declined : NotPaidYet;
}

} // namespace

PaymentService::PaymentService(OrderBook &orders, const BankSite &bank, Reporter reporter)
    : m_orders(orders)
    , m_bank(bank)
    , m_report(std::move(reporter))
{
}

Methods PaymentService::methods()
{
    return {{"GetPaymentInfo", std::bind_front(&PaymentService::paymentInfo, this)},
            {"GetPaymentForm", std::bind_front(&PaymentService::paymentForm, this)},
            {"ChangePaySystem", std::bind_front(&PaymentService::changeToCash, this)}};
}

Answer PaymentService::paymentInfo(const Call &call)
{
    const Order *order = m_orders.find(call.text("orderId"));
    if (!order) {
        return Answer::error("ps_alfabank_101");
    }
    const bool isOpen = order->awaitsPayment();
    return Answer::success("ps_alfabank_100",
                           {{"status", bankStatusOf(*order)},
                            {"can_pay", isOpen},
                            {"can_cancel", isOpen},
                            {"can_change_paysystem", isOpen}});
}

Answer PaymentService::paymentForm(const Call &call)
{
    const Order *order = m_orders.find(call.text("orderId"));
    // An unknown order and one with nothing to pay get the same error.
    if (!order || !order->awaitsPayment()) {
        return Answer::error("ps_alfabank_601");
    }
    return Answer::success("ps_alfabank_600", {{"formUrl", m_bank.formUrl(*order)}});
}

Answer PaymentService::changeToCash(const Call &call)
{
    Order *order = m_orders.find(call.text("orderId"));
    if (!order) {
        return Answer::error("ps_301");
    }
    // Does not ask awaitsPayment(), so an order that is already in cash succeeds again.
    if (order->payment == Order::Payment::Paid || order->status == Order::Status::Cancelled) {
        return Answer::error("ps_311");
    }
    order->payment = Order::Payment::Cash;
    m_report(QString("Order %1 will be paid in cash").arg(order->id));
    return Answer::success("ps_300");
}
