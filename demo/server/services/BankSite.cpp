/*
 * Plays the bank's site for card payments: it shows the form for an order, records payment or
 * refusal, and redirects to the result page. page() picks the answer by path and serves the pages
 * that need no order first. The order's own payment state decides between form and result, so a
 * repeated or late request does not change a paid order.
 */
#include "server/services/BankSite.h"

#include "server/services/OrderBook.h"

#include <QFile>
#include <QUrlQuery>

namespace {

/// Empty when there is no such file.
QString readPage(const QString &name)
{
    QFile file(":/demo/bank/" + name + ".html");
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

HttpResponse inFrame(const QString &content)
{
    // A missing page comes from readPage() as an empty string, which replace() leaves empty, and
    // so ends here as 404.
    if (content.isEmpty()) {
        return {.status = 404};
    }
    return {.body = readPage("frame").replace("{{CONTENT}}", content).toUtf8()};
}

HttpResponse form(const Order &order)
{
    // The page gets the buttons' heights in percent from the constants, 0.76 as 76, so that both
    // stay in step.
    const auto percent = [](QPointF button) { return QString::number(button.y() * 100); };
    return inFrame(readPage("form")
                       .replace("{{ORDER}}", QString::number(order.id))
                       .replace("{{SUM}}", order.money(order.sumToPay).toHtmlEscaped())
                       .replace("{{PAY_TOP}}", percent(BankSite::payButton))
                       .replace("{{DECLINE_TOP}}", percent(BankSite::declineButton)));
}

} // namespace

BankSite::BankSite(OrderBook &orders, Reporter reporter)
    : m_orders(orders)
    , m_report(std::move(reporter))
{
}

QString BankSite::formUrl(const Order &order) const
{
    return m_baseUrl + "/bank/form?order=" + order.externalId();
}

HttpResponse BankSite::page(const QUrl &url)
{
    const QString path = url.path();
    const QUrlQuery query(url);
    if (path == "/api/") {
        // Goes by `method` alone; anything but Success, even none, shows the declined page.
        return inFrame(readPage(query.queryItemValue("method") == "Success" ? "paid" : "declined"));
    }
    if (path.startsWith("/pages/")) {
        return inFrame(readPage("info/" + url.fileName()));
    }
    Order *order = m_orders.find(query.queryItemValue("order"));
    if (order && path == "/bank/form") {
        // The app loads the form again whenever the guest returns to its page.
        return order->awaitsPayment() ? form(*order) : redirectToResult(*order);
    }
    if (order && (path == "/bank/pay" || path == "/bank/decline")) {
        settle(*order, path == "/bank/pay");
        return redirectToResult(*order);
    }
    return {.status = 404};
}

void BankSite::settle(Order &order, bool pays)
{
    // A declined order still awaits payment and can be paid at a second try; a paid one stays
    // paid, even if /bank/decline comes later.
    if (order.awaitsPayment()) {
        order.payment = pays ? Order::Payment::Paid : Order::Payment::Declined;
        m_report(QString(pays ? "Order %1 is paid by card" : "Order %1: the card is declined").arg(order.id));
    }
}

HttpResponse BankSite::redirectToResult(const Order &order) const
{
    // Everything but Paid leads to Fail, such as an order cancelled before it was paid.
    const QString outcome = order.payment == Order::Payment::Paid ? "Success" : "Fail";
    const QString url =
        QString("%1/api/?service=AlfaBankService&method=%2&orderId=%3").arg(m_baseUrl, outcome).arg(order.id);
    return {.status = 302, .location = url.toUtf8()};
}
