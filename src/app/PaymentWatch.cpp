#include "app/PaymentWatch.h"

#include "app/requests/RequestRegistry.h"
#include "views/checkout/PayFrame.h"

PaymentWatch::PaymentWatch(const RequestRegistry &registry, PayFrame &page)
    : m_registry(registry)
    , m_page(page)
{
}

void PaymentWatch::update()
{
    // Each of them ends in the page's next outcome, or leads away from the page. One that waits for the connection or
    // a token is under way all the same.
    const auto isAboutPayment = [](const RequestRegistry::Entry &entry) {
        const QString &method = entry.request.method;
        return method == u"GetPaymentInfo" || method == u"GetPaymentForm" || method == u"ChangePaySystem";
    };
    const RequestRegistry::Entry *offline = m_registry.findIf([&](const RequestRegistry::Entry &entry) {
        return isAboutPayment(entry) && entry.respond.comment == RequestRegistry::Waiting::ForInternet;
    });
    m_page.setAsking(m_registry.findIf(isAboutPayment) != nullptr,
                     offline ? "RootPay.text.afterConnect." + offline->request.method : QString());
}
