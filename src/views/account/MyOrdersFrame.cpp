/*
 * Lists the guest's past orders, which pile up in User as pages of them arrive. Each fill()
 * rebuilds the display rows from the whole pile, so headings come out right across page borders.
 * Opening at offset 0 clears the shown rows and the state, while a later offset leaves the list in
 * place as more is fetched.
 */
#include "views/account/MyOrdersFrame.h"

#include "interfaces/Clock.h"
#include "tools/DateTime.h"
#include "tools/guest/Money.h"
#include "tools/guest/User.h"
#include "tools/venue/PlaceData.h"
#include "views/account/OrderHistory.h"

MyOrdersFrame::MyOrdersFrame(MainEventDispatcher &dispatcher, const PlaceData &place, const Clock &clock, User &user)
    : Page("RootMyOrders", dispatcher)
    , m_place(place)
    , m_clock(clock)
    , m_user(user)
    , m_model([this](int row) { return m_rows.value(row); })
{
}

void MyOrdersFrame::setFrameData(const PageObject &data)
{
    Page::setFrameData(data);
    if (data.offset == 0) {
        m_model.reset(0);
        m_list.setState(AccountList::State::Asked);
        m_canLoad = false;
        Q_EMIT changed();
    }
}

QString MyOrdersFrame::notice() const
{
    return m_list.notice(!m_user.orders.isEmpty());
}

void MyOrdersFrame::addNewItems(const QList<HistoryOrderObject> &items)
{
    m_user.orders += items;
    m_list.setState(AccountList::State::Read);
    // A hidden page only stores the orders; frameShow() builds the rows when it opens.
    if (isVisible()) {
        fill();
    }
}

void MyOrdersFrame::notRead(AccountList::State why)
{
    m_list.setState(why);
    Q_EMIT changed();
}

void MyOrdersFrame::load()
{
    dispatch("ROOT_MY_ORDERS", "LOAD", frameData().offset);
}

void MyOrdersFrame::open(int pos)
{
    if (pos >= 0 && pos < m_user.orders.size()) {
        dispatch("ROOT_MY_ORDERS", "SHOW_MY_ORDER_IN_DETAILES", m_user.orders.at(pos).orderId);
    }
}

void MyOrdersFrame::frameShow()
{
    fill();
}

void MyOrdersFrame::fill()
{
    // Read once, so that all rows are sorted under headings by the same moment.
    const QDateTime now = m_clock.now();
    QSet<QString> placed;
    m_rows.clear();
    for (int pos = 0; pos < m_user.orders.size(); ++pos) {
        const HistoryOrderObject &order = m_user.orders.at(pos);
        // Skipped orders make rows and orders count differently: if the second of three has no
        // properties, the two rows carry pos 0 and 2. open() needs pos, not the row number.
        if (!order.hasProperties) {
            continue;
        }
        const QString heading = OrderHistory::heading(DateTime::sqlTimeStampToDate(order.createTimeUTC), now);
        const QString date = OrderHistory::date(order, "dd.MM.yyyy");
        // Only the first row under a heading carries its text; later ones get an empty string.
        m_rows.append({
            .pos = pos,
            .heading = placed.contains(heading) ? QString() : heading,
            .title = '#' + order.orderId.text + (date.isEmpty() ? QString() : " / " + date),
            .cost = Money::withSign(order.appPaymentAmount, m_place.currency()),
            .status = OrderHistory::status(order),
            .statusCode = order.customStatus.code,
        });
        placed.insert(heading);
    }
    // Counts the skipped orders too, as they have been fetched: 20 of 45 leaves more to load, 45
    // of 45 does not.
    m_canLoad = !m_user.orders.isEmpty() && m_user.orders.size() < m_user.ordersCount;
    m_model.refresh(m_rows.size());
    Q_EMIT changed();
}
