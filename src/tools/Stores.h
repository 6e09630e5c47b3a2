#pragma once

#include "interfaces/Platform.h"
#include "tools/Settings.h"
#include "tools/guest/BasketData.h"
#include "tools/guest/OrderData.h"
#include "tools/guest/User.h"
#include "tools/look/Theme.h"
#include "tools/storage/Device.h"
#include "tools/storage/FileManager.h"
#include "tools/venue/PlaceData.h"

#include <QNetworkAccessManager>

/// The one instance of each store, in the order in which they depend on each other.
struct Stores {
    Stores(const BuildSettings &build, const Platform &platform);

    const Clock &clock;
    Settings settings;
    Theme theme;
    Translates translates;
    PlaceData place;
    BasketData basket;
    OrderData order;
    User user;
    QNetworkAccessManager network;
    FileManager files;
    Device device;
};
