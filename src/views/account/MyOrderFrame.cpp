/*
 * Presents the one order held in the page's data, formatting its fields whenever QML asks. The
 * rules for date, status and repeating come from OrderHistory, which the list of orders shares.
 */
#include "views/account/MyOrderFrame.h"

#include "tools/guest/Money.h"
#include "tools/venue/PlaceData.h"
#include "views/account/OrderHistory.h"

MyOrderFrame::MyOrderFrame(MainEventDispatcher &dispatcher, const PlaceData &place)
    : Page("RootMyOrder", dispatcher)
    , m_place(place)
    , m_products([this](int row) { return productAt(row); })
{
}

QString MyOrderFrame::date() const
{
    return OrderHistory::date(order(), "d.M.yyyy");
}

QString MyOrderFrame::status() const
{
    return OrderHistory::status(order());
}

QString MyOrderFrame::cost() const
{
    return Money::withSign(order().appPaymentAmount, m_place.currency());
}

bool MyOrderFrame::canRepeat() const
{
    return OrderHistory::canRepeat(order(), m_place);
}

void MyOrderFrame::setFrameData(const PageObject &data)
{
    // The base class must store the new data first, because order() reads from it and the row
    // count below would otherwise be that of the previous order.
    Page::setFrameData(data);
    m_products.refresh(order().items.size());
    Q_EMIT changed();
}

void MyOrderFrame::repeat()
{
    dispatch("ROOT_MY_ORDER", "MY_ORDER_REPEAT", order());
}

ProductRow MyOrderFrame::productAt(int row) const
{
    const HistoryProductObject product = order().items.value(row);
    // Product prices carry the order's own currency, whereas the total in cost() takes the
    // currency of the place.
    return {
        .name = product.nameValue,
        .picture = product.imageUrl,
        .price = Money::priceWithSign(product.price, order().currency),
        .amount = product.amount,
    };
}
