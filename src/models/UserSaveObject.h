#pragma once

#include "models/SignIn.h"

#include <QJsonObject>
#include <QList>
#include <QString>

/// What is kept of the guest between runs. The four `auth` fields and the farewells are secrets and go to the encrypted
/// store, with the number and the name of the sign-in that they belong to.
struct UserSaveObject {
    QString clientName;
    QString clientId; ///< The signed-in phone number: ten digits without the country prefix.
    QString phone;
    QString name;
    QString pushToken;
    QString authPin;
    QString discontCard;
    QString authSession;
    QString authToken;
    QString authRefreshToken;
    /// Sign-ins that have ended here, and whose token pairs the server has yet to end: their number, session, code,
    /// token and refresh token.
    QList<SignIn> farewells;

    static UserSaveObject fromJson(const QJsonObject &json);
    QJsonObject toJson() const;
};
