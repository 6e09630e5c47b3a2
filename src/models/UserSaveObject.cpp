/*
 * Writes the guest's record to JSON and reads it back. Both directions walk the same table of keys
 * and string members, so they cannot drift apart on a plain field. The farewells are a list and go
 * through their own pair of functions, outside the table.
 */
#include "models/UserSaveObject.h"

#include "models/Json.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace {

// Ties a JSON key to the string member it fills. The pointer to member belongs to no object until
// it is applied to one with .* or ->*.
struct Field {
    const char *key;
    QString UserSaveObject::*member;
};

// A string member without an entry here is neither saved nor restored. The keys are the stored
// names, so a value saved under a key that is later renamed would no longer be found.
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

// Leaves out the serial and the name. A serial tells sign-ins apart within one run only, so a
// farewell that is read back has serial 0.
QJsonArray farewellsJson(const QList<SignIn> &farewells)
{
    QJsonArray list;
    for (const SignIn &farewell : farewells) {
        list.append(QJsonObject{{"clientId", farewell.clientId},
                                {"session", farewell.session},
                                {"pin", farewell.pin},
                                {"token", farewell.token},
                                {"refreshToken", farewell.refreshToken}});
    }
    return list;
}

/// A list, or the text of one, as the encrypted store of earlier versions kept it; those had no refresh token.
QList<SignIn> farewellsOf(const QJsonValue &json)
{
    // Text that does not parse gives a null document, whose array is empty, so damaged text reads
    // as no farewells.
    const QJsonArray list =
        json.isArray() ? json.toArray() : QJsonDocument::fromJson(Json::text(json).toUtf8()).array();
    QList<SignIn> farewells;
    for (const QJsonValue entry : list) {
        const SignIn farewell{.clientId = Json::text(entry["clientId"]),
                              .session = Json::text(entry["session"]),
                              .pin = Json::text(entry["pin"]),
                              .token = Json::text(entry["token"]),
                              .refreshToken = Json::text(entry["refreshToken"])};
        // An entry without a token is dropped, so the list may come back shorter than it was
        // stored.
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
    saved.farewells = farewellsOf(json["farewells"]);
    return saved;
}

QJsonObject UserSaveObject::toJson() const
{
    QJsonObject json;
    for (const Field &field : FIELDS) {
        json[field.key] = this->*field.member;
    }
    json["farewells"] = farewellsJson(farewells);
    return json;
}
