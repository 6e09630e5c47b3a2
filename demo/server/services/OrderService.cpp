/*
 * Answers the order requests: methods() binds each request name to a private handler. A new order
 * is read from the JSON, placed in the shared OrderBook and reported as a summary, and its answer
 * is kept under the request id. Cancelling changes the order inside the same book, so whoever
 * shares the book sees it. Reviews are kept here and reported.
 */
#include "server/services/OrderService.h"

#include "server/services/Account.h"
#include "server/services/OrderBook.h"
#include "server/services/OrderSummary.h"

#include <QJsonArray>

namespace {

constexpr int cardPayment = 2;
constexpr int phoneDigits = 10;

// Going through QVariant reads a number as well as a number in a string, 12.5 or "12.5". A missing
// value gives 0.
double numberOf(const QJsonValue &value)
{
    return value.toVariant().toDouble();
}

// Modifiers have the same shape as products, so the function calls itself for them. The dish is
// looked up in the menu, but its price is the one in the request.
QList<OrderLine> readLines(const QJsonArray &products, const Menu &menu)
{
    QList<OrderLine> lines;
    for (const QJsonValue product : products) {
        Dish dish = menu.dish(product["id"].toVariant().toString());
        dish.price = numberOf(product["price"]);
        lines.append({.dish = dish,
                      .amount = product["amount"].toInt(),
                      .modifiers = readLines(product["modifiers"].toArray(), menu)});
    }
    return lines;
}

} // namespace

OrderService::OrderService(OrderBook &orders, const Package &venue, Reporter reporter)
    : m_orders(orders)
    , m_venue(venue)
    , m_report(std::move(reporter))
    , m_discounts{{Account::regularPhone, Account::regularDiscount}}
{
}

Methods OrderService::methods()
{
    return {{"GetDiscount", std::bind_front(&OrderService::discount, this)},
            {"CreateOrder", std::bind_front(&OrderService::create, this)},
            {"DiscardOrder", std::bind_front(&OrderService::discard, this)},
            {"SendOrderReview", std::bind_front(&OrderService::review, this)}};
}

Answer OrderService::discount(const Call &call) const
{
    // Cutting to ten digits makes +71234567890 and 81234567890 the same key. An unknown phone
    // gives 0, which is answered as an error.
    const int percent = m_discounts.value(call.text("phone").right(phoneDigits));
    return percent > 0 ? Answer::success("dgs_700", {{"discount", percent}}) : Answer::error("dgs_701");
}

Answer OrderService::create(const Call &call)
{
    const QString requestId = call.text("mUid");
    // Must come before anything is placed or reported. Only successful answers are stored, so a
    // request refused for having no products may come again under its id.
    if (m_answersByRequestId.contains(requestId)) {
        return m_answersByRequestId.value(requestId);
    }
    const Menu menu(m_venue);
    const QList<OrderLine> lines = readLines(call.data["products"].toArray(), menu);
    if (lines.isEmpty()) {
        return Answer::error("dgs_501");
    }
    const QJsonValue sums = call.data["order"];
    // Compares with the number 2; any other value, or none, means cash.
    const bool byCard = call.data["paySystem"]["id"] == cardPayment;
    const Order &order = m_orders.place({.phone = call.phone,
                                         .payment = byCard ? Order::Payment::Awaited : Order::Payment::Cash,
                                         .lines = lines,
                                         .priceBeforeDiscount = numberOf(sums["appPriceWODiscount"]),
                                         .price = numberOf(sums["appPaymentAmount"]),
                                         .sumToPay = numberOf(sums["appSumToPay"]),
                                         .currencySign = menu.currencySign(),
                                         .syncSystem = menu.syncSystem(),
                                         .request = call.data});
    m_report(OrderSummary::of(order));
    const QJsonObject item{{"orderId", order.id}, {"externalOrderId", order.externalId()}};
    return *m_answersByRequestId.insert(requestId, Answer::success("dgs_500", {{"item", item}}));
}

Answer OrderService::discard(const Call &call)
{
    Order *order = m_orders.find(call.text("orderId"));
    if (!order) {
        return Answer::error("os_401");
    }
    // Payment is the only bar to cancelling; the status is not asked.
    if (order->payment == Order::Payment::Paid) {
        return Answer::error("os_402");
    }
    order->status = Order::Status::Cancelled;
    m_report(QString("Order %1 is cancelled").arg(order->id));
    return Answer::success("os_400");
}

Answer OrderService::review(const Call &call)
{
    m_reviews.append(call.data);
    const QString stars = call.data["answers"].toVariant().toStringList().join(", ");
    m_report(QString("Review of order %1: %2 stars. %3").arg(call.text("order"), stars, call.text("comment")));
    return Answer::success("os900");
}
