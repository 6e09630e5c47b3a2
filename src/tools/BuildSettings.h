#pragma once

#include <QString>

/// The values that are fixed for one build; see cmake/BuildSettings.cmake.
struct BuildSettings {
    QString PLACE_ID;
    QString API_URL;
    QString GCM_SENDER_ID;
    QString probeUrl;
    QString mapHost;
    QString appId;
    QString appVersion;
    QString noCardPlaceId;
    QString noCardTown;

    static BuildSettings ofThisBuild();
};
