/*
 * Turns the guest's favourite ids into dishes of the current place and shows each as an offer. A
 * change of favourites rebuilds the dish list, while a change of offers only refreshes the rows
 * over the same dishes. Buttons pass a row back, which is looked up in that same list.
 */
#include "views/account/MyFavoritesFrame.h"

#include "items/menu/DishOffers.h"
#include "tools/guest/User.h"
#include "tools/venue/PlaceData.h"

MyFavoritesFrame::MyFavoritesFrame(MainEventDispatcher &dispatcher, const PlaceData &place, const User &user,
                                   DishOffers &offers)
    : Page("RootMyFavorites", dispatcher)
    , m_place(place)
    , m_user(user)
    , m_offers(offers)
    , m_rows([this](int row) { return m_dishes.value(row) ? m_offers.forCard(*m_dishes[row]) : DishOffer(); })
{
    connect(&user, &User::favoritesChanged, this, &MyFavoritesFrame::updateFavorites);
    connect(&offers, &DishOffers::changed, this, &MyFavoritesFrame::update);
}

void MyFavoritesFrame::setFrameData(const PageObject &data)
{
    Page::setFrameData(data);
    m_rows.reset(m_dishes.size());
}

void MyFavoritesFrame::updateFavorites()
{
    m_dishes.clear();
    // An id that the place does not know is skipped, so a row number counts within m_dishes and
    // not within the guest's favourites.
    for (const QString &id : m_user.myFavorites()) {
        if (const ElementObject *dish = m_place.getFavoriteItem(id)) {
            m_dishes.append(dish);
        }
    }
    update();
}

void MyFavoritesFrame::update()
{
    m_rows.refresh(m_dishes.size());
}

void MyFavoritesFrame::add(int row)
{
    // value() gives null for a row out of range, and the press is then ignored.
    if (const ElementObject *dish = m_dishes.value(row)) {
        m_offers.addFromCard(*dish);
    }
}

void MyFavoritesFrame::remove(int row)
{
    if (const ElementObject *dish = m_dishes.value(row)) {
        m_offers.remove(*dish);
    }
}
