#pragma once

#include "components/Page.h"
#include "items/menu/DishPages.h"

/// The dish screen: the dishes of one section side by side, opened at the dish of its record.
class ItemFrame : public Page
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Frames belong to the application")
    Q_PROPERTY(DishPages *pages READ pages CONSTANT)

public:
    ItemFrame(MainEventDispatcher &dispatcher, const PlaceData &place, const Translates &translates, User &user,
              DishOffers &offers);

    DishPages *pages() { return &m_pages; }
    void updateItem() { m_pages.check(); }
    void updateFavorites() { m_pages.checkFavorites(); }

private:
    void frameShow() override;
    void reportSliding(int position, const QString &dishId);

    const PlaceData &m_place;
    DishPages m_pages;
};
