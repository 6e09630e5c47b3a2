#include "app/StartUp.h"

#include "app/Connectivity.h"
#include "app/PageStack.h"
#include "app/SavedState.h"
#include "app/requests/RequestCatalogue.h"
#include "app/requests/RequestRegistry.h"
#include "components/VisualManager.h"
#include "tools/Stores.h"
#include "views/Screens.h"

namespace {

constexpr auto GET_DATA = "GET_DATA";
constexpr auto THEME_DATA = "THEME_DATA";
constexpr auto PLACE_DATA = "PLACE_DATA";

// An archive may hold an older version than the server announces.
constexpr int MAX_FETCHES = 2;

} // namespace

StartUp::StartUp(Stores &stores, Screens &screens, SavedState &saved, PageStack &pages, RequestRegistry &registry,
                 RequestCatalogue &requests, const Connectivity &connectivity)
    : m_stores(stores)
    , m_screens(screens)
    , m_saved(saved)
    , m_pages(pages)
    , m_registry(registry)
    , m_requests(requests)
    , m_connectivity(connectivity)
    , m_dataLoader(stores.network)
{
    connect(&m_dataLoader, &DataLoader::loaderEvent, this, &StartUp::loaderHandler);
    connect(&saved, &SavedState::userLoaded, this, [this] {
        if (m_stage == Stage::AwaitingUser) {
            openPlace();
        }
    });
}

void StartUp::appComplete()
{
    if (isOver()) {
        return;
    }
    m_registry.forgetAllButHeld();
    m_fetches.clear();
    m_saved.getCurrentData();
    m_requests.getObject();
    showProgress(GET_DATA);
}

void StartUp::takeVersions(const DataVersionObject &versions)
{
    if (isOver()) {
        return;
    }
    m_stores.place.info = versions;
    m_stores.theme.info = {versions.ThemeVersion, versions.ThemeUrl};
    openPlace();
}

void StartUp::showFailure(const QString &state)
{
    // With both packages current, the start needs nothing more from the network.
    if (m_stage != Stage::AwaitingUser && !isOver()) {
        m_stage = Stage::Stopped;
        m_screens.RootIndicator.setFrameData({"RootIndicator.label.title." + state, GET_DATA});
    }
}

bool StartUp::placeIsWorking()
{
    if (!m_stores.place.workTimeTable()) {
        return true;
    }
    if (m_screens.RootPlace.timeIsEmpty()) {
        m_screens.RootPlace.addDutyTime();
    }
    return m_screens.RootPlace.isWorking();
}

void StartUp::openPlace()
{
    const Theme &theme = m_stores.theme;
    const PlaceData &place = m_stores.place;
    if (!m_fetching.isEmpty()) {
        showProgress(m_fetching);
    } else if (theme.version() < theme.info.ThemeVersion) {
        fetch(THEME_DATA, theme.info.ThemeUrl);
    } else if (place.version() < place.info.Version) {
        fetch(PLACE_DATA, place.info.UrlDownload);
    } else if (!m_stores.files.openVenue()) {
        showFailure("downloadError"); // Nothing is stored, and the server offers nothing.
    } else if (!m_saved.isUserLoaded()) {
        m_stage = Stage::AwaitingUser;
    } else {
        m_stage = Stage::Over;
        showHome();
        resumeAccount();
        Q_EMIT placeOpened();
    }
}

void StartUp::fetch(const QString &package, const QString &url)
{
    if (++m_fetches[package] > MAX_FETCHES) {
        showFailure("downloadError");
        return;
    }
    if (package == THEME_DATA) {
        m_stores.files.removeThemeCache();
    }
    m_fetching = package;
    showProgress(package);
    m_dataLoader.load(url);
}

void StartUp::loaderHandler(const DataLoaderEvent &event)
{
    if (event.failed()) {
        m_fetching.clear();
        showFailure(m_connectivity.status() == Connectivity::Status::Up ? "requestError" : "autoContinueAfterConnect");
    } else if (event.type == DataLoaderEvent::DATALOAD_STATUS_COMPLETE) {
        const QString name = std::exchange(m_fetching, {}) == THEME_DATA ? "THEME" : m_stores.settings.PLACE_ID;
        if (m_stores.files.save(name, event.data, true)) {
            m_saved.getCurrentData();
            openPlace();
        } else {
            showFailure("downloadError");
        }
    }
}

void StartUp::showHome()
{
    const PlaceData &place = m_stores.place;
    m_saved.checkImageVersion();
    m_saved.checkSavedAddress();
    m_stores.basket.clear();
    Q_EMIT packagesReady();

    PlaceFrame &home = m_screens.RootPlace;
    m_screens.showBgImage(!m_stores.files.getThemeImageFromStorage(m_stores.theme.images("bg")).isEmpty());
    home.addDutyTime();
    m_pages.showFrame(home, {.name = home.name(), .header = place.name()});
    home.setPage(0);
    VisualManager::hideElement(m_screens.RootIndicator);
}

void StartUp::resumeAccount()
{
    m_requests.resendFarewells();
    if (!m_stores.place.authEnabled()) {
        // Its pair is ended at the server like any other that the app lets go.
        m_requests.endSignIn(RequestCatalogue::Farewell::DeleteToken);
        m_saved.saveUser();
    } else if (!m_stores.user.authToken.isEmpty()) {
        m_requests.getAccountData();
    }
    m_requests.getDiscount();
}

void StartUp::showProgress(const QString &mUid)
{
    m_stage = Stage::Running;
    m_screens.RootIndicator.setFrameData({"RootIndicator.label.title.download", mUid});
}
