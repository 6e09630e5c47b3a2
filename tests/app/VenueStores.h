#pragma once

#include "support/FakePlatform.h"
#include "tools/Stores.h"
#include "tools/venue/VenueDocument.h"

#include <QTemporaryDir>

/// All stores, on a folder of their own, holding the venue of a JSON text.
struct VenueStores {
    explicit VenueStores(const QByteArray &json)
    {
        stores.translates.setData(stores.theme.translates());
        stores.place.setData(VenueDocument::parse(json));
        stores.translates.setData(stores.place.translates());
        stores.place.fillData();
    }

    QTemporaryDir folder;
    FakePlatform platform;
    Stores stores{BuildSettings::ofThisBuild(), platform.on(folder.path())};
};
