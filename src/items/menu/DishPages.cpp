/*
 * Assembles the page of each dish in a carousel and carries out its buttons. The record model asks
 * `detailsAt` for a page, which combines the dish's offers with two pieces of local state: the
 * recommendation cards by page and the stars tapped but not yet answered. Whatever alters that
 * state has to refresh the records afterwards, or the pages keep showing the old details. The
 * dishes are held as bare pointers, so they must outlive their stay in the list.
 */
#include "items/menu/DishPages.h"

#include "items/menu/DishOffers.h"
#include "models/Commands.h"
#include "tools/MainEventDispatcher.h"
#include "tools/guest/User.h"
#include "tools/venue/PlaceData.h"

#include <cmath>

namespace {

/// Up to this many variants get an add panel each; more are left to the variant chooser.
constexpr int MAX_PANELS = 2;

// With two variants the page has a panel for each and this is false; from three on the own panel
// opens the chooser.
bool needsChooser(const ElementObject &dish)
{
    return dish.variantCount() > MAX_PANELS;
}

} // namespace

DishPages::DishPages(MainEventDispatcher &dispatcher, const PlaceData &place, const Translates &translates, User &user,
                     DishOffers &offers)
    : m_dispatcher(dispatcher)
    , m_place(place)
    , m_translates(translates)
    , m_user(user)
    , m_offers(offers)
    , m_recommendations(place, translates, user)
    , m_records([this](int page) { return detailsAt(page); })
{
    connect(&offers, &DishOffers::changed, this, &DishPages::check);
    // A change of favourites also arrives through the offers, but that way only refreshes; this
    // one drops the tapped stars too. The account matters because stars are shown to authorized
    // guests only.
    connect(&user, &User::favoritesChanged, this, &DishPages::checkFavorites);
    connect(&user, &User::accountChanged, this, &DishPages::checkFavorites);
}

DishDetails DishPages::detailsAt(int page) const
{
    const ElementObject *dish = dishOn(page);
    if (!dish) {
        return {};
    }
    DishDetails details{
        .offer = m_offers.forPanel(*dish),
        .variant = variantName(*dish, *dish),
        .description = m_translates.hashToText(dish->description),
        .fullPicture = m_place.getImageURL(dish->dh_standard),
        .weight = weightOf(*dish),
        .proteins = foodValue(dish->fiberAmount),
        .fats = foodValue(dish->fatAmount),
        .carbs = foodValue(dish->carbohydrateAmount),
        .calories = foodValue(dish->energyAmount),
        .starShown = m_user.isAuthorized(),
        .starActive = isStarred(dish->id),
    };
    if (needsChooser(*dish)) {
        details.offer.oldPrice.clear();
    }
    if (const ElementObject *second = dishOn(page, SecondPanel)) {
        details.secondOffer = m_offers.forPanel(*second);
        details.secondVariant = variantName(*dish, *second);
    }
    // A card may exist without a dish to offer, and then counts as no card.
    if (const Card card = m_cards.value(page); card.recommendation.dish) {
        details.recommendedBy = card.addedId;
        details.recommendedHeading = card.recommendation.heading;
        details.recommended = m_offers.forCard(*card.recommendation.dish);
    }
    return details;
}

void DishPages::setIndexAndData(int index, const QList<const ElementObject *> &dishes)
{
    // All that `detailsAt` reads is replaced before the records are reset, and `opened` comes
    // last, when the new index and pages are both in place. Old cards and taps must go, as cards
    // are keyed by page number and would turn up on other dishes.
    m_dishes = dishes;
    m_currentIndex = index;
    m_cards.clear();
    m_tappedStars.clear();
    m_records.reset(dishes.size());
    Q_EMIT opened();
}

void DishPages::check()
{
    m_records.refresh();
}

void DishPages::checkFavorites()
{
    m_tappedStars.clear();
    check();
}

void DishPages::settle(int page)
{
    const ElementObject *dish = dishOn(page);
    if (!dish) {
        return;
    }
    // A card lasts while its page is among the three around the guest, which stop at the ends of the list.
    const int middle = std::max(1, std::min(page, m_records.count() - 2));
    if (m_cards.removeIf([middle](QHash<int, Card>::iterator card) { return std::abs(card.key() - middle) > 1; }) > 0) {
        check();
    }
    Q_EMIT settled(page, dish->id);
}

