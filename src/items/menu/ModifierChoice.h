#pragma once

#include "models/Basket.h"
#include "models/Dialogs.h"

/// The options that the guest has picked for one dish, kept within the limits of their groups.
class ModifierChoice
{
public:
    /// What a tap on an option leaves to be done.
    struct Outcome {
        std::optional<SelectorObject> askForCount; ///< The bounds for the quantity selector.
        bool groupIsFull = false;
    };

    /// Every option starts at its own minimum.
    explicit ModifierChoice(const QList<ModifierGroupObject> &groups = {});

    /// A single option comes as a group with itself for its one child.
    const QList<ModifierGroupObject> &groups() const { return m_groups; }
    static bool isRadio(const ModifierGroupObject &group) { return group.maxAmount == 1; }
    /// The units that the group lacks before the dish can be added.
    static int shortfall(const ModifierGroupObject &group);
    /// Whether the dish can be added with no option at all: no group falls short, and none has an option that starts
    /// chosen, which the dish would go without.
    bool allowsNoOption() const;

    Outcome tap(int group, int row);
    /// The quantity selector's answer for the option tapped last; 0 changes nothing.
    void setSelectedCount(int count);

    /// Writes the counts into the dish's map, and their price into its `totalPrice`.
    ModifiersObject appliedTo(ModifiersObject dish) const;

private:
    QList<ModifierGroupObject> m_groups;
    std::optional<std::pair<int, int>> m_tapped; ///< Group and row.
};
