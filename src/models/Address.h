#pragma once

#include "models/Id.h"
#include "models/Json.h"

#include <QJsonObject>

/// `orderPrice` is the sum from which delivery is free: 0 when not given, -1 for the text "null".
struct CityObject {
    Id id;
    QString name;
    Kopecks orderPrice = 0;
    Kopecks deliveryPrice = 0;

    static CityObject fromJson(const QJsonObject &json);
    QJsonObject toJson() const;
};

/// A delivery area; its prices, read as a city's, go before those of its city.
struct AreaObject {
    Id id;
    Id cityId;
    QString name;
    Kopecks orderPrice = 0;
    Kopecks deliveryPrice = 0;

    static AreaObject fromJson(const QJsonObject &json);
    QJsonObject toJson() const;
};

/// A street that the guest typed has no id.
struct StreetObject {
    Id id;
    Id cityId;
    QString name;

    static StreetObject fromJson(const QJsonObject &json);
    QJsonObject toJson() const;
};

/// The delivery address, as address.json keeps it.
struct DeliveryAddressObject {
    CityObject city;
    AreaObject region;
    StreetObject street;
    QString house;
    QString flat;
    QString floor;
    QString entrance;

    static DeliveryAddressObject fromJson(const QJsonObject &json);
    QJsonObject toJson() const;
};

/// An address saved in the guest's account: names, not ids.
struct AccountAddressObject {
    /// As the server gave it, since that is how it is named for deleting.
    QJsonObject addressValue;

    static AccountAddressObject fromJson(const QJsonObject &json);

    /// "city", "area", "street", "house", "flat", "floor" or "entrance".
    QString part(const QString &key) const;
};

/// A saved address with its place in the guest's list.
struct AddressRowObject {
    int pos = 0;
    AccountAddressObject item;
};
