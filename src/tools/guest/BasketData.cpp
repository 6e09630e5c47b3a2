/*
 * Keeps the basket as a list of lines, found by dish id and modifier key. `m_positions` maps that
 * key to the line's index and `m_modifiers` maps it to the options, so the three containers have
 * to change together. Units pass through `changeAmount`, which keeps the running totals in step,
 * and `changed` goes out once the state is whole again. A line that `removeElement` brings to 0
 * keeps its place until `dropEmptyLines` renumbers the list.
 */
#include "tools/guest/BasketData.h"

#include "tools/guest/Money.h"
#include "tools/venue/PlaceData.h"

#include <algorithm>

namespace {

// The order of the options counts too. Group "7", option "12" and amount 2 give "1:72:122;".
QString keyOf(const ModifierMapObject &options)
{
    // An id may hold any character, so its length marks its end.
    const auto framed = [](const QString &id) { return QString::number(id.size()) + ':' + id; };
    QString key;
    for (const ModifierEntryObject &option : options) {
        key += framed(option.groupId) + framed(option.id) + QString::number(option.amount) + ';';
    }
    return key;
}

// A key that the entry brings wins over its options. Options that are present but empty give an
// empty key, not `SIMPLE`.
QString modifierKeyOf(const BasketEntry &value)
{
    if (value.modifierKey) {
        return *value.modifierKey;
    }
    return value.modifiers ? keyOf(*value.modifiers) : BasketData::SIMPLE;
}

// An option at 0 counts as not chosen. The argument is a copy, so the options kept for the line
// stay as they are.
ModifierMapObject chosenOf(ModifierMapObject options)
{
    options.removeIf([](const ModifierEntryObject &option) { return option.amount <= 0; });
    return options;
}

} // namespace

BasketData::BasketData(const PlaceData &place)
    : m_place(place)
{
}

void BasketData::addElement(const BasketEntry &value)
{
    // With each line's price held to its bound, the units' bound keeps every sum of the basket inside 64 bits.
    const int units = std::min(std::max(value.count, 1), Json::MAX_COUNT - m_amount);
    // A count below 1 has been raised to 1, so 0 here means that the basket already holds
    // `Json::MAX_COUNT` units.
    if (units == 0) {
        return;
    }
    const LineKey key{value.id, modifierKeyOf(value)};
    if (!m_positions.contains(key)) {
        // A key alone does not tell the options: such a line would charge for them and not send them.
        if (!value.modifiers && key.second != SIMPLE) {
            return;
        }
        // The price is settled when the line is made: later units are charged at it, even if their
        // entry names another. A total of 0 falls back to the plain price.
        const Money::Kopecks unitPrice = Money::bounded(value.totalPrice != 0 ? value.totalPrice : value.price);
        // Until the append below, `length()` is the index that the new line will get.
        m_positions.insert(key, length());
        m_modifiers.insert(key, value.modifiers.value_or(ModifierMapObject()));
        m_lines.append({.id = value.id, .price = unitPrice, .position = length(), .modifiers = key.second});
    }
    changeAmount(m_lines[m_positions.value(key)], units);
    Q_EMIT changed();
}

void BasketData::removeElement(const BasketEntry &value)
{
    const BasketLineObject *line = item(value.id, modifierKeyOf(value));
    if (line && line->amount > 0) {
        changeAmount(m_lines[line->position], -1);
        Q_EMIT changed();
    }
}

// Adds to both totals what it adds to the line, so that they stay the sums over all lines: -2 on a
// line priced 15000 takes 30000 off `m_kopecks`.
void BasketData::changeAmount(BasketLineObject &line, int units)
{
    line.amount += units;
    m_amount += units;
    m_kopecks += line.price * units;
}

