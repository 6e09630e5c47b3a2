#pragma once

#include "items/menu/DishOffer.h"

/// All that the page of one dish shows. An empty text hides its line.
struct DishDetails {
    Q_GADGET
    QML_VALUE_TYPE(dishDetails)
    Q_PROPERTY(DishOffer offer MEMBER offer)
    Q_PROPERTY(QString variant MEMBER variant)
    Q_PROPERTY(DishOffer secondOffer MEMBER secondOffer)
    Q_PROPERTY(QString secondVariant MEMBER secondVariant)
    Q_PROPERTY(QString description MEMBER description)
    Q_PROPERTY(QUrl fullPicture MEMBER fullPicture)
    Q_PROPERTY(QString weight MEMBER weight)
    Q_PROPERTY(QString proteins MEMBER proteins)
    Q_PROPERTY(QString fats MEMBER fats)
    Q_PROPERTY(QString carbs MEMBER carbs)
    Q_PROPERTY(QString calories MEMBER calories)
    Q_PROPERTY(bool starShown MEMBER starShown)
    Q_PROPERTY(bool starActive MEMBER starActive)
    Q_PROPERTY(QString recommendedBy MEMBER recommendedBy)
    Q_PROPERTY(QString recommendedHeading MEMBER recommendedHeading)
    Q_PROPERTY(DishOffer recommended MEMBER recommended)

public:
    DishOffer offer;
    QString variant; ///< The name on the dish's own add panel.
    DishOffer secondOffer; ///< Names no dish where the page has one add panel.
    QString secondVariant;
    QString description;
    QUrl fullPicture;
    QString weight;
    QString proteins;
    QString fats;
    QString carbs;
    QString calories;
    bool starShown = false;
    bool starActive = false;
    QString recommendedBy; ///< The dish whose adding brought the card up; empty without a card.
    QString recommendedHeading;
    DishOffer recommended;
};
