#pragma once

#include "components/Page.h"
#include "components/RecordModel.h"

class DishOffers;
class PlaceData;
class User;
struct ElementObject;

/// The favourite dishes of the signed-in guest, ready to be put in the basket.
class MyFavoritesFrame : public Page
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Frames belong to the application")
    Q_PROPERTY(RecordModel *rows READ rows CONSTANT)

public:
    MyFavoritesFrame(MainEventDispatcher &dispatcher, const PlaceData &place, const User &user, DishOffers &offers);

    RecordModel *rows() { return &m_rows; }
    /// The list starts at its top every time.
    void setFrameData(const PageObject &data) override;
    /// Takes the dishes from the guest's favourites.
    void updateFavorites();
    /// Brings counts and prices up to date.
    void update();

    Q_INVOKABLE void add(int row);
    Q_INVOKABLE void remove(int row);

private:
    const PlaceData &m_place;
    const User &m_user;
    DishOffers &m_offers;
    QList<const ElementObject *> m_dishes;
    RecordModel m_rows;
};
