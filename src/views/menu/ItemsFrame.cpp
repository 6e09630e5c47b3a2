/*
 * Lists a section and lays a recommendation card over the row of a dish just added. `m_card` and
 * `m_cardRow` are set and cleared together, and the card's own steps do nothing while it holds no
 * dish.
 */
#include "views/menu/ItemsFrame.h"

#include "items/menu/DishOffers.h"
#include "tools/venue/PlaceData.h"

ItemsFrame::ItemsFrame(MainEventDispatcher &dispatcher, const PlaceData &place, const Translates &translates,
                       User &user, DishOffers &offers)
    : Page("RootItems", dispatcher)
    , m_place(place)
    , m_offers(offers)
    , m_recommendations(place, translates, user)
    , m_listing("ROOT_ITEMS", dispatcher, place, translates, offers)
{
    connect(&offers, &DishOffers::changed, this, &ItemsFrame::updateAllItems);
}

DishOffer ItemsFrame::cardOffer() const
{
    return m_card.dish ? m_offers.forCard(*m_card.dish) : DishOffer();
}

void ItemsFrame::setFrameData(const PageObject &data)
{
    Page::setFrameData(data);
    // The card's row number belongs to the old listing, so the card goes before the rows are
    // replaced.
    hideCard();
    m_listing.show(data.item);
    Q_EMIT shown();
}

void ItemsFrame::updateAllItems()
{
    m_listing.rows()->refresh();
    Q_EMIT cardChanged();
}

void ItemsFrame::showRecommendedFor(const QString &dishId)
{
    const ElementObject *added = m_place.getItem(dishId);
    // The card needs a row to lie over, so only a dish of the section now listed as dishes goes
    // on.
    if (!added || !m_listing.listsDishes() || added->section_id != m_listing.sectionId()) {
        return;
    }
    const std::optional<Recommendation> recommendation = m_recommendations.take(*added);
    // No recommendation leaves a card that is already up in place; one without a dish gets past
    // this point and takes the old card down.
    if (!recommendation) {
        return;
    }
    hideCard();

    // A variant has no row of its own.
    const int row = m_listing.rowOf(added->multipleParentId.isEmpty() ? dishId : added->multipleParentId);
    if (recommendation->dish && row >= 0) {
        m_card = *recommendation;
        m_cardRow = row;
        // The card's new data is announced first, so that it can be read by the time `cardShown`
        // arrives.
        Q_EMIT cardChanged();
        Q_EMIT cardShown();
    }
}

void ItemsFrame::addRecommended()
{
    if (m_card.dish) {
        m_offers.addFromCard(*m_card.dish);
    }
}

void ItemsFrame::removeRecommended()
{
    if (m_card.dish) {
        m_offers.remove(*m_card.dish);
    }
}

void ItemsFrame::openRecommended()
{
    if (m_card.dish) {
        dispatch("RECOMMENDED_IN_LIST", "SHOW_IN_DETAILS", m_card.dish->id.text);
    }
}

void ItemsFrame::hideCard()
{
    m_card = {};
    m_cardRow = -1;
    Q_EMIT cardChanged();
}