void DishPages::add(int page, Panel panel)
{
    const ElementObject *dish = dishOn(page, panel);
    if (!dish) {
        return;
    }
    // The recommendation is used up by the tap itself, even if it merely opens the chooser or the
    // modifiers dialog. It belongs to the panel's dish, so the second variant brings its own.
    recommend(page, *dish);
    if (panel == OwnPanel && needsChooser(*dish)) {
        m_offers.chooseVariant(*dish);
    } else {
        m_offers.add(*dish);
    }
}

void DishPages::remove(int page, Panel panel)
{
    if (const ElementObject *dish = dishOn(page, panel)) {
        m_offers.remove(*dish);
    }
}

void DishPages::toggleFavorite(int page)
{
    if (const ElementObject *dish = dishOn(page)) {
        // The status is the opposite of what the star shows now, so a second tap before the answer
        // turns it back.
        const FavoriteChangeObject change{.id = dish->id, .status = !isStarred(dish->id)};
        // Noted before the command goes out, so that an answer arriving during the dispatch can
        // still clear it.
        m_tappedStars.insert(change.id, change.status);
        check();
        m_dispatcher.dispatch("ROOT_ITEM", "ADD_ITEM_TO_FAVORITES", change);
    }
}

void DishPages::addRecommended(int page)
{
    if (const ElementObject *dish = recommendedOn(page)) {
        m_offers.addFromCard(*dish);
    }
}

void DishPages::removeRecommended(int page)
{
    if (const ElementObject *dish = recommendedOn(page)) {
        m_offers.remove(*dish);
    }
}

void DishPages::openRecommended(int page)
{
    if (const ElementObject *dish = recommendedOn(page)) {
        m_dispatcher.dispatch("ROOT_RECOMMENDED", "SHOW_IN_DETAILS", dish->id.text);
    }
}

void DishPages::hideRecommended(int page)
{
    // Only the card goes; the recommendation stays used up and does not return with the next add.
    m_cards.remove(page);
    check();
}

const ElementObject *DishPages::dishOn(int page, Panel panel) const
{
    const ElementObject *dish = m_dishes.value(page);
    if (!dish || panel == OwnPanel) {
        return dish;
    }
    // The second panel exists for exactly two variants, which makes the last one the second. A
    // page outside the list has already returned null above.
    return dish->variantCount() == MAX_PANELS ? m_place.getItem(dish->multiple->last()) : nullptr;
}

const ElementObject *DishPages::recommendedOn(int page) const
{
    return m_cards.value(page).recommendation.dish;
}

QString DishPages::variantName(const ElementObject &pageDish, const ElementObject &variant) const
{
    // A name is shown only for one or two variants, and only if the variant's translated name
    // contains the venue's separator.
    const bool named = m_place.enableMultipleItems() && pageDish.variantCount() > 0 && !needsChooser(pageDish)
        && m_translates.hashToText(variant.name).contains(m_place.nameSplit());
    return named ? m_place.variantTitle(variant) : QString();
}

QString DishPages::weightOf(const ElementObject &dish) const
{
    if (!m_place.enableWeight() || dish.weight <= 0) {
        return {};
    }
    const QString caption = dish.variantCount() > 0 ? "Вес от: " : "Вес: ";
    // The fraction is cut off, not rounded: 249.9 shows as 249.
    return caption + QString::number(std::trunc(dish.weight), 'f', 0) + " гр";
}

QString DishPages::foodValue(const WrittenNumber &amount) const
{
    // The number only decides whether the line appears; what is shown is the text as it was
    // written.
    return m_place.enableFoodValues() && amount.value > 0 ? amount.text : QString();
}

bool DishPages::isStarred(const QString &dishId) const
{
    // A tap outranks the stored favourites until `checkFavorites` clears it.
    return m_tappedStars.value(dishId, m_user.isFavoriteDish(dishId));
}

void DishPages::recommend(int page, const ElementObject &added)
{
    // Checked before `take`, which would otherwise use up a recommendation that is switched off.
    if (!m_enableRecommendation || added.recomItem.isEmpty()) {
        return;
    }
    // A dish added again yields nothing and leaves the page's present card alone; a fresh
    // recommendation replaces it.
    if (const std::optional<Recommendation> recommendation = m_recommendations.take(added)) {
        m_cards.insert(page, {added.id, *recommendation});
        check();
    }
}
