#pragma once

#include "app/requests/RequestRegistry.h"

/// Whether the request asks about the payment of an order: its state, a form, or a change to cash.
inline bool isPaymentRequest(const RequestRegistry::Entry &entry)
{
    static const QStringList methods{"GetPaymentInfo", "GetPaymentForm", "ChangePaySystem"};
    return methods.contains(entry.request.method);
}

/// Whether a request of this method follows an order: it asks about the order's payment, or cancels it.
inline bool followsOrder(const QString &method)
{
    static const QStringList methods{"GetPaymentInfo", "GetPaymentForm", "ChangePaySystem", "DiscardOrder"};
    return methods.contains(method);
}
