/*
 * Lets the guest choose one variant of a dish and a number of portions. setFrameData turns the
 * variant ids into the pointers of m_variants, which m_selected indexes; the price and the rows
 * are worked out from them at each read. add hands the selected variant and the quantity to
 * m_offers and closes the frame.
 */
#include "views/menu/SplitFrame.h"

#include "items/menu/DishOffers.h"
#include "tools/guest/Money.h"
#include "tools/venue/PlaceData.h"

SplitFrame::SplitFrame(MainEventDispatcher &dispatcher, const PlaceData &place, DishOffers &offers)
    : Frame("RootSplit", dispatcher)
    , m_place(place)
    , m_offers(offers)
    , m_rows([this](int row) { return rowAt(row); })
{
}

void SplitFrame::setFrameData(const QString &dishId)
{
    m_dishId = dishId;
    m_variants.clear();
    // An unknown dish, or one without variants, leaves the list empty; price is then empty and add
    // does nothing.
    if (const ElementObject *dish = m_place.getItem(dishId); dish && dish->multiple) {
        for (const QString &id : *dish->multiple) {
            m_variants.append(m_place.getItem(id));
        }
        // Ids without an item go before the rows are counted, so each row has a variant behind it.
        m_variants.removeAll(nullptr);
    }
    m_selected = 0;
    m_quantity = 1;
    m_rows.reset(m_variants.size());
    Q_EMIT changed();
    setVisible(true);
}

QString SplitFrame::title() const
{
    const ElementObject *dish = m_place.getItem(m_dishId);
    return dish ? m_place.dishTitle(*dish) : QString();
}

QString SplitFrame::price() const
{
    const ElementObject *variant = m_variants.value(m_selected);
    return variant ? Money::priceWithSign(variant->price * m_quantity, m_place.currency()) : QString();
}

void SplitFrame::select(int row)
{
    // A row outside the list yields null here, and the old selection stays.
    if (m_variants.value(row)) {
        m_selected = row;
        m_rows.refresh();
        Q_EMIT changed();
    }
}

void SplitFrame::plus()
{
    ++m_quantity;
    Q_EMIT changed();
}

void SplitFrame::minus()
{
    m_quantity = std::max(m_quantity - 1, 1);
    Q_EMIT changed();
}

void SplitFrame::add()
{
    if (const ElementObject *variant = m_variants.value(m_selected)) {
        m_offers.add(*variant, m_quantity);
        close();
    }
}

void SplitFrame::close()
{
    setVisible(false);
}

OptionRow SplitFrame::rowAt(int row) const
{
    const ElementObject *variant = m_variants.value(row);
    if (!variant) {
        return {};
    }
    // The count serves as the selection mark, 1 or 0, which is why select refreshes the rows.
    return {
        .optionId = variant->id,
        .title = m_place.variantTitle(*variant),
        .price = Money::priceWithSign(variant->price, m_place.currency()),
        .count = row == m_selected ? 1 : 0,
    };
}