void BasketData::takeOut(const QList<OrderProductObject> &products)
{
    bool tookAny = false;
    for (const OrderProductObject &product : products) {
        // A product names its line only by the dish and the options chosen, which lines of two keys may share.
        const QString chosen = keyOf(chosenOf(product.modifiers));
        int units = product.amount;
        for (BasketLineObject &line : m_lines) {
            if (units > 0 && line.amount > 0 && product.id == line.id
                && keyOf(chosenOf(getModifiers(line))) == chosen) {
                // Three units ordered against lines of 2 and 4 empty the first and leave 3 in the
                // second.
                const int taken = std::min(units, line.amount);
                changeAmount(line, -taken);
                units -= taken;
                tookAny = true;
            }
        }
    }
    // `dropEmptyLines` has to stand first: after a true `tookAny` the `||` would skip it and leave
    // the emptied lines in place.
    if (dropEmptyLines() || tookAny) {
        Q_EMIT changed();
    }
}

void BasketData::removeZeroItems()
{
    if (dropEmptyLines()) {
        Q_EMIT changed();
    }
}

// Rebuilds the list and renumbers what stays: with amounts 2, 0 and 1, the third line moves from
// position 2 to 1, in the line as in `m_positions`.
bool BasketData::dropEmptyLines()
{
    QList<BasketLineObject> kept;
    for (BasketLineObject line : std::as_const(m_lines)) {
        const LineKey key{line.id, line.modifiers};
        if (line.amount == 0) {
            m_positions.remove(key);
            m_modifiers.remove(key);
        } else {
            line.position = static_cast<int>(kept.size());
            m_positions.insert(key, line.position);
            kept.append(line);
        }
    }
    // With nothing dropped, the positions written above equal the old ones, so the list can stay
    // untouched.
    if (kept.size() == m_lines.size()) {
        return false;
    }
    m_lines = kept;
    return true;
}

void BasketData::clear()
{
    m_lines.clear();
    m_positions.clear();
    m_modifiers.clear();
    m_amount = 0;
    m_kopecks = 0;
    Q_EMIT changed();
}

// Null for an unknown key. The pointer leads into `m_lines` and holds only until that list next
// changes.
const BasketLineObject *BasketData::item(const QString &id, const QString &modifierKey) const
{
    const int position = m_positions.value({id, modifierKey}, -1);
    return position < 0 ? nullptr : &m_lines[position];
}

int BasketData::amount(const QString &id) const
{
    int units = 0;
    for (const BasketLineObject &line : m_lines) {
        units += line.id == id ? line.amount : 0;
    }
    return units;
}

Money::Kopecks BasketData::totalPriceOf(const QString &id) const
{
    Money::Kopecks sum = 0;
    for (const BasketLineObject &line : m_lines) {
        sum += line.id == id ? line.price * line.amount : 0;
    }
    return sum;
}

ModifierMapObject BasketData::getModifiers(const BasketLineObject &line) const
{
    return m_modifiers.value({line.id, line.modifiers});
}

const QList<BasketLineObject> &BasketData::dataAsArray() const
{
    return m_lines;
}

// Lines at 0 count here, while they add nothing to `totalAmount`.
int BasketData::length() const
{
    return static_cast<int>(m_lines.size());
}

int BasketData::totalAmount() const
{
    return m_amount;
}

QList<OrderProductObject> BasketData::products() const
{
    QList<OrderProductObject> products;
    for (const BasketLineObject &line : m_lines) {
        // A line taken down to 0 waits on the basket page for the guest, who may add to it again; it is no product.
        if (line.amount == 0) {
            continue;
        }
        // A dish that the venue's data does not find still goes out, under the line's own id and
        // with an empty name. Positions count the lines at 0 as well, so they may have gaps.
        const ElementObject *dish = m_place.getItem(line.id);
        products.append({
            .id = dish ? dish->id : Id{line.id},
            .amount = line.amount,
            .price = line.price,
            .position = line.position,
            .modifiers = chosenOf(getModifiers(line)),
            .name = dish ? dish->name : QString(),
        });
    }
    return products;
}
