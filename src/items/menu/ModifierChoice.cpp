/*
 * Keeps the guest's picks for one dish as counts inside its own copy of the modifier groups. The
 * constructor brings limits into range and sets the starting counts, and `tap` then changes a
 * count or asks for a quantity, which `setSelectedCount` stores for the option tapped last.
 * `appliedTo` finally writes the counts and the price into a dish.
 */
#include "items/menu/ModifierChoice.h"

#include "tools/guest/Money.h"

#include <algorithm>
#include <numeric>

namespace {

/// A negative limit would take money off the bill, and a huge one overflow the sums.
int sane(int limit)
{
    return std::clamp(limit, 0, 9999);
}

int unitsIn(const ModifierGroupObject &group)
{
    // Units are summed, not options: two of one and one of another make 3.
    return std::accumulate(group.children.begin(), group.children.end(), 0,
                           [](int units, const ModifierOptionObject &option) { return units + option.count; });
}

bool isEntryOf(const ModifierEntryObject &entry, const ModifierGroupObject &group, const ModifierOptionObject &option)
{
    // The entry of a single option has an empty group id, although here the option sits in a group
    // bearing its own id.
    return entry.id == option.id && entry.groupId == (isSingleOption(group.modifierType) ? Id() : group.id);
}

} // namespace

ModifierChoice::ModifierChoice(const QList<ModifierGroupObject> &groups)
    : m_groups(groups)
{
    for (ModifierGroupObject &group : m_groups) {
        group.minAmount = sane(group.minAmount);
        group.maxAmount = sane(group.maxAmount);
        if (isSingleOption(group.modifierType)) {
            // Makes the minimum of a single option count, as `shortfall` ignores groups that are
            // not required.
            group.required = true;
            group.children = {{
                .id = group.id,
                .name = group.name,
                .price = group.price,
                .minAmount = group.minAmount,
                .maxAmount = group.maxAmount,
            }};
        }
        for (ModifierOptionObject &option : group.children) {
            option.minAmount = sane(option.minAmount);
            option.count = option.minAmount;
        }
    }
}

int ModifierChoice::shortfall(const ModifierGroupObject &group)
{
    return group.required ? std::max(group.minAmount - unitsIn(group), 0) : 0;
}

bool ModifierChoice::allowsNoOption() const
{
    return std::ranges::all_of(
        m_groups, [](const ModifierGroupObject &group) { return shortfall(group) == 0 && unitsIn(group) == 0; });
}

ModifierChoice::Outcome ModifierChoice::tap(int group, int row)
{
    // An unknown group reads as one without children, so this check covers both indexes before
    // they are used below.
    if (row < 0 || row >= m_groups.value(group).children.size()) {
        return {};
    }
    m_tapped = {group, row};
    ModifierGroupObject &box = m_groups[group];
    ModifierOptionObject &option = box.children[row];

    // Tapping a chosen radio option again leaves it chosen.
    if (isRadio(box)) {
        for (ModifierOptionObject &other : box.children) {
            other.count = &other == &option ? 1 : 0;
        }
        return {};
    }
    // A second tap clears an option, unless it has a minimum to keep; then the tap goes on to the
    // quantity.
    if (option.count > 0 && option.minAmount == 0) {
        option.count = 0;
        return {};
    }
    // The option's own units do not count against it: with a maximum of 5, 3 units elsewhere and 1
    // here, the room is 5 - (4 - 1) = 2.
    const int room = box.maxAmount - (unitsIn(box) - option.count);
    if (option.count == 0 && room <= 0) {
        return {.groupIsFull = true};
    }
    const int max = std::min(option.maxAmount, room);
    // With one unit as the most there is nothing to ask.
    if (max == 1) {
        option.count = 1;
        return {};
    }
    return {.askForCount = SelectorObject{.min = option.minAmount, .max = max}};
}

void ModifierChoice::setSelectedCount(int count)
{
    if (m_tapped && count > 0) {
        m_groups[m_tapped->first].children[m_tapped->second].count = count;
    }
}

ModifiersObject ModifierChoice::appliedTo(ModifiersObject dish) const
{
    // The sum runs over the map that the order carries, so what is charged is what is sent.
    ModifierMapObject map = dish.modifiers.value_or(ModifierMapObject());
    // Starts from the base price, not from an earlier total, and amounts restart at 0, so applying
    // twice charges once. A price of 30000 with two units at 5000 gives 40000. An option without
    // an entry in the map adds nothing.
    Money::Kopecks unitPrice = dish.price;
    for (ModifierEntryObject &entry : map) {
        entry.amount = 0;
        for (const ModifierGroupObject &group : m_groups) {
            for (const ModifierOptionObject &option : group.children) {
                if (isEntryOf(entry, group, option)) {
                    entry.amount += option.count;
                    unitPrice = Money::bounded(unitPrice + option.price * option.count);
                }
            }
        }
    }
    dish.modifiers = map;
    dish.totalPrice = unitPrice;
    return dish;
}
