/*
 * Holds the stateless rules that the history list and the past-order page share, so both show the
 * same status and date for an order. Headings are chosen by the age of an order, and repeating is
 * allowed only if every product can still be ordered from the current menu.
 */
#include "views/account/OrderHistory.h"

#include "items/menu/ModifierChoice.h"
#include "tools/DateTime.h"
#include "tools/venue/PlaceData.h"

#include <algorithm>

QString OrderHistory::heading(const QDateTime &moment, const QDateTime &now)
{
    if (!moment.isValid()) {
        return {};
    }
    // A moment later than now gives a negative span and so counts as within, which puts an order
    // from a slightly fast clock under the first heading.
    const auto isWithin = [&](qint64 seconds) { return moment.msecsTo(now) <= seconds * 1000; };
    const auto isDaysBack = [&](qint64 days) {
        return moment.toLocalTime().date() == now.addSecs(-days * DateTime::DAY).toLocalTime().date();
    };
    // The first match wins, so the narrow periods must come before the wide ones. At 00:10 an
    // order from 23:30 is 40 minutes old and falls under "now", though its date is yesterday's;
    // one from 22:00 fails the hour and goes under "yesterday".
    const std::pair<bool, const char *> periods[] = {
        {isWithin(DateTime::HOUR), "RootMyOrders.label.title.nowBlock"},
        {isDaysBack(0), "RootMyOrders.label.title.todayBlock"},
        {isDaysBack(1), "RootMyOrders.label.title.yesterdayBlock"},
        {isDaysBack(2), "RootMyOrders.label.title.beforeYesterdayBlock"},
        {isWithin(7LL * DateTime::DAY), "RootMyOrders.label.title.onWeekBlock"},
        {isWithin(30LL * DateTime::DAY), "RootMyOrders.label.title.onMonthBlock"},
    };
    for (const auto &[applies, key] : periods) {
        if (applies) {
            return key;
        }
    }
    return "RootMyOrders.label.title.earlierBlock";
}

QString OrderHistory::date(const HistoryOrderObject &order, const QString &format)
{
    return DateTime::sqlTimeStampToDate(order.createTimeUTC).toLocalTime().toString(format);
}

QString OrderHistory::status(const HistoryOrderObject &order)
{
    // The plain name stands in when the status has no nameValue.
    return order.customStatus.nameValue.isEmpty() ? order.customStatus.name : order.customStatus.nameValue;
}

QString OrderHistory::dishIdOf(const HistoryOrderObject &order, const HistoryProductObject &product,
                               const PlaceData &place)
{
    // An order without a type already carries menu ids; for others the place translates the
    // external id.
    return order.orderType.isEmpty() ? product.productId : place.getInternalId(product.externalId);
}

bool OrderHistory::canRepeat(const HistoryOrderObject &order, const PlaceData &place)
{
    // The dish goes in as a plain line, so it must be one that the modifiers dialog would let go without a choice.
    const auto isOnTheMenu = [&](const HistoryProductObject &product) {
        const QString id = dishIdOf(order, product, place);
        return !id.isEmpty() && place.getItem(id) && !product.hasModifiers
            && ModifierChoice(place.getModifiersForItem(id)).allowsNoOption();
    };
    // The check for an empty order is needed because all_of is true for an empty list.
    return !order.items.isEmpty() && order.wentThrough(place.syncSystem())
        && std::ranges::all_of(order.items, isOnTheMenu);
}
