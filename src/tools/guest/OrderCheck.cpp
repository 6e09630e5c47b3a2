/*
 * Takes a snapshot of the basket, the guest's entries and the cost, then names the first obstacle
 * to the order. `of` gathers the facts: an entry is missing when the form shows it, the venue
 * requires it and it is not filled. `verdict` reads nothing but that snapshot, so after a change
 * in the basket or the entries a new check has to be made.
 */
#include "tools/guest/OrderCheck.h"

#include "tools/DateTime.h"
#include "tools/guest/BasketData.h"
#include "tools/guest/User.h"
#include "tools/venue/PlaceData.h"

namespace {

using Entry = OrderCheck::Entry;

/// Whether a pick-up at this time of day is still among the times that may be chosen at `now`, which may reach past
/// midnight.
bool isToCome(const QString &time, const PlaceData &place, const QDateTime &now)
{
    const int seconds = DateTime::timeInSeconds(time);
    const auto window = place.timeForPick(now);
    // Reads through `window`, so it may be called only once the window is known to exist, as the
    // order of the tests below ensures.
    const auto within = [&window](int at) { return at >= window->startTime && at <= window->endTime; };
    // With a window from 82800 to 90000, "0:30" gives 1800 and falls outside, but a day later it
    // is 88200 and falls within.
    return seconds >= 0 && window && (within(seconds) || within(seconds + DateTime::DAY));
}

// The reference leads into `user` and must not outlive it.
const QString &textOf(Entry entry, const User &user)
{
    switch (entry) {
    case Entry::Name:
        return user.name;
    case Entry::City:
        return user.city.name;
    case Entry::Area:
        return user.region.name;
    case Entry::Street:
        return user.street.name;
    case Entry::House:
        return user.house;
    case Entry::Entrance:
        return user.entrance;
    case Entry::Floor:
        return user.floor;
    case Entry::Point:
        return user.deliveryPoint.name;
    case Entry::Time:
        break;
    }
    return user.deliveryTime;
}

/// A pick-up time counts only while it may still be chosen: one that has passed is as none.
bool isFilled(Entry entry, const User &user, const PlaceData &place, const QDateTime &now)
{
    return entry == Entry::Time ? isToCome(user.deliveryTime, place, now) : !textOf(entry, user).isEmpty();
}

/// Whether the form shows the entry for the way of delivery chosen.
bool isShown(Entry entry, const User &user, const PlaceData &place)
{
    switch (entry) {
    case Entry::Name:
        return true;
    case Entry::City:
        // With a single city there is nothing to choose, so its absence does not block the order.
        return user.byCourier() && place.cities().size() > 1;
    case Entry::Area:
        return user.byCourier() && place.asksForArea(user.city.id);
    case Entry::Street:
    case Entry::House:
        return user.byCourier();
    case Entry::Entrance:
        return user.byCourier() && place.enableEntrance();
    case Entry::Floor:
        return user.byCourier() && place.enableFloor();
    case Entry::Point:
    case Entry::Time:
        break;
    }
    // The point and the time belong to pick-up. While no way of delivery is chosen they are not
    // missing, and `verdict` can get as far as `NoDeliverySystem`.
    return user.deliverySystem > 0 && !user.byCourier();
}

// The venue can waive just these four address entries; the others are required whenever they are
// shown.
bool isRequired(Entry entry, const PlaceData &place)
{
    switch (entry) {
    case Entry::Street:
        return place.requiredStreet();
    case Entry::House:
        return place.requiredHouse();
    case Entry::Entrance:
        return place.requiredEntrance();
    case Entry::Floor:
        return place.requiredFloor();
    default:
        return true;
    }
}

} // namespace

OrderCheck OrderCheck::of(const BasketData &basket, const User &user, const PlaceData &place, const QDateTime &now)
{
    OrderCheck check{
        .units = basket.totalAmount(),
        .hasPhone = !user.phone.isEmpty(),
        .paySystem = user.paySystem,
        .deliverySystem = user.deliverySystem,
        .cost = user.orderCost(),
    };
    for (Entry entry : {Entry::Name, Entry::City, Entry::Area, Entry::Street, Entry::House, Entry::Entrance,
                        Entry::Floor, Entry::Point, Entry::Time}) {
        if (isShown(entry, user, place) && isRequired(entry, place) && !isFilled(entry, user, place, now)) {
            check.missing.append(entry);
        }
    }
    return check;
}

// The order of the tests decides which obstacle the guest hears of first when there are several.
OrderCheck::Verdict OrderCheck::verdict() const
{
    if (units == 0) {
        return Verdict::EmptyBasket;
    }
    if (!hasPhone) {
        return Verdict::NoPhone;
    }
    if (!missing.isEmpty()) {
        return Verdict::EmptyFields;
    }
    if (paySystem < 1) {
        return Verdict::NoPaySystem;
    }
    if (deliverySystem < 1) {
        return Verdict::NoDeliverySystem;
    }
    // The sum compared includes delivery. With a minimum of 100000 and goods of 70000, a delivery
    // price of 20000 gives 90000 and `BelowFreeDelivery`, while 30000 reaches the minimum and the
    // order may go.
    if (cost.isShort()) {
        return cost.deliveryPrice > 0 ? Verdict::BelowFreeDelivery : Verdict::BelowMinimum;
    }
    return Verdict::Send;
}
