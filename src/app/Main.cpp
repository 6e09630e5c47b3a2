#include "app/Main.h"

Main::Main(const BuildSettings &build, const Platform &platform)
    : m_stores(build, platform)
    , m_look(m_stores.theme, m_stores.translates, m_stores.files)
    , m_screens(m_dispatcher, m_stores)
    , m_services(m_stores, m_screens, m_dispatcher, platform)
    , m_handlers{.context = {m_stores, m_screens, m_services}}
{
    m_stores.files.prepareVenue(); // While the window is being built.

    // The built-in texts go in first, so that they lie under those of any theme that is read later.
    m_services.saved.addVocabularies();

    m_handlers.commands.on("ROOT_INDICATOR", "QUIT", [this] { Q_EMIT quitRequested(); });
    connect(&m_dispatcher, &MainEventDispatcher::command, this,
            [this](const MainEvent &event) { m_handlers.commands.globalHandler(event); });
    connect(&m_services.apiClient, &ApiClient::apiEvent, this,
            [this](const ApiClientEvent &event) { m_handlers.answers.apiHandler(event); });
    // After the handlers, so that it sees what they have done.
    connect(&m_dispatcher, &MainEventDispatcher::command, this, [this] { m_services.paymentWatch.update(); });
    connect(&m_services.apiClient, &ApiClient::apiEvent, this, [this] { m_services.paymentWatch.update(); });

    connect(&m_services.saved, &SavedState::userLoaded, &m_services.push, &PushNotifications::pushSubscribe);
    connect(&m_services.startUp, &StartUp::packagesReady, &m_look, &Look::updateTheme);
    connect(&m_services.startUp, &StartUp::placeOpened, &m_services.push, &PushNotifications::releaseHeldMessages);
}

void Main::start()
{
    m_services.connectivity.checkInternetStatus();
    m_services.startUp.appComplete();
    m_services.saved.loadUser();
}

void Main::onSizer(const QSizeF &area)
{
    Settings &settings = m_stores.settings;
    settings.screenWidth = area.width();
    settings.screenHeight = area.height() - settings.statusBarHeight();
    m_look.setScreen({0, settings.statusBarHeight(), settings.screenWidth, settings.screenHeight});
}

bool Main::mobileKeyDownHandler()
{
    return m_services.backKey.mobileKeyDownHandler();
}

void Main::onActivateEvent()
{
    m_services.push.onActivate();
    if (m_services.startUp.isOver()) {
        m_services.startUp.placeIsWorking(); // Brings the home page's open or closed sign up to date.
    }
    m_services.connectivity.checkInternetStatus();
}

void Main::onDeactivateEvent()
{
    m_services.push.onDeactivate();
}

void Main::onNetworkChange()
{
    m_services.connectivity.checkInternetStatus();
}
