/*
 * Declares a page that owns its DishPages and refills it whenever page data is set.
 */
#pragma once

#include "components/Page.h"
#include "items/menu/DishPages.h"

/// The page of a recommended dish, which recommends no further one.
class DetailedItemFrame : public Page
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Frames belong to the application")
    Q_PROPERTY(DishPages *pages READ pages CONSTANT)

public:
    DetailedItemFrame(MainEventDispatcher &dispatcher, const PlaceData &place, const Translates &translates, User &user,
                      DishOffers &offers);

    // The pointer stays the same for the page's whole life, which the CONSTANT property relies on.
    DishPages *pages() { return &m_pages; }
    void setFrameData(const PageObject &data) override;

private:
    const PlaceData &m_place;
    DishPages m_pages;
};
