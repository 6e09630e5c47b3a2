/*
 * Builds orders from their index alone, without chance, so the same menu, time and count give the
 * same history. The index sets an order's age, status and dishes, and invent() then adds up the
 * price from the finished lines. Dishes are first split by whether they have options, because the
 * two kinds go into different lines.
 */
#include "server/services/PastOrders.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

constexpr qint64 minute = 60;
constexpr qint64 hour = 60 * minute;
constexpr qint64 day = 24 * hour;

qint64 ageInSeconds(int index)
{
    constexpr std::array recent{10 * minute, 40 * minute, 2 * hour, day, 2 * day, 4 * day, 6 * day};
    const int older = index - int(recent.size());
    // Index 7 is 9 days old, index 8 is 14 days and 1 hour, index 11 is 29 days and 0 hours. The
    // hours vary the time of day but never outweigh the 5 days between orders, so age grows with
    // the index.
    return older < 0 ? recent.at(index) : (9 + 5LL * older) * day + (older % 4) * hour;
}

Order::Status statusOf(int index)
{
    constexpr std::array recent{Order::Status::Preparing, Order::Status::InDelivery};
    if (index < int(recent.size())) {
        return recent.at(index);
    }
    // Cancels indexes 5, 12, 19 and so on.
    return index % 7 == 5 ? Order::Status::Cancelled : Order::Status::Delivered;
}

QList<OrderLine> linesOf(int index, const Menu &menu, const QList<Dish> &plain, const QList<Dish> &withOptions)
{
    QList<OrderLine> lines;
    const qsizetype lineCount = std::min<qsizetype>(2 + index % 3, plain.size());
    for (qsizetype i = 0; i < lineCount; ++i) {
        // Spread over the menu, so that an order is not three soups.
        const qsizetype position = 3LL * index + i * plain.size() / lineCount;
        // With 12 plain dishes, index 1 has 3 lines at positions 3, 7 and 11, and the last is
        // ordered twice. The remainder wraps larger indexes round the menu. With no plain dishes
        // the loop does not run, so nothing is divided by zero.
        lines.append({.dish = plain[position % plain.size()], .amount = (index + i) % 3 == 0 ? 2 : 1});
    }
    if (index % 4 == 1 && !withOptions.isEmpty()) {
        // Ordered before the dish had options, which may or may not ask for a choice now.
        lines.append({.dish = withOptions[index / 4 % withOptions.size()]});
    }
    if (index % 4 == 2 && !withOptions.isEmpty()) {
        Dish dish = withOptions[index / 4 % withOptions.size()];
        const Dish option = menu.dish(dish.firstOptionId);
        // invent() adds up dish prices only, so the option's price has to be within the dish's.
        dish.price += option.price;
        lines.append({.dish = dish, .modifiers = {{.dish = option}}});
    }
    if (index % 5 == 3) {
        // Comes after all lines are added, so dishes with options get cheaper too: 355 becomes
        // 319.
        for (OrderLine &line : lines) {
            line.dish.price = std::floor(line.dish.price * 0.9);
        }
    }
    return lines;
}

} // namespace

QList<Order> PastOrders::invent(const Menu &menu, const QDateTime &now, int count)
{
    QList<Dish> plain;
    QList<Dish> withOptions;
    const QList<Dish> dishes = menu.dishes();
    for (const Dish &dish : dishes) {
        (dish.firstOptionId.isEmpty() ? plain : withOptions).append(dish);
    }

    QList<Order> orders;
    for (int index = 0; index < count; ++index) {
        Order order{.created = now.addSecs(-ageInSeconds(index)),
                    .status = statusOf(index),
                    .lines = linesOf(index, menu, plain, withOptions),
                    .currencySign = menu.currencySign(),
                    .syncSystem = menu.syncSystem()};
        for (const OrderLine &line : std::as_const(order.lines)) {
            order.price += line.dish.price * line.amount;
        }
        order.priceBeforeDiscount = order.sumToPay = order.price;
        orders.append(order);
    }
    return orders;
}
