#pragma once

#include <QJsonObject>
#include <QString>

/// What is kept of the guest between runs. The four `auth` fields are secrets and go to the encrypted store.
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

    static UserSaveObject fromJson(const QJsonObject &json);
    QJsonObject toJson() const;
};
