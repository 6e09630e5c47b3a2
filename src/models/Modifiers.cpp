#include "models/Modifiers.h"

bool isSingleOption(const QString &modifierType)
{
    return modifierType.compare(u"simple", Qt::CaseInsensitive) == 0;
}

QJsonObject ModifierEntryObject::toJson() const
{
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
