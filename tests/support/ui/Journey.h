#pragma once

#include "app/AppWindow.h"
#include "app/Main.h"
#include "server/DemoServer.h"
#include "support/FakePlatform.h"
#include "support/ui/Driver.h"

#include <QTemporaryDir>
#include <QTest>

/// The whole app in its real window, on a folder of its own, against a demo server of its own.
/// Any warning fails the test, and so does any request that breaks the protocol.
///
/// For looking at the screens: VENUE_SCREENSHOTS=<folder>, VENUE_SIZE=1080x2400, VENUE_THEME=builtin.
class Journey : public Driver
{
public:
    Journey();
    ~Journey();

    /// Opens the window and lets the start-up begin.
    void launch();
    /// Launches and waits for the home page.
    void start(Caller caller = {});
    /// Ends the app; the folder, the platform and the server stay for the next launch.
    void quit();

    Main &app() { return *m_app; }
    Stores &stores() { return m_app->stores(); }
    Screens &screens() { return m_app->screens(); }
    /// The text of a key in the running app.
    QString textOf(const QString &key) { return stores().translates.hashToText(key); }
    QString cacheFolder() const { return m_folder.path(); }

    /// Waits until the server has received `count` requests of this name in all.
    void awaitRequest(const QString &name, int count = 1, Caller caller = {});
    /// Waits until the app has dealt with the last answer of every request of this method.
    void awaitAnswer(const QString &method, Caller caller = {});
    /// Waits until the app's probes have found the connection so.
    void awaitConnection(Connectivity::Status status, Caller caller = {});
    /// The server goes away, and the app's next probe finds the connection down.
    void goOffline(Caller caller = {});
    /// The server comes back, and the app's next probe finds the connection up.
    void goOnline(Caller caller = {});

    // Short cuts past what other journeys walk through tap by tap.
    void putInBasket(const QString &dishId, int count = 1);
    void openSection(const QString &sectionId);
    /// Signs the venue's regular guest in to the running app.
    void signIn(Caller caller = {});
    /// Opens the sign-in screen from the side menu, as a guest who is not signed in.
    void openSignIn(Caller caller = {});
    /// On the sign-in screen: the number, and the code that the server sends to it.
    void askForCode(const QString &phone, Caller caller = {});
    /// From the side menu, as a guest who is signed in.
    void signOut(Caller caller = {});

    /// Sets up the process for a test that opens windows, and runs the test.
    static int run(QObject &test, int argc, char *argv[]);

    DemoServer server;
    FakePlatform platform;
    BuildSettings build = BuildSettings::ofThisBuild();
    QSize windowSize{360, 640};
    bool checksProtocol = true;

private:
    QTemporaryDir m_folder;
    std::unique_ptr<Main> m_app;
    std::unique_ptr<AppWindow> m_window;
};

#define JOURNEY_MAIN(Test)                                                                                             \
    int main(int argc, char *argv[])                                                                                   \
    {                                                                                                                  \
        Test test;                                                                                                     \
        return Journey::run(test, argc, argv);                                                                         \
    }
