#include "models/UserSaveObject.h"

#include "models/Json.h"

#include <QJsonDocument>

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

QString farewellsText(const QList<SignIn> &farewells)
{
    QJsonArray list;
    for (const SignIn &farewell : farewells) {
        list.append(QJsonObject{{"clientId", farewell.clientId},
                                {"session", farewell.session},
                                {"pin", farewell.pin},
                                {"token", farewell.token}});
    }
    // Empty when there are none, which deletes the secret.
    return list.isEmpty() ? QString() : QString::fromUtf8(QJsonDocument(list).toJson(QJsonDocument::Compact));
}

QList<SignIn> farewellsOf(const QString &text)
{
    QList<SignIn> farewells;
    for (const QJsonValue entry : QJsonDocument::fromJson(text.toUtf8()).array()) {
        const SignIn farewell{.clientId = Json::text(entry["clientId"]),
                              .session = Json::text(entry["session"]),
                              .pin = Json::text(entry["pin"]),
                              .token = Json::text(entry["token"])};
        if (!farewell.token.isEmpty()) {
            farewells.append(farewell);
        }
    }
    return farewells;
}

} // namespace

UserSaveObject UserSaveObject::fromJson(const QJsonObject &json)
{
    UserSaveObject saved;
    for (const Field &field : FIELDS) {
        saved.*field.member = Json::text(json[field.key]);
    }
    saved.farewells = farewellsOf(Json::text(json["farewells"]));
    return saved;
}

QJsonObject UserSaveObject::toJson() const
{
    QJsonObject json;
    for (const Field &field : FIELDS) {
        json[field.key] = this->*field.member;
    }
    json["farewells"] = farewellsText(farewells);
    return json;
}
