/*
 * Keeps the title, the buttons and the basket sum of the bar. setTitle derives the buttons from
 * the title and then updates the sum, while a change of the basket updates the sum alone.
 */
#include "views/shell/Header.h"

#include "tools/guest/BasketData.h"
#include "tools/guest/Money.h"
#include "tools/look/Theme.h"
#include "tools/venue/PlaceData.h"

Header::Header(MainEventDispatcher &dispatcher, const Theme &theme, const PlaceData &place, const BasketData &basket)
    : Frame("RootHeader", dispatcher)
    , m_theme(theme)
    , m_place(place)
    , m_basket(basket)
{
    connect(&basket, &BasketData::changed, this, &Header::checkPrice);
}

void Header::setTitle(const QString &title)
{
    m_title = title;
    m_buttons = buttonsFor(title);
    Q_EMIT titleChanged();
    checkPrice();
    // Until its first title the bar lies under the start-up indicator, which appears sooner without it.
    setVisible(true);
}

QString Header::logo() const
{
    // On the page titled with the venue's name the special logo wins if the theme has one;
    // isTitleShown then turns false.
    if (m_title == m_place.name() && !m_theme.images("headerLogo").isEmpty()) {
        return "headerLogo";
    }
    return m_theme.images("header").isEmpty() ? "" : "header";
}

void Header::checkPrice()
{
    const Money::Kopecks price = m_basket.kopecks();
    // An empty basket gives an empty text rather than a zero price.
    m_sum = price > 0 ? Money::withSign(Money::shortest(price), m_place.currency()) : QString();
    Q_EMIT sumChanged();
}

Header::Buttons Header::buttonsFor(const QString &title) const
{
    if (title == u"RootHeader.title.RootBasket") {
        return {.back = true, .options = true, .bucket = m_basket.totalAmount() > 0};
    }
    if (title == u"RootHeader.title.RootOrder" || title == u"RootHeader.title.RootApp") {
        return {.back = true, .options = true, .wideTitle = true};
    }
    // With just one of back and options set, as here and for RootPay, isTitleCentered gives true.
    if (title == u"RootHeader.title.RootSearch") {
        return {.back = true};
    }
    if (title == u"RootHeader.title.RootPay") {
        return {.options = true};
    }
    // The venue's name as title means the home page, which has no back button; the second test
    // keeps the news page from counting as home even if the name equals its key.
    const bool isHome = title == m_place.name() && title != u"RootHeader.title.RootNews";
    return {.back = !isHome, .options = true, .basket = true};
}
