#pragma once

#include "support/FakePlatform.h"
#include "tools/Settings.h"
#include "tools/venue/PlaceData.h"
#include "tools/venue/VenueDocument.h"

/// The venue data store, filled from a JSON text in the order in which the start-up does it.
struct LoadedVenue {
    explicit LoadedVenue(const QByteArray &json = "{}") { load(json); }

    void load(const QByteArray &json)
    {
        const auto document = VenueDocument::parse(json);
        if (!document) {
            qFatal("Not a venue document: %s", json.constData());
        }
        place.setData(document);
        texts.setData(place.translates());
        place.fillData();
    }

    Settings settings{BuildSettings::ofThisBuild(), FakeDevice()};
    Translates texts;
    PlaceData place{settings, texts};
};
