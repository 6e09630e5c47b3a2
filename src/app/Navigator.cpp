/*
 * Leads back through the page stack one page at a time. The longer ways repeat back(), so the
 * basket and the order page are tidied up on them too.
 */
#include "app/Navigator.h"

#include "app/PageStack.h"
#include "app/SavedState.h"
#include "tools/guest/BasketData.h"
#include "views/Screens.h"

Navigator::Navigator(PageStack &pages, Screens &screens, BasketData &basket, SavedState &saved)
    : m_pages(pages)
    , m_screens(screens)
    , m_basket(basket)
    , m_saved(saved)
{
}

void Navigator::back()
{
    const FrameStackObject *below = m_pages.top();
    if (!below) {
        return;
    }
    if (m_pages.isCurrent(m_screens.RootBasket) && below->frame != &m_screens.RootItem) {
        m_basket.removeZeroItems();
    } else if (m_pages.isCurrent(m_screens.RootOrder)) {
        // The input is taken over first, so that the two saves can write it.
        m_screens.RootOrder.saveInputData();
        m_saved.saveUser();
        m_saved.saveAddress();
    }
    m_pages.popFrame();
}

void Navigator::leave(const Page &page)
{
    if (m_pages.isCurrent(page)) {
        back();
    }
}

void Navigator::backTo(const Page &page)
{
    // An empty stack ends the loop too.
    while (m_pages.top() && !m_pages.isCurrent(page)) {
        back();
    }
}

void Navigator::goHome()
{
    m_screens.RootPay.hide();
    backTo(m_screens.RootPlace);
}

void Navigator::goToMenu()
{
    goHome();
    m_screens.RootPlace.setPage(0);
}

void Navigator::close(std::initializer_list<const Page *> pages)
{
    bool current = false;
    for (const Page *page : pages) {
        // Entries go before the step back, which could otherwise land on one of them: with A below
        // B, closing both from B shows the page under A.
        m_pages.removeAll(*page);
        current = current || m_pages.isCurrent(*page);
    }
    if (current) {
        back();
    }
}
