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
    // Each request about the payment of the order that the guest holds ends in the page's next outcome, or leads away
    // from the page. One that waits for the connection or a token is under way all the same.
    const auto isAboutPayment = [this](const RequestRegistry::Entry &entry) {
        return entry.request.origin.order != 0 && m_registry.stillStands(entry.request.origin);
    };
    const RequestRegistry::Entry *waiting = m_registry.findIf([&](const RequestRegistry::Entry &entry) {
        return isAboutPayment(entry) && entry.respond.comment == RequestRegistry::Waiting::ForInternet;
    });
    m_asked.clear();
    for (const RequestRegistry::Entry &entry : m_registry.entries()) {
        if (isAboutPayment(entry)) {
            m_asked.append(entry.respond.mUid);
        }
    }
    m_page.setAsking(!m_asked.isEmpty(), waiting ? waiting->request.method : QString());
}

void PaymentWatch::waitGivenUp(const QString &mUid)
{
    // On the page, its menu comes back by itself; a request that goes on leads on by its answer.
    if (m_asked.contains(mUid) && !m_registry.find(mUid) && !m_page.isVisible()) {
        m_page.offerSteps();
    }
}
