#pragma once

#include "models/Modifiers.h"

#include <optional>

/// What a screen hands over to add a dish to the basket or take one off.
struct BasketEntry {
    QString id;
    Kopecks price = 0; ///< Of one unit, without options.
    int count = 1;
    /// The options chosen in the modifiers dialog.
    std::optional<ModifierMapObject> modifiers;
    /// Names an existing line in place of `modifiers`.
    std::optional<QString> modifierKey;
    Kopecks totalPrice = 0; ///< Of one unit with its options; 0 means `price`.
};

/// The dish being configured in the modifiers dialog.
using ModifiersObject = BasketEntry;

struct BasketLineObject {
    QString id;
    int amount = 0;
    Kopecks price = 0; ///< Of one unit with its options.
    int position = 0;
    QString modifiers; ///< The modifier key.
};

/// One product of a new order.
struct OrderProductObject {
    Id id;
    int amount = 0;
    Kopecks price = 0;
    int position = 0;
    ModifierMapObject modifiers;
    QString name;

    static OrderProductObject fromJson(const QJsonObject &json);
    QJsonObject toJson() const;
};
