#pragma once

#include "items/menu/DishOffer.h"
#include "tools/guest/Money.h"

class BasketData;
class MainEventDispatcher;
class PlaceData;
class Translates;
class User;
struct ElementObject;

/// How a dish's price and count are shown outside the basket, and what its buttons do.
class DishOffers : public QObject
{
    Q_OBJECT

public:
    DishOffers(MainEventDispatcher &dispatcher, const PlaceData &place, const Translates &translates,
               const BasketData &basket, const User &user);

    /// For a row of the menu: the dish's own price, times its count from two on, with its former price.
    DishOffer forRow(const ElementObject &dish) const;
    /// For a panel of the dish page: as a row, but variants do not make the dish a multiple one.
    DishOffer forPanel(const ElementObject &dish) const;
    /// For a recommendation card or a favourite: what the dish costs in the basket, or its first two variants' prices.
    DishOffer forCard(const ElementObject &dish) const;

    /// Adds the dish, by way of the modifiers dialog where it has modifiers.
    void add(const ElementObject &dish, int count = 1);
    void remove(const ElementObject &dish);
    void chooseVariant(const ElementObject &dish);
    /// The add button of a row, where any list of variants opens the variant chooser.
    void addFromRow(const ElementObject &dish);
    /// The add button of a card, where it takes two variants.
    void addFromCard(const ElementObject &dish);

Q_SIGNALS:
    /// Counts, prices or stars have changed: offers made before are out of date.
    void changed();

private:
    DishOffer describe(const ElementObject &dish, bool multiple) const;
    DishOffer withOwnPrice(const ElementObject &dish, bool multiple) const;
    QString withSign(Money::Kopecks price) const;
    QString priceFrom(Money::Kopecks price) const;

    MainEventDispatcher &m_dispatcher;
    const PlaceData &m_place;
    const Translates &m_translates;
    const BasketData &m_basket;
    const User &m_user;
};
