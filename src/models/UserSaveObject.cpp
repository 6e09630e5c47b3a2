#include "models/UserSaveObject.h"

#include "models/Json.h"

namespace {

struct Field {
    const char *key;
    QString UserSaveObject::*member;
};

constexpr Field FIELDS[] = {
    {"clientName", &UserSaveObject::clientName},
    {"clientId", &UserSaveObject::clientId},
    {"phone", &UserSaveObject::phone},
    {"name", &UserSaveObject::name},
    {"pushToken", &UserSaveObject::pushToken},
    {"authPin", &UserSaveObject::authPin},
    {"discontCard", &UserSaveObject::discontCard},
    {"authSession", &UserSaveObject::authSession},
    {"authToken", &UserSaveObject::authToken},
    {"authRefreshToken", &UserSaveObject::authRefreshToken},
};

} // namespace

UserSaveObject UserSaveObject::fromJson(const QJsonObject &json)
{
    UserSaveObject saved;
    for (const Field &field : FIELDS) {
        saved.*field.member = Json::text(json[field.key]);
    }
    return saved;
}

QJsonObject UserSaveObject::toJson() const
{
    QJsonObject json;
    for (const Field &field : FIELDS) {
        json[field.key] = this->*field.member;
    }
    return json;
}
