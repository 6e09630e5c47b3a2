#pragma once

#include <QJsonObject>
#include <QList>
#include <QStringList>

struct Account {
    /// The one guest whom the venue knows already: she has a name and a personal discount, and is no new user.
    static constexpr auto regularPhone = "9990000010";
    static constexpr auto regularName = "Анна";
    static constexpr int regularDiscount = 15;

    QString name;
    /// External ids of dishes.
    QStringList favorites;
    /// Each as the app sent it: `city`, `area`, `street`, `house`, `flat`, `floor`, `entrance`.
    QList<QJsonObject> addresses;
};
