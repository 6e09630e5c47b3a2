#include "models/Basket.h"

#include <QJsonArray>

QJsonObject OrderProductObject::toJson() const
{
    QJsonArray options;
    for (const ModifierEntryObject &option : modifiers) {
        options.append(option.toJson());
    }
    return {
        {"id", id.toJson()},    {"amount", amount},     {"price", price},
        {"position", position}, {"modifiers", options}, {"name", name},
    };
}
