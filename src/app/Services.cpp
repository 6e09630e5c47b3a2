#include "app/Services.h"

#include "tools/Stores.h"
#include "views/Screens.h"

Services::Services(Stores &stores, Screens &screens, MainEventDispatcher &dispatcher, const Platform &platform)
    : dispatcher(dispatcher)
    , saved(stores)
    , apiClient(stores.network, stores.settings.API_URL, stores.settings.probeUrl)
    , connectivity(apiClient)
    , registry(stores, apiClient)
    , requests(stores, registry, screens.RootBusy)
    , prompts(screens, stores.translates)
    , pages(screens.RootHeader)
    , navigator(pages, screens, stores.basket, saved)
    , backKey(screens, dispatcher, prompts)
    , webViewRule(screens)
    , paymentWatch(registry, screens.RootPay)
    , links(stores, platform.opener)
    , push(platform.push, stores, screens, saved, registry, requests)
    , startUp(stores, screens, saved, pages, registry, requests, connectivity)
{
}
