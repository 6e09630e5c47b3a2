#pragma once

#include "components/Page.h"
#include "items/menu/DishOffer.h"
#include "items/menu/MenuListing.h"
#include "items/menu/Recommendations.h"

/// The section list: the sub-sections or dishes of one section, at any depth of the menu.
class ItemsFrame : public Page
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Frames belong to the application")
    Q_PROPERTY(MenuListing *listing READ listing CONSTANT)
    Q_PROPERTY(int focused READ focused NOTIFY shown)
    /// The row that the recommendation card lies over; -1 while there is no card.
    Q_PROPERTY(int cardRow READ cardRow NOTIFY cardChanged)
    Q_PROPERTY(DishOffer cardOffer READ cardOffer NOTIFY cardChanged)
    Q_PROPERTY(QString cardHeading READ cardHeading NOTIFY cardChanged)

public:
    ItemsFrame(MainEventDispatcher &dispatcher, const PlaceData &place, const Translates &translates, User &user,
               DishOffers &offers);

    MenuListing *listing() { return &m_listing; }
    int focused() const { return frameData().focused; }
    int cardRow() const { return m_cardRow; }
    DishOffer cardOffer() const;
    QString cardHeading() const { return m_card.heading; }

    void setFrameData(const PageObject &data) override;
    /// Brings the counts, prices and stars of the rows and the card up to date.
    void updateAllItems();
    void updateFavorites() { m_listing.rows()->refresh(); }
    /// For a dish that has just been added: slides in the card of the dish that it recommends.
    void showRecommendedFor(const QString &dishId);

    Q_INVOKABLE void addRecommended();
    Q_INVOKABLE void removeRecommended();
    Q_INVOKABLE void openRecommended();
    Q_INVOKABLE void hideCard();

Q_SIGNALS:
    /// The list has been filled anew, and the row `focused` is to come into view.
    void shown();
    void cardChanged();
    void cardShown();

private:
    const PlaceData &m_place;
    DishOffers &m_offers;
    Recommendations m_recommendations;
    MenuListing m_listing;
    Recommendation m_card;
    int m_cardRow = -1;
};
