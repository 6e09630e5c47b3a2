/*
 * Shows the basket's lines with their dishes and the totals of the order. It holds no amounts or
 * prices of its own: rows are made from BasketData on demand, and sums come from User. Buttons
 * only send events, and the page redraws when the basket reports a change.
 */
#include "views/checkout/BasketFrame.h"

#include "tools/guest/BasketData.h"
#include "tools/guest/Money.h"
#include "tools/guest/User.h"
#include "tools/venue/PlaceData.h"

BasketFrame::BasketFrame(MainEventDispatcher &dispatcher, const PlaceData &place, const Translates &translates,
                         const BasketData &basket, const User &user)
    : Page("RootBasket", dispatcher)
    , m_place(place)
    , m_translates(translates)
    , m_basket(basket)
    , m_user(user)
    , m_rows([this](int row) { return rowAt(row); })
{
    connect(&basket, &BasketData::changed, this, &BasketFrame::update);
    // Discounts alter the totals but not the lines, so the rows are left alone.
    connect(&user, &User::serverDiscountsChanged, this, &BasketFrame::check);
}

QString BasketFrame::sum() const
{
    return Money::priceWithSign(m_user.orderCost().price, m_place.currency());
}

bool BasketFrame::isDiscounted() const
{
    return m_user.myDiscount() != 0;
}

QString BasketFrame::discount() const
{
    return QString::number(m_user.myDiscount()) + '%';
}

QString BasketFrame::paySum() const
{
    return Money::priceWithSign(m_user.orderCost().discountedPrice, m_place.currency());
}

bool BasketFrame::canCheckout() const
{
    // Both are needed: something to order, and a place that allows checkout. Lines standing at 0
    // add nothing to the total, so a basket of only such lines cannot be checked out.
    return m_basket.totalAmount() > 0 && m_place.enableCheckout();
}

void BasketFrame::update()
{
    constructLayout();
    check();
}

void BasketFrame::constructLayout()
{
    m_rows.refresh(m_basket.length());
}

void BasketFrame::check()
{
    Q_EMIT changed();
}

void BasketFrame::plus(int row)
{
    // Goes to the modifiers' event group, unlike minus(), and carries the line's chosen modifiers
    // along.
    dispatch("ROOT_MODIFIERS", "ADD_WITH_MODIFIER", entryAt(row));
}

void BasketFrame::minus(int row)
{
    dispatch("ROOT_BASKET", "MINUS", entryAt(row));
}

void BasketFrame::checkout()
{
    dispatch("ROOT_BASKET", "CHECKOUT");
}

void BasketFrame::backToMenu()
{
    dispatch("ROOT_BASKET", "BACK_TO_MENU");
}

void BasketFrame::frameShow()
{
    // Catches up with whatever has changed by the time the page is shown.
    update();
}

BasketRow BasketFrame::rowAt(int row) const
{
    const BasketLineObject line = m_basket.dataAsArray().value(row);
    // A dish may be missing from the current menu; its line then still shows with cost and amount,
    // but without title and picture.
    const ElementObject *dish = m_place.getItem(line.id);
    // A line at 0 shows what putting it back would cost.
    const Money::Kopecks cost = line.price * std::max(line.amount, 1);
    return {
        .dishId = line.id,
        .title = dish ? m_translates.hashToText(dish->name) : QString(),
        .picture = dish ? m_place.getImageURL(dish->dh_preview) : QString(),
        .cost = Money::priceWithSign(cost, m_place.currency()),
        .modifiers = modifiersOf(line),
        .amount = line.amount,
    };
}

BasketEntry BasketFrame::entryAt(int row) const
{
    const BasketLineObject line = m_basket.dataAsArray().value(row);
    // Id, price and modifier key go together, because the same dish can stand in several lines
    // with different modifiers.
    return {.id = line.id, .price = line.price, .modifierKey = line.modifiers};
}

QString BasketFrame::modifiersOf(const BasketLineObject &line) const
{
    QStringList chosen;
    for (const ModifierEntryObject &option : m_basket.getModifiers(line)) {
        // Options at 0 are left out, so cheese at 2, onion at 0 and bacon at 1 read "cheese x2,
        // bacon x1".
        if (option.amount > 0) {
            chosen.append(m_translates.textOrSelf(option.name) + " x" + QString::number(option.amount));
        }
    }
    return chosen.join(", ");
}
