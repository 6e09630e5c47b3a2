/*
 * Turns a dish's chosen options into JSON and back, and tells a single option from a group by its
 * type, whatever the letter case.
 */
#include "models/Modifiers.h"

#include "models/Json.h"

bool isSingleOption(const QString &modifierType)
{
    return modifierType.compare(u"simple", Qt::CaseInsensitive) == 0;
}

ModifierEntryObject ModifierEntryObject::fromJson(const QJsonObject &json)
{
    return {
        .id = Id::fromJson(json["id"]),
        .amount = Json::count(json["amount"]),
        .externalId = Id::fromJson(json["externalId"]),
        .name = Json::text(json["name"]),
        .groupId = Id::fromJson(json["groupId"]),
        .externalGroupId = Id::fromJson(json["externalGroupId"]),
        .groupName = Json::text(json["groupName"]),
    };
}

QJsonObject ModifierEntryObject::toJson() const
{
    // The id, amount and name are written even when empty or 0. The other keys depend on their
    // ids: the group's name goes out only together with a group id, so a single option carries no
    // group keys.
    QJsonObject json{{"id", id.toJson()}, {"amount", amount}, {"name", name}};
    if (!externalId.isEmpty()) {
        json["externalId"] = externalId.toJson();
    }
    if (!groupId.isEmpty()) {
        json["groupId"] = groupId.toJson();
        json["groupName"] = groupName;
    }
    if (!externalGroupId.isEmpty()) {
        json["externalGroupId"] = externalGroupId.toJson();
    }
    return json;
}
