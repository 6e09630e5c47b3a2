/*
 * Holds the contents of one menu section and serves them row by row to the view, as dishes or as
 * sub-sections. `show` swaps the list and tells the model, which then fetches records through
 * `rowAt`. Taps come back as row numbers, are looked up in the same list and become commands or
 * basket changes; a row outside the list does nothing.
 */
#include "items/menu/MenuListing.h"

#include "items/menu/DishOffers.h"
#include "items/menu/SectionRow.h"
#include "models/Commands.h"
#include "tools/MainEventDispatcher.h"
#include "tools/venue/PlaceData.h"

MenuListing::MenuListing(QString mType, MainEventDispatcher &dispatcher, const PlaceData &place,
                         const Translates &translates, DishOffers &offers)
    : m_mType(std::move(mType))
    , m_dispatcher(dispatcher)
    , m_place(place)
    , m_translates(translates)
    , m_offers(offers)
    , m_rows([this](int row) { return rowAt(row); })
{
}

void MenuListing::show(const QString &sectionId)
{
    SectionListObject list = m_place.getItemIn(sectionId);
    // Rows of the same kind stay and take the new records; those of another kind must never see one.
    const bool sameKind = list.type == m_list.type && m_place.sectionType() == m_sectionType;
    // The order matters when the kind changes: the old rows go while the old list is still in
    // place, then the list is swapped and `kindChanged` sent, and only then do new rows appear.
    if (!sameKind) {
        m_rows.reset(0);
    }
    m_list = std::move(list);
    m_sectionType = m_place.sectionType();
    if (!sameKind) {
        Q_EMIT kindChanged();
    }
    m_rows.refresh(m_list.length());
}

int MenuListing::rowOf(const QString &dishId) const
{
    const auto dish = std::ranges::find(m_list.items, Id{dishId}, &ElementObject::id);
    return dish == m_list.items.end() ? -1 : static_cast<int>(dish - m_list.items.begin());
}

int MenuListing::topRowFor(int focused, double pitch, double height) const
{
    const int length = m_rows.count();
    // An empty list, or a focused row that fits on the first page, needs no scrolling.
    if (length == 0 || (focused + 1) * pitch < height) {
        return 0;
    }
    // With 20 rows of pitch 100 and a height of 500, half is (5 + 2) / 2 = 3, so row 10 puts row 7
    // at the top. From row 17 on the last row is returned instead.
    const int half = std::min(qRound(height / pitch) + 2, length) / 2;
    return focused < length - half ? std::max(focused - half, 0) : length - 1;
}

void MenuListing::open(int row)
{
    if (const ElementObject *dish = m_list.items.value(row)) {
        m_dispatcher.dispatch(m_mType, "OPEN_ITEM", ListRowObject{dish->id, row});
    } else if (const SectionObject *section = m_list.sections.value(row)) {
        m_dispatcher.dispatch(m_mType, "OPEN_SECTION", ListRowObject{section->id, row});
    }
}

void MenuListing::add(int row)
{
    if (const ElementObject *dish = m_list.items.value(row)) {
        m_offers.addFromRow(*dish);
    }
}

void MenuListing::remove(int row)
{
    if (const ElementObject *dish = m_list.items.value(row)) {
        m_offers.remove(*dish);
    }
}

// The list may already be shorter than the model, while the view is being told so.
QVariant MenuListing::rowAt(int row) const
{
    // A row past the end gets a blank record, still of the type that matches the kind of list.
    if (listsDishes()) {
        const ElementObject *dish = m_list.items.value(row);
        return QVariant::fromValue(dish ? m_offers.forRow(*dish) : DishOffer());
    }
    const SectionObject *section = m_list.sections.value(row);
    if (!section) {
        return QVariant::fromValue(SectionRow());
    }
    return QVariant::fromValue(SectionRow{
        .sectionId = section->id,
        .title = m_translates.hashToText(section->name),
        .picture = m_place.getImageURL(section->dh_preview),
    });
}
