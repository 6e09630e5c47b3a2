#pragma once

#include "server/api/Call.h"
#include "server/http/HttpMessage.h"

#include <QPointF>

class OrderBook;
struct Order;

/// The bank's web pages.
///
///     /bank/form?order=N       the payment form; N is the order's number or its external id
///     /bank/pay?order=N        pays, and redirects to /api/?service=AlfaBankService&method=Success
///     /bank/decline?order=N    declines, and redirects to /api/?service=AlfaBankService&method=Fail
///     /pages/pay, /pages/privacy, /pages/refund
class BankSite
{
public:
    /// The centres of the form's two buttons, as fractions of the web view's width and height at any size.
    static constexpr QPointF payButton{0.5, 0.76};
    static constexpr QPointF declineButton{0.5, 0.90};

    BankSite(OrderBook &orders, Reporter reporter);

    void setBaseUrl(const QString &baseUrl) { m_baseUrl = baseUrl; }
    QString formUrl(const Order &order) const;
    HttpResponse page(const QUrl &url);

private:
    void settle(Order &order, bool pays);
    HttpResponse redirectToResult(const Order &order) const;

    OrderBook &m_orders;
    Reporter m_report;
    QString m_baseUrl;
};
