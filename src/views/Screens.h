/*
 * Owns the screens of the app as plain members, so they are built and destroyed together with this
 * object. QML reaches them through constant properties: two lists, one of pages and one of
 * overlays, and three single frames that stand apart from both lists. C++ code can address a frame
 * directly, since the frame members are public. Two picture flags are read-only for QML and report
 * their changes through one shared signal.
 */
#pragma once

#include "items/menu/DishOffers.h"
#include "views/account/AuthFrame.h"
#include "views/account/MyAddresses.h"
#include "views/account/MyFavoritesFrame.h"
#include "views/account/MyOrderFrame.h"
#include "views/account/MyOrdersFrame.h"
#include "views/account/ReviewFrame.h"
#include "views/checkout/BasketFrame.h"
#include "views/checkout/OrderFrame.h"
#include "views/checkout/PayFrame.h"
#include "views/checkout/SearchFrame.h"
#include "views/home/GalleryFrame.h"
#include "views/home/NewsFrame.h"
#include "views/home/PlaceFrame.h"
#include "views/menu/DetailedItemFrame.h"
#include "views/menu/ItemFrame.h"
#include "views/menu/ItemsFrame.h"
#include "views/menu/ModifiersFrame.h"
#include "views/menu/SplitFrame.h"
#include "views/shell/AlertFrame.h"
#include "views/shell/AppFrame.h"
#include "views/shell/BusyFrame.h"
#include "views/shell/ButtonsMenuFrame.h"
#include "views/shell/Header.h"
#include "views/shell/IndicatorFrame.h"
#include "views/shell/Messenger.h"
#include "views/shell/NotifyFrame.h"
#include "views/shell/PopupFrame.h"
#include "views/shell/SelectorFrame.h"
#include "views/shell/SideMenu.h"
#include "views/shell/TimePickerFrame.h"

struct Stores;

/// Every screen of the app, one instance each. ScreensView.qml stacks their views.
class Screens : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The screens belong to the application")
    Q_PROPERTY(QVariantList pages READ pages CONSTANT)
    Q_PROPERTY(QVariantList overlays READ overlays CONSTANT)
    Q_PROPERTY(Frame *header READ header CONSTANT)
    Q_PROPERTY(Frame *side READ side CONSTANT)
    Q_PROPERTY(Frame *messenger READ messenger CONSTANT)
    Q_PROPERTY(bool bgImageShown READ isBgImageShown NOTIFY picturesChanged)
    Q_PROPERTY(bool alertImageShown READ isAlertImageShown NOTIFY picturesChanged)

public:
    // MyAddresses, BasketFrame and other frames keep references to the data they are built on, so
    // that data must outlive this object.
    Screens(MainEventDispatcher &dispatcher, Stores &stores);

    // Declared CONSTANT for QML, so a binding would not notice a list that changed later.
    QVariantList pages() const;
    /// From the bottom up.
    QVariantList overlays();

    /// The theme's background picture.
    bool isBgImageShown() const { return m_bgImageShown; }
    void showBgImage(bool shown);
    /// The arrow that points a new guest to the side menu.
    bool isAlertImageShown() const { return m_alertImageShown; }
    void showAlertImage(bool shown);

Q_SIGNALS:
    // Serves both flags: a change of either makes QML read the two again.
    void picturesChanged();

private:
    // Points at a member, so the pointer is good only while this object lives and must not be
    // deleted.
    Frame *header() { return &RootHeader; }
    Frame *side() { return &RootSide; }
    Frame *messenger() { return &RootMessenger; }

    Frame m_mainFrames;
    // Stands before the frames because members are built in order of declaration and destroyed in
    // reverse. MyFavoritesFrame connects to a DishOffers in its constructor, so the offers have to
    // exist by then and outlast the frame.
    DishOffers m_offers;
    bool m_bgImageShown = false;
    bool m_alertImageShown = false;

public:
    // Pages
    PlaceFrame RootPlace;
    ItemsFrame RootItems;
    ItemFrame RootItem;
    DetailedItemFrame RootDetailedItem;
    NewsFrame RootNews;
    BasketFrame RootBasket;
    OrderFrame RootOrder;
    SearchFrame RootSearch;
    MyOrdersFrame RootMyOrders;
    MyOrderFrame RootMyOrder;
    MyFavoritesFrame RootMyFavorites;
    MyAddresses RootMyAddresses;
    PayFrame RootPay;
    AppFrame RootApp;

    // Overlays
    GalleryFrame RootGallery;
    SplitFrame RootSplit;
    ModifiersFrame RootModifiers;
    SelectorFrame RootSelector;
    TimePickerFrame RootTimePicker;
    PopupFrame RootPopup;
    AuthFrame RootAuth;
    ButtonsMenuFrame RootButtonsMenu;
    AlertFrame RootAlert;
    BusyFrame RootBusy;
    IndicatorFrame RootIndicator;
    NotifyFrame RootNotify;
    ReviewFrame RootReview;

    // What surrounds them
    Header RootHeader;
    SideMenu RootSide;
    Messenger RootMessenger;
};
