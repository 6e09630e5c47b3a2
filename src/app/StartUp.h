#pragma once

#include "tools/net/DataLoader.h"

#include <QHash>

class Connectivity;
class PageStack;
class RequestCatalogue;
class RequestRegistry;
class SavedState;
class Screens;
struct DataVersionObject;
struct Stores;

/// The way from the start-up indicator to the home page: ask for the current versions, fetch the theme and then the
/// venue data where they are newer, and open the venue. That happens once; from then on nothing here has any effect.
class StartUp : public QObject
{
    Q_OBJECT

public:
    StartUp(Stores &stores, Screens &screens, SavedState &saved, PageStack &pages, RequestRegistry &registry,
            RequestCatalogue &requests, const Connectivity &connectivity);

    /// Runs the start from its beginning.
    void appComplete();
    void takeVersions(const DataVersionObject &versions);
    /// `state` ends the text key of the indicator's title, as "downloadError" does.
    void showFailure(const QString &state);

    /// Whether the start is on its way, rather than stopped by a failure or over.
    bool isRunning() const { return m_stage == Stage::Running || m_stage == Stage::AwaitingUser; }
    bool isOver() const { return m_stage == Stage::Over; }
    /// Whether the venue is within its opening hours.
    bool placeIsWorking();

Q_SIGNALS:
    /// The theme's files are in place, and the home page is about to show.
    void packagesReady();
    void placeOpened();

private:
    enum class Stage { Stopped, Running, AwaitingUser, Over };

    void openPlace();
    void fetch(const QString &package, const QString &url);
    void loaderHandler(const DataLoaderEvent &event);
    void showHome();
    void resumeAccount();
    void showProgress(const QString &mUid);

    Stores &m_stores;
    Screens &m_screens;
    SavedState &m_saved;
    PageStack &m_pages;
    RequestRegistry &m_registry;
    RequestCatalogue &m_requests;
    const Connectivity &m_connectivity;
    DataLoader m_dataLoader;
    Stage m_stage = Stage::Stopped;
    QString m_fetching; ///< The package being downloaded, if any.
    QHash<QString, int> m_fetches; ///< How often this start has fetched each package.
};
