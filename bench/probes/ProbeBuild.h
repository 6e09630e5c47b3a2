#pragma once

#include "Setting.h"
#include "tools/BuildSettings.h"

/// This build's settings, with the runner's server in the place of the venue's.
inline BuildSettings probeBuild()
{
    BuildSettings build = BuildSettings::ofThisBuild();
    build.probeUrl = qEnvironmentVariable(Setting::SERVER_VARIABLE) + '/';
    build.API_URL = build.probeUrl + "api/";
    return build;
}
