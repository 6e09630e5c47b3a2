/*
 * Hands out the recommendation of a dish once, keeping the used ids in the user object so that
 * separate instances share them.
 */
#include "items/menu/Recommendations.h"

#include "tools/guest/User.h"
#include "tools/venue/PlaceData.h"

Recommendations::Recommendations(const PlaceData &place, const Translates &translates, User &user)
    : m_place(place)
    , m_translates(translates)
    , m_user(user)
{
}

std::optional<Recommendation> Recommendations::take(const ElementObject &added)
{
    if (m_user.showedRecItems.contains(added.id)) {
        return std::nullopt;
    }
    m_user.showedRecItems.insert(added.id);

    const QString heading = m_translates.hashToText(added.recomDescription);
    // The result can hold a null dish, so callers check both; a dish without its own heading gets
    // the general one.
    return Recommendation{
        .dish = added.recomItem.isEmpty() ? nullptr : m_place.getItem(added.recomItem),
        .heading = heading.isEmpty() ? m_translates.hashToText("RootItems.label.title.recommended") : heading,
    };
}
