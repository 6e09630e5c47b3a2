#include "views/menu/ItemFrame.h"

#include "models/Commands.h"
#include "tools/venue/PlaceData.h"

ItemFrame::ItemFrame(MainEventDispatcher &dispatcher, const PlaceData &place, const Translates &translates, User &user,
                     DishOffers &offers)
    : Page("RootItem", dispatcher)
    , m_place(place)
    , m_pages(dispatcher, place, translates, user, offers)
{
    connect(&m_pages, &DishPages::settled, this, &ItemFrame::reportSliding);
}

void ItemFrame::frameShow()
{
    const ElementObject *dish = m_place.getItem(frameData().item);
    QList<const ElementObject *> dishes;
    if (dish) {
        dishes = m_place.getItemIn(dish->section_id).items;
        if (dishes.isEmpty()) {
            dishes = {dish};
        }
    }
    // The entry that was tapped or shown last, where it stands for the dish; else the dish's first.
    const std::optional<int> position = frameData().position;
    const bool atPosition = dish && position && dishes.value(*position) == dish;
    m_pages.setIndexAndData(atPosition ? *position : std::max(static_cast<int>(dishes.indexOf(dish)), 0), dishes);
}

void ItemFrame::reportSliding(int position, const QString &dishId)
{
    // A swipe may come to rest after the guest has left, and must not be noted in another page's record.
    if (isVisible()) {
        dispatch("ROOT_ITEM", "SLIDING", ListRowObject{dishId, position});
    }
}
