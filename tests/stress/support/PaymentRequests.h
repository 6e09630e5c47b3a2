#pragma once

#include "app/requests/RequestRegistry.h"

/// Whether the request asks about the payment of an order: its state, a form, or a change to cash.
inline bool isPaymentRequest(const RequestRegistry::Entry &entry)
{
    static const QStringList methods{"GetPaymentInfo", "GetPaymentForm", "ChangePaySystem"};
    return methods.contains(entry.request.method);
}
