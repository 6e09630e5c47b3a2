#pragma once

#include "app/BackKey.h"
#include "app/Connectivity.h"
#include "app/Navigator.h"
#include "app/PageStack.h"
#include "app/PaymentWatch.h"
#include "app/Prompts.h"
#include "app/PushNotifications.h"
#include "app/SavedState.h"
#include "app/StartUp.h"
#include "app/SystemLinks.h"
#include "app/WebViewRule.h"
#include "app/requests/RequestCatalogue.h"
#include "app/requests/RequestRegistry.h"
#include "tools/net/ApiClient.h"

struct Platform;

/// What the handlers of commands and answers work with besides the stores and the screens: one instance of each, in
/// the order in which they depend on each other.
struct Services {
    Services(Stores &stores, Screens &screens, MainEventDispatcher &dispatcher, const Platform &platform);

    MainEventDispatcher &dispatcher;
    SavedState saved;
    ApiClient apiClient;
    Connectivity connectivity;
    RequestRegistry registry;
    RequestCatalogue requests;
    Prompts prompts;
    PageStack pages;
    Navigator navigator;
    BackKey backKey;
    WebViewRule webViewRule;
    PaymentWatch paymentWatch;
    SystemLinks links;
    PushNotifications push;
    StartUp startUp;
};
