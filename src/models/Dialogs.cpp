/*
 * Reads a push message from JSON; imgUrl stays empty unless it is an http or https address.
 */
#include "models/Dialogs.h"

#include "models/Json.h"

NotifyObject NotifyObject::fromJson(const QJsonObject &json)
{
    return {
        .title = Json::text(json["title"]),
        .text = Json::text(json["text"]),
        .btnTitle = Json::text(json["btnTitle"]),
        .imgUrl = Json::webAddress(json["imgUrl"]),
    };
}
