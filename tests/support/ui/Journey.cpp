/*
 * Runs the app and its demo server in one process. The constructor arms the warning check and
 * points the build settings at the server; the destructor ends the app and then looks at the
 * requests the server found malformed. Each launch makes a new app and window on the same folder,
 * so what was stored there is met again. The await steps poll the server's counts or the app's
 * state, while putInBasket, openSection and signIn dispatch commands directly instead of tapping.
 */
#include "support/ui/Journey.h"

#include "app/WebViewSetUp.h"
#include "models/Commands.h"

#include <QGuiApplication>

Journey::Journey()
{
    const QStringList aboutQtItself{
        // With the web view's first page.
        R"(QWebEngine\w+ is neither)",
        "No suitable graphics backend",
        // Now and then, when a swipe begins just as the last animation ends.
        "QUnifiedTimer::stopAnimationDriver",
        // A list has shrunk while it was making a row ahead, and later withdraws that request.
        "DelegateModel::cancel: index out range",
    };
    // The negative look-ahead matches each message that does not begin with one of the listed
    // patterns, so the list holds regular expressions, not plain text. [\s\S] also takes in line
    // breaks.
    QTest::failOnWarning(QRegularExpression(QString(R"(\A(?!%1)[\s\S]*)").arg(aboutQtItself.join('|'))));

    if (!server.listen()) {
        qFatal("The demo server cannot listen: %s", qPrintable(server.errorString()));
    }
    build.API_URL = server.apiUrl();
    build.probeUrl = server.baseUrl() + '/';

    // An unset variable splits into a single empty part, which leaves the default size in place.
    if (const QStringList size = qEnvironmentVariable("VENUE_SIZE").split('x'); size.size() == 2) {
        windowSize = {size[0].toInt(), size[1].toInt()};
    }
    if (qEnvironmentVariable("VENUE_THEME") == "builtin") {
        server.theme().withdraw();
    }
}

Journey::~Journey()
{
    // The app has to end first, so that its last requests are not missed by the check below.
    quit();
    if (checksProtocol && !server.malformedRequests().isEmpty()) {
        QTest::qFail(qUtf8Printable(server.malformedRequests().join('\n')), __FILE__, __LINE__);
    }
}

void Journey::launch()
{
    // The old app must be gone before a new one opens the same folder.
    quit();
    m_app = std::make_unique<Main>(build, platform.on(cacheFolder()));
    m_window = std::make_unique<AppWindow>(*m_app, windowSize);
    drive(m_window.get());
    m_window->show();
    m_window->requestActivate();
    waitFor([this] { return m_window->isActive() && m_window->rootObject(); }, "the window");
    m_app->start();
}

void Journey::start(Caller caller)
{
    launch();
    see("RootPlace", caller);
}

void Journey::quit()
{
    // The window was built on a reference to the app, so it goes first.
    m_window.reset();
    m_app.reset();
}

void Journey::awaitRequest(const QString &name, int count, Caller caller)
{
    // The count runs over the server's whole life. To wait for one more request, read the count
    // beforehand and add 1, as signIn does.
    waitFor([&] { return server.count(name) >= count; }, QString("request %1 of %2").arg(count).arg(name), caller);
}

void Journey::awaitAnswer(const QString &method, Caller caller)
{
    // This also holds while no such request is registered, so it proves nothing about a request
    // that has yet to be sent.
    waitFor([&] { return !app().services().registry.findMethod(method); }, "the answer of " + method, caller);
}

void Journey::awaitConnection(Connectivity::Status status, Caller caller)
{
    waitFor([&] { return app().services().connectivity.status() == status; }, "the probe's report", caller);
}

void Journey::goOffline(Caller caller)
{
    // The server has to be away before the app is told of the change, or the probe could still get
    // through.
    server.goAway();
    app().onNetworkChange();
    awaitConnection(Connectivity::Status::Down, caller);
}

void Journey::goOnline(Caller caller)
{
    QVERIFY2(server.comeBack(), "The demo server cannot listen again");
    app().onNetworkChange();
    awaitConnection(Connectivity::Status::Up, caller);
}

void Journey::putInBasket(const QString &dishId, int count)
{
    const ElementObject *dish = stores().place.getItem(dishId);
    QVERIFY2(dish, qUtf8Printable("The venue has no dish " + dishId));
    app().dispatcher().dispatch("ROOT_BASKET", "PLUS", BasketEntry{.id = dishId, .price = dish->price, .count = count});
}

void Journey::openSection(const QString &sectionId)
{
    app().dispatcher().dispatch("ROOT_PLACE", "OPEN_SECTION", ListRowObject{sectionId});
}

void Journey::signIn(Caller caller)
{
    User &user = stores().user;
    user.startNewSignIn(Account::regularPhone);
    user.setNewSignInName(Account::regularName);
    app().dispatcher().dispatch("ROOT_AUTH", "GET_PIN");
    waitFor([&] { return !user.newSignIn().session.isEmpty(); }, "the code", caller);
    user.setNewSignInPin(server.auth().lastSmsCode());
    // Read before the token is asked for, as the request for favorites marks the end of the
    // sign-in. If 2 were counted so far, the wait is for the third.
    const int favoritesAsked = server.count("GetFavorites");
    app().dispatcher().dispatch("ROOT_AUTH", "GET_TOKEN");
    awaitRequest("GetFavorites", favoritesAsked + 1, caller);
    screens().RootMessenger.setVisible(false);
}

void Journey::openSignIn(Caller caller)
{
    tap("RootHeader/options", caller);
    tap("RootSide/CABINET", caller);
    see("RootAuth", caller);
    // The menu must have closed before the next tap, which it could otherwise catch.
    seeNo("RootSide/CABINET", caller);
}

void Journey::askForCode(const QString &phone, Caller caller)
{
    fill("RootAuth/phone", phone, caller);
    awaitEnabled("RootAuth/getPin", caller);
    tap("RootAuth/getPin", caller);
    see("RootMessenger/message", textOf("RootMessenger.text.pinSent"), caller);
    tap("RootMessenger/close", caller);
}

void Journey::signOut(Caller caller)
{
    tap("RootHeader/options", caller);
    tap("RootSide/CABINET", caller);
    tap("RootSide/QUIT_FROM_CABINET", caller);
    seeNo("RootSide/CABINET", caller);
}

int Journey::run(QObject &test, int argc, char *argv[])
{
    // No display is needed; QT_QPA_PLATFORM=xcb lets a person watch.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    qputenv("QT_QUICK_BACKEND", "software");
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu --disable-background-networking");
    // The folder lives until the tests have returned and is then deleted with all that the app put
    // there.
    const QTemporaryDir home;
    for (const char *name : {"XDG_CACHE_HOME", "XDG_DATA_HOME", "XDG_RUNTIME_DIR"}) {
        qputenv(name, home.path().toLocal8Bit());
    }

    // Qt WebEngine has to be set up before the application object exists, and the environment
    // variables above are read from then on.
    setUpWebView();
    const QGuiApplication application(argc, argv);
    return QTest::qExec(&test, argc, argv);
}
