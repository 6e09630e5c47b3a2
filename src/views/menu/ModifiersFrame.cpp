/*
 * Runs the dialog in which the guest picks a dish's options. m_choice holds what is picked, m_dish
 * the dish with its price and count, and m_boxes the records that boxAt builds, one for an option
 * group. Opening the dialog, a tap and the selector's answer change the choice and then go through
 * recalculate, which works it into the dish and refreshes the view. confirm dispatches the dish
 * once no group is short of options; until then it marks the short groups in m_markedBoxes.
 */
#include "views/menu/ModifiersFrame.h"

#include "tools/guest/Money.h"
#include "tools/venue/PlaceData.h"

ModifiersFrame::ModifiersFrame(MainEventDispatcher &dispatcher, const PlaceData &place, const Translates &translates)
    : Frame("RootModifiers", dispatcher)
    , m_place(place)
    , m_translates(translates)
    , m_boxes([this](int index) { return boxAt(index); })
{
}

void ModifiersFrame::setFrameData(const ModifiersObject &data)
{
    // The new choice has to be in place first: the reset below takes its number of groups, and
    // recalculate applies it to the dish.
    m_choice = ModifierChoice(m_place.getModifiersForItem(data.id));
    // A count of 0 becomes 1, while 3 stays 3, so the dialog opens with at least one portion.
    m_dish = {
        .id = data.id,
        .price = data.price,
        .count = std::max(data.count, 1),
        .modifiers = m_place.modifiersAsList(data.id),
    };
    // The marks are box indexes; kept from an earlier dish, they would flag unrelated groups of
    // this one.
    m_markedBoxes.clear();
    m_boxes.reset(m_choice.groups().size());
    recalculate();
    setVisible(true);
}

void ModifiersFrame::setSelectedCount(int count)
{
    m_choice.setSelectedCount(count);
    recalculate();
}

QString ModifiersFrame::price() const
{
    return priceOf(m_dish.totalPrice, m_dish.count);
}

void ModifiersFrame::tap(int box, int row)
{
    const ModifierChoice::Outcome outcome = m_choice.tap(box, row);
    // The tap lifts the error mark even if the group is still short; the next confirm sets it
    // again.
    m_markedBoxes.remove(box);
    recalculate();
    // A request for a count comes before the message about a full group, so one tap dispatches at
    // most one of them.
    if (outcome.askForCount) {
        dispatch("ROOT_MODIFIERS", "SHOW_SELECTOR", *outcome.askForCount);
    } else if (outcome.groupIsFull) {
        dispatch("ROOT_MODIFIERS", "SHOW_MESSAGE", QString("RootMessenger.text.maxModifiersLimit"));
    }
}

void ModifiersFrame::plus()
{
    // The boxes do not depend on the number of portions, so the signal is enough and no refresh is
    // needed.
    ++m_dish.count;
    Q_EMIT changed();
}

void ModifiersFrame::minus()
{
    m_dish.count = std::max(m_dish.count - 1, 1);
    Q_EMIT changed();
}

void ModifiersFrame::confirm()
{
    const ModifierGroupObject *lastShort = nullptr;
    // The loop does not stop at the first short group: with groups 0 and 2 short, both get marked
    // and the message names group 2.
    for (int box = 0; box < m_boxes.count(); ++box) {
        if (const ModifierGroupObject &group = m_choice.groups()[box]; ModifierChoice::shortfall(group) > 0) {
            m_markedBoxes.insert(box);
            lastShort = &group;
        }
    }
    if (lastShort) {
        m_boxes.refresh();
        reportShortfall(*lastShort);
    } else {
        dispatch("ROOT_MODIFIERS", "ADD_WITH_MODIFIER", m_dish);
        close();
    }
}

void ModifiersFrame::close()
{
    setVisible(false);
}

OptionGroup ModifiersFrame::boxAt(int index) const
{
    const ModifierGroupObject group = m_choice.groups().value(index);
    OptionGroup box{
        .groupId = group.id,
        .title = m_translates.hashToText(group.name),
        .radio = ModifierChoice::isRadio(group),
        .error = m_markedBoxes.contains(index),
    };
    // The price shown covers the units taken: 5000 kopecks at count 2 gives 10000, at count 0 the
    // 5000 of a single unit, and a free option gets an empty text.
    for (const ModifierOptionObject &option : group.children) {
        box.rows.append(QVariant::fromValue(OptionRow{
            .optionId = option.id,
            .title = m_translates.textOrSelf(option.name),
            .price = option.price != 0 ? priceOf(option.price, std::max(option.count, 1)) : QString(),
            .count = option.count,
        }));
    }
    return box;
}

QString ModifiersFrame::priceOf(Money::Kopecks unitPrice, int units) const
{
    return Money::priceWithSign(unitPrice * units, m_place.currency());
}

void ModifiersFrame::recalculate()
{
    // The dish comes first, because the view reads price again on the signal below.
    m_dish = m_choice.appliedTo(m_dish);
    m_boxes.refresh();
    Q_EMIT changed();
}

void ModifiersFrame::reportShortfall(const ModifierGroupObject &group)
{
    const QString text = m_translates.hashToText("RootMessenger.text.fillModifiers");
    if (Translates::holds(text, {"MODIFIER_NAME", "COUNT"})) {
        dispatch("ROOT_MODIFIERS", "SHOW_MESSAGE",
                 Translates::fill(text,
                                  {{"MODIFIER_NAME", m_translates.hashToText(group.name)},
                                   {"COUNT", QString::number(ModifierChoice::shortfall(group))}}));
    }
}
