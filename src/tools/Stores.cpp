/*
 * Members are built in the order of their declaration, so each store is handed references to ones
 * already constructed.
 */
#include "tools/Stores.h"

Stores::Stores(const BuildSettings &build, const Platform &platform)
    : clock(platform.clock)
    , settings(build, platform.device)
    , place(settings, translates)
    , basket(place)
    , user(place, basket)
    , files(platform.cacheFolder, settings, theme, platform.secrets, network)
    , device(settings, platform.device, files)
{
}
