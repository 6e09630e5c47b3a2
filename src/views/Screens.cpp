#include "views/Screens.h"

#include "tools/Stores.h"

namespace {

QVariantList forQml(const QList<Frame *> &frames)
{
    QVariantList list;
    std::ranges::transform(frames, std::back_inserter(list), [](Frame *frame) { return QVariant::fromValue(frame); });
    return list;
}

} // namespace

Screens::Screens(MainEventDispatcher &dispatcher, Stores &stores)
    : m_mainFrames("MainFrames", dispatcher)
    , m_offers(dispatcher, stores.place, stores.translates, stores.basket, stores.user)
    , RootPlace(dispatcher, stores.place, stores.translates, stores.clock, stores.files, m_offers)
    , RootItems(dispatcher, stores.place, stores.translates, stores.user, m_offers)
    , RootItem(dispatcher, stores.place, stores.translates, stores.user, m_offers)
    , RootDetailedItem(dispatcher, stores.place, stores.translates, stores.user, m_offers)
    , RootNews(dispatcher, stores.place)
    , RootBasket(dispatcher, stores.place, stores.translates, stores.basket, stores.user)
    , RootOrder(dispatcher, stores.place, stores.translates, stores.basket, stores.user, stores.clock)
    , RootSearch(dispatcher, stores.translates)
    , RootMyOrders(dispatcher, stores.place, stores.clock, stores.user)
    , RootMyOrder(dispatcher, stores.place)
    , RootMyFavorites(dispatcher, stores.place, stores.user, m_offers)
    , RootMyAddresses(dispatcher, stores.translates, stores.user)
    , RootPay(dispatcher, stores.place, stores.translates)
    , RootApp(dispatcher)
    , RootGallery(dispatcher, stores.place)
    , RootSplit(dispatcher, stores.place, m_offers)
    , RootModifiers(dispatcher, stores.place, stores.translates)
    , RootSelector(dispatcher)
    , RootTimePicker(dispatcher, stores.clock)
    , RootPopup(dispatcher)
    , RootAuth(dispatcher, stores.user)
    , RootButtonsMenu(dispatcher)
    , RootAlert(dispatcher)
    , RootBusy(dispatcher)
    , RootIndicator(dispatcher, stores.settings)
    , RootNotify(dispatcher)
    , RootReview(dispatcher)
    , RootHeader(dispatcher, stores.theme, stores.place, stores.basket)
    , RootSide(dispatcher, stores.place, stores.user)
    , RootMessenger(dispatcher)
{
    const QList<Frame *> allPages{&RootPlace,       &RootItems,       &RootItem,   &RootDetailedItem, &RootNews,
                                  &RootBasket,      &RootOrder,       &RootSearch, &RootMyOrders,     &RootMyOrder,
                                  &RootMyFavorites, &RootMyAddresses, &RootPay,    &RootApp};
    for (Frame *page : allPages) {
        m_mainFrames.addChildFrame(*page);
    }
}

QVariantList Screens::pages() const
{
    return forQml(m_mainFrames.childrenFrames());
}

QVariantList Screens::overlays()
{
    // The wait box covers the screens from which the guest sends, and lies under every box that asks the guest
    // something, since those open from answers and from Back while it is up, and must take the guest's taps.
    return forQml({&RootGallery, &RootSplit, &RootModifiers, &RootSelector, &RootTimePicker, &RootAuth, &RootBusy,
                   &RootPopup, &RootButtonsMenu, &RootAlert, &RootIndicator, &RootNotify, &RootReview});
}

void Screens::showBgImage(bool shown)
{
    m_bgImageShown = shown;
    Q_EMIT picturesChanged();
}

void Screens::showAlertImage(bool shown)
{
    m_alertImageShown = shown;
    Q_EMIT picturesChanged();
}
