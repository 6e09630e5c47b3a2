#pragma once

#include "models/SignIn.h"

#include <QJsonObject>
#include <QList>
#include <QString>

/// What is kept of the guest between runs. The four `auth` fields and the farewells are secrets and go to the encrypted
/// store.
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
    /// Sign-ins that have ended here, and whose tokens the server has yet to end: their number, session, code and
    /// token. Written as one text.
    QList<SignIn> farewells;

    static UserSaveObject fromJson(const QJsonObject &json);
    QJsonObject toJson() const;
};
