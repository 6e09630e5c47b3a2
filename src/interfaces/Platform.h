#pragma once

#include "interfaces/Clock.h"
#include "interfaces/DeviceInfo.h"
#include "interfaces/PushService.h"
#include "interfaces/SecretStore.h"
#include "interfaces/UrlOpener.h"

/// All that the app asks of the platform it runs on.
struct Platform {
    const Clock &clock;
    const DeviceInfo &device;
    SecretStore &secrets;
    UrlOpener &opener;
    PushService &push;
    QString cacheFolder;
};
