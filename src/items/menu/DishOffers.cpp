/*
 * Turns a dish into the texts, count and star that rows, panels and cards show, and sends button
 * presses on as commands. Each offer is built afresh from the venue's data, the basket and the
 * favourites, so a holder must ask again after `changed`. The public makers share one base and
 * differ in how they price it and in when they call a dish multiple. Adding and removing leave the
 * basket itself alone and dispatch a command.
 */
#include "items/menu/DishOffers.h"

#include "tools/MainEventDispatcher.h"
#include "tools/guest/BasketData.h"
#include "tools/guest/Money.h"
#include "tools/guest/User.h"
#include "tools/venue/PlaceData.h"

namespace {

constexpr auto PRICE_FROM = "RootItems.label.text.priceFrom";

QString withoutLeadingLineFeeds(const QString &text)
{
    // A text of nothing but line feeds ends up empty, since the search then stops at its end.
    const auto first = std::ranges::find_if(text, [](QChar character) { return character != '\n'; });
    return text.mid(first - text.begin());
}

} // namespace

DishOffers::DishOffers(MainEventDispatcher &dispatcher, const PlaceData &place, const Translates &translates,
                       const BasketData &basket, const User &user)
    : m_dispatcher(dispatcher)
    , m_place(place)
    , m_translates(translates)
    , m_basket(basket)
    , m_user(user)
{
    connect(&basket, &BasketData::changed, this, &DishOffers::changed);
    connect(&user, &User::favoritesChanged, this, &DishOffers::changed);
}

DishOffer DishOffers::forRow(const ElementObject &dish) const
{
    return withOwnPrice(dish, dish.multiple || dish.hasModifiers);
}

DishOffer DishOffers::forPanel(const ElementObject &dish) const
{
    return withOwnPrice(dish, dish.hasModifiers);
}

DishOffer DishOffers::forCard(const ElementObject &dish) const
{
    DishOffer offer = describe(dish, dish.multiple || dish.hasModifiers);
    // The price is the first that applies: both variants, the basket's total, the dish's own
    // price, the "from" text. A second variant that the venue cannot find falls through to the
    // later cases.
    const ElementObject *second = dish.variantCount() >= 2 ? m_place.getItem(dish.multiple->at(1)) : nullptr;
    if (second) {
        // A dish may stand second in its own list; it still counts once.
        offer.count += second == &dish ? 0 : m_basket.amount(second->id);
        offer.price = Money::toPrice(dish.price) + " / " + withSign(second->price);
    } else if (const Money::Kopecks total = m_basket.totalPriceOf(dish.id); total > 0) {
        offer.price = withSign(total);
    } else if (!dish.priceFrom) {
        offer.price = withSign(dish.price);
    } else if (Translates::holds(m_translates.hashToText(PRICE_FROM), {"PRICE_FROM", "CURRENCY"})) {
        offer.price = priceFrom(dish.price);
    }
    return offer;
}

void DishOffers::add(const ElementObject &dish, int count)
{
    m_dispatcher.dispatch("ROOT_BASKET", dish.hasModifiers ? "SET_MODIFIERS" : "PLUS",
                          BasketEntry{.id = dish.id, .price = dish.price, .count = count});
}

void DishOffers::remove(const ElementObject &dish)
{
    m_dispatcher.dispatch("ROOT_BASKET", "MINUS", BasketEntry{.id = dish.id});
}

void DishOffers::chooseVariant(const ElementObject &dish)
{
    m_dispatcher.dispatch("ROOT_SPLIT", "SHOW", dish.id.text);
}

void DishOffers::addFromRow(const ElementObject &dish)
{
    dish.multiple ? chooseVariant(dish) : add(dish);
}

void DishOffers::addFromCard(const ElementObject &dish)
{
    dish.variantCount() >= 2 ? chooseVariant(dish) : add(dish);
}

DishOffer DishOffers::describe(const ElementObject &dish, bool multiple) const
{
    return {
        .dishId = dish.id,
        .title = m_place.dishTitle(dish),
        .description = withoutLeadingLineFeeds(m_translates.hashToText(dish.description)),
        .picture = m_place.getImageURL(dish.dh_preview),
        .count = m_basket.amount(dish.id),
        .multiple = multiple,
        .favorite = m_user.isFavoriteDish(dish.id),
    };
}

DishOffer DishOffers::withOwnPrice(const ElementObject &dish, bool multiple) const
{
    DishOffer offer = describe(dish, multiple);
    // The count decides before the variants do: at 25000 kopecks and a count of 3 the price is
    // 75000, even for a multiple dish. A former price goes only with the plain single price.
    if (offer.count >= 2) {
        offer.price = withSign(dish.price * offer.count);
    } else if (multiple) {
        // A "from" price of 0 is treated like a missing one and gives way to the dish's own.
        offer.price = priceFrom(dish.priceFrom.value_or(0) != 0 ? *dish.priceFrom : dish.price);
    } else {
        offer.price = withSign(dish.price);
        offer.oldPrice = dish.oldPrice > 0 ? withSign(dish.oldPrice) + '.' : QString();
    }
    return offer;
}

QString DishOffers::withSign(Money::Kopecks price) const
{
    return Money::priceWithSign(price, m_place.currency());
}

QString DishOffers::priceFrom(Money::Kopecks price) const
{
    return Translates::fill(m_translates.hashToText(PRICE_FROM),
                            {{"PRICE_FROM", Money::toPrice(price)}, {"CURRENCY", m_place.currency()}});
}
