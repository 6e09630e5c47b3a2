#pragma once

#include <QQmlEngine>
#include <QUrl>

/// A dish as a row, card or panel offers it for the basket.
struct DishOffer {
    Q_GADGET
    QML_VALUE_TYPE(dishOffer)
    Q_PROPERTY(QString dishId MEMBER dishId)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString description MEMBER description)
    Q_PROPERTY(QUrl picture MEMBER picture)
    Q_PROPERTY(QString price MEMBER price)
    Q_PROPERTY(QString oldPrice MEMBER oldPrice)
    Q_PROPERTY(int count MEMBER count)
    Q_PROPERTY(bool multiple MEMBER multiple)
    Q_PROPERTY(bool stepping READ isStepping)
    Q_PROPERTY(bool favorite MEMBER favorite)

public:
    /// Whether minus and plus stand in place of the add button.
    bool isStepping() const { return count > 0 && !multiple; }
    bool operator==(const DishOffer &) const = default;

    QString dishId;
    QString title;
    QString description;
    QUrl picture;
    QString price;
    QString oldPrice;
    int count = 0;
    bool multiple = false; ///< The dish comes in variants or with modifiers.
    bool favorite = false;
};
