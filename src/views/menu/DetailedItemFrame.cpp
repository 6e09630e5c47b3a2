/*
 * Gives the dish pages a list of at most one dish, looked up by the id in the page record.
 */
#include "views/menu/DetailedItemFrame.h"

#include "tools/venue/PlaceData.h"

DetailedItemFrame::DetailedItemFrame(MainEventDispatcher &dispatcher, const PlaceData &place,
                                     const Translates &translates, User &user, DishOffers &offers)
    : Page("RootDetailedItem", dispatcher)
    , m_place(place)
    , m_pages(dispatcher, place, translates, user, offers)
{
    m_pages.setEnableRecommendation(false);
}

void DetailedItemFrame::setFrameData(const PageObject &data)
{
    Page::setFrameData(data);
    const ElementObject *dish = m_place.getItem(data.item);
    // The list is built from a count and a value: an unknown id gives an empty list, not one that
    // holds a null pointer.
    m_pages.setIndexAndData(0, QList<const ElementObject *>(dish ? 1 : 0, dish));
}
