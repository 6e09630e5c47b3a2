/*
 * Runs the app's start against a demo server and checks which requests it makes, what it keeps
 * between runs and how it recovers. A start asks GetObject for the current versions, downloads the
 * theme and venue packages that are newer than the stored ones, and then shows the home page.
 * Tests bend this path with faults set before the launch, and hold an answer back to fix the order
 * of events that would otherwise race. Calling start() again on the same Journey acts as a later
 * run that finds the files of the earlier one.
 */
#include "support/ui/Journey.h"

namespace {

using Status = Connectivity::Status;
using Setup = std::function<void(DemoServer &)>;

QString statusText(Journey &guest, const QString &state)
{
    return guest.textOf("RootIndicator.label.title." + state);
}

/// The start-up requests and package downloads that the server has seen.
QStringList startSteps(const DemoServer &server)
{
    QStringList steps;
    for (const Request &request : server.requests()) {
        // Requests such as GetDiscount also arrive around a start. Leaving them out lets tests
        // compare the exact order of the steps that matter.
        if (request.name == "GetObject" || request.name.endsWith("Package")) {
            steps.append(request.name);
        }
    }
    return steps;
}

/// Lets the first probe report before the start-up request is answered.
void launchProbed(Journey &guest)
{
    // A change of connection can make the app ask GetObject again. Holding the answer until the
    // connection is known to be up gives tests that count requests the same number on each run.
    guest.server.faults().once("GetObject", Fault::hold());
    guest.launch();
    guest.awaitConnection(Status::Up);
    // The request has to have arrived before release(), which is there to let go of what is held.
    guest.awaitRequest("GetObject");
    guest.server.faults().release();
}

/// Leaves the device as an earlier run with a signed-in guest does, but without any package.
void rememberSignIn(Journey &guest)
{
    // Signs in at the demo server itself, so the saved tokens are ones that it accepts.
    const Credentials credentials = guest.server.auth().signIn("9990000010");
    const UserSaveObject saved{
        .clientId = "9990000010",
        .authPin = credentials.code,
        .authSession = credentials.session,
        .authToken = credentials.token,
        .authRefreshToken = credentials.refreshToken,
    };
    // These stores live for this statement only, but work on the cache folder that the app will
    // use. This has to run before the launch, or the app would not find the file.
    Stores(guest.build, guest.platform.on(guest.cacheFolder())).files.save("USER", saved.toJson());
}

Setup always(const QString &name, const Fault &fault)
{
    // Name and fault are captured by value, because the function is called long after the
    // references passed here are gone.
    return [name, fault](DemoServer &server) { server.faults().always(name, fault); };
}

} // namespace

class StartUpTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void fetchesEachPackageOnlyWhenItsVersionHasGrown()
    {
        Journey guest;
        guest.platform.device.platform = DeviceInfo::Kind::Ios;
        launchProbed(guest);
        guest.see("RootPlace/section:soups");
        QVERIFY(!guest.shows("RootIndicator"));
        QCOMPARE(startSteps(guest.server), QStringList({"GetObject", Request::themePackage, Request::venuePackage}));
        const QJsonObject first = guest.server.last("GetObject").data;
        // Nothing is stored on a first run, so the app reports version 0 and both packages are
        // due.
        QCOMPARE(first["dataVersion"], 0);
        QCOMPARE(first["themeName"], Theme().name());
        QCOMPARE(first["screenY"], guest.windowSize.height());
        guest.awaitRequest("GetDiscount");
        guest.awaitRequest("saveUserToken");
        // Checked after two requests that follow the start, so that one for the account would have
        // had its chance to arrive. Nobody is signed in, so there must be none.
        QCOMPARE(guest.server.count("GetAccountData"), 0);

        // Forgets the earlier requests first, so the result holds the steps of the new run alone.
        const auto restart = [&guest] {
            guest.server.clearRequests();
            guest.start();
            return startSteps(guest.server);
        };
        QCOMPARE(restart(), QStringList({"GetObject"}));
        QCOMPARE(guest.server.last("GetObject").data["dataVersion"], guest.server.venue().version());
        QCOMPARE(guest.server.last("GetObject").data["themeVersion"], guest.server.theme().version());

        // Changing a value does not raise the version. bumpVersion() does, and it is what makes
        // the app download the package again.
        guest.server.theme().setValue({"colors", "main", "bg"}, "0x123456");
        guest.server.theme().bumpVersion();
        QCOMPARE(restart(), QStringList({"GetObject", Request::themePackage}));
        QCOMPARE(guest.stores().theme.color("main.bg"), QColor(0x123456));

        guest.server.venue().setValue({"translates", "ru_RU", "soups_name"}, "Первые блюда");
        guest.server.venue().bumpVersion();
        QCOMPARE(restart(), QStringList({"GetObject", Request::venuePackage}));
        guest.see("RootPlace/section:soups", "Первые блюда");
    }

    void deletesThePicturesOnlyWhenTheirVersionHasGrown()
    {
        Journey guest;
        // Asks for the stores on each call, because the lambda is used across restarts.
        const auto isKept = [&guest] { return !guest.stores().files.getLocalImageUrlNew("kept.jpg").isEmpty(); };
        guest.start();
        QVERIFY(guest.stores().files.save("kept.jpg", QByteArray("picture")));

        // The venue is fetched again but its IMAGE_VERSION is the same, so the picture must
        // survive.
        guest.server.venue().bumpVersion();
        guest.start();
        QVERIFY(isKept());

        guest.server.setVenueSetting("IMAGE_VERSION", "5");
        // The setting travels inside the venue package, so without a higher venue version the app
        // would not get to see it.
        guest.server.venue().bumpVersion();
        guest.start();
        QVERIFY(!isKept());
        QCOMPARE(guest.stores().files.localImageVersion(), 5);
    }

    void findsTheSavedAddressByItsNames_data()
    {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QByteArray>("after");
        QTest::addColumn<QString>("address");
        // Each row replaces one text in the venue's JSON and names the address expected after it:
        // the ids of city, area and street, then the house. The first text must match the JSON to
        // the letter, spaces included, because replace() changes nothing when it finds no match.
        const auto row = [](const char *name, const char *before, const char *after, const char *address) {
            QTest::newRow(name) << QByteArray(before) << QByteArray(after) << address;
        };
        // The quotes limit the change to the id itself and leave "yaroslavl_name" alone.
        row("new city id", R"("yaroslavl")", R"("c7")", "c7 kirovsky svobody 5");
        // The key changes wherever it occurs, so the city still shows the same text and is found
        // by it.
        row("new text key", "yaroslavl_name", "city_7", "yaroslavl kirovsky svobody 5");
        row("new street id", R"("svobody")", R"("s9")", "yaroslavl kirovsky s9 5");
        // A part that is not found becomes empty while the others stay, hence two spaces in a row.
        row("area gone", R"("id": "kirovsky", "cityId": "yaroslavl")", R"("id": "x")", "yaroslavl  svobody 5");
        row("street gone", R"("улица Свободы")", R"("улица Воли")", "yaroslavl kirovsky  5");
        // Without its city the rest is dropped too, even the house: four empty parts joined by
        // spaces give three spaces.
        row("city gone", R"("name": "yaroslavl_name")", R"("name": "Рыбинск")", "   ");
    }

    void findsTheSavedAddressByItsNames()
    {
        QFETCH(QByteArray, before);
        QFETCH(QByteArray, after);
        QFETCH(QString, address);
        Journey guest;
        guest.start();
        const PlaceData &place = guest.stores().place;
        // The ids must exist in the demo venue, as the results of the look-ups are dereferenced
        // directly.
        guest.stores().user.setAddress({
            .city = *place.getCityById("yaroslavl"),
            .region = *place.getAreaById("kirovsky", "yaroslavl"),
            .street = *place.getStreetById("svobody", "yaroslavl"),
            .house = "5",
        });
        guest.app().services().saved.saveAddress();

        // Done after the address was saved, so the app meets changed data with an address from
        // before.
        guest.server.venue().setJson(guest.server.venue().json().replace(before, after));
        guest.server.venue().bumpVersion();
        guest.start();
        const User &user = guest.stores().user;
        QCOMPARE(QStringList({user.city.id, user.region.id, user.street.id, user.house}).join(' '), address);
    }

    void offersToRepeatAFailedStart_data()
    {
        QTest::addColumn<Setup>("setup");
        QTest::addColumn<QString>("state");
        // A well-formed answer whose address is not a web one. It must end as a failed request,
        // and the local file must not be taken for a package.
        const QJsonObject localFile{{"Version", 1}, {"UrlDownload", "file:///etc/hostname"}};
        QTest::newRow("refused") << always("GetObject", Fault::refuse("gs2_302")) << "downloadError";
        QTest::newRow("unknown code") << always("GetObject", Fault::refuse("s103")) << "serverError";
        QTest::newRow("garbled") << always("GetObject", Fault::garble()) << "serverError";
        QTest::newRow("broken off") << always("GetObject", Fault::drop()) << "serverError";
        QTest::newRow("nothing offered") << always("GetObject", Fault::succeed("gs2_300")) << "downloadError";
        QTest::newRow("no web address") << always("GetObject", Fault::succeed("gs2_300", localFile)) << "requestError";
        // For packages the stage decides: a download that fails gives "requestError", while one
        // that arrives but cannot be unpacked gives "downloadError".
        QTest::newRow("theme missing") << always(Request::themePackage, Fault::httpStatus(404)) << "requestError";
        QTest::newRow("theme no archive") << always(Request::themePackage, Fault::garble()) << "downloadError";
        QTest::newRow("venue broken off") << always(Request::venuePackage, Fault::drop()) << "requestError";
        QTest::newRow("venue no archive") << always(Request::venuePackage, Fault::garble()) << "downloadError";
    }

    void offersToRepeatAFailedStart()
    {
        QFETCH(Setup, setup);
        QFETCH(QString, state);
        Journey guest;
        setup(guest.server);
        guest.launch();
        guest.awaitConnection(Status::Up);
        guest.see("RootIndicator/status", statusText(guest, state));
        guest.screenshot("start-failed");

        // The server works from here on, so one tap must be enough to reach the home page,
        // whatever the failed start left behind.
        guest.server.faults().clear();
        guest.tap("RootIndicator/repeat");
        guest.see("RootPlace/section:soups");
        guest.seeNo("RootIndicator");
    }

    void givesUpOnAPackageThatStaysStale()
    {
        Journey guest;
        // The server announces version 9 but goes on serving the older package, so downloading it
        // never satisfies the app.
        guest.server.venue().announceVersion(9);
        launchProbed(guest);
        guest.see("RootIndicator/status", statusText(guest, "downloadError"));
        // The app downloads the package twice and then stops, instead of going round for ever.
        QCOMPARE(guest.server.count(Request::venuePackage), 2);

        guest.tap("RootIndicator/repeat");
        // The same error text may still be on the screen from the first round, so the test waits
        // for the fourth download, 2 + 2, before it looks at the status.
        guest.awaitRequest(Request::venuePackage, 4);
        guest.see("RootIndicator/status", statusText(guest, "downloadError"));
        QCOMPARE(guest.server.count(Request::venuePackage), 4);

        guest.tap("RootIndicator/quit");
        guest.waitFor([&] { return !guest.window()->isVisible(); }, "the window to close");
    }

    void goesOnByItselfWhenTheConnectionComes()
    {
        Journey guest;
        // The message that the app was opened from. It must be kept through the wait for a
        // connection and be shown once the home page is there.
        guest.platform.push.starter = {{"params", 2}};
        guest.server.goAway();
        guest.launch();
        guest.awaitConnection(Status::Down);
        guest.see("RootIndicator/status", statusText(guest, "noConnection"));
        guest.screenshot("start-offline");

        QVERIFY(guest.server.comeBack());
        // Nothing is tapped: the return of the connection alone has to set the start going again.
        guest.see("RootPlace");
        QVERIFY(!guest.shows("RootMessenger"));
        guest.see("RootNotify/title", "Курьер уже в пути");
    }

    void aRepeatedStartFetchesNoArchiveTwice()
    {
        Journey guest;
        guest.server.faults().once(Request::themePackage, Fault::hold());
        launchProbed(guest);
        guest.awaitRequest(Request::themePackage);
        // Makes the app start over while the theme is still being downloaded.
        guest.app().onNetworkChange();
        guest.awaitRequest("GetObject", 2);
        // The second answer has to be in before the theme is released, or the two starts would not
        // overlap.
        guest.awaitAnswer("GetObject");

        guest.server.faults().release();
        guest.see("RootPlace");
        // The theme appears once, as the second start makes use of the download under way, and the
        // venue follows only after it.
        QCOMPARE(startSteps(guest.server),
                 QStringList({"GetObject", Request::themePackage, "GetObject", Request::venuePackage}));
    }

    void aLateStartUpAnswerChangesNothing_data()
    {
        QTest::addColumn<Fault>("late");
        // A plain Fault leaves the answer as it is, so only its lateness is tested here.
        QTest::newRow("the same versions") << Fault();
        QTest::newRow("newer versions") << Fault::succeed("gs2_300", {{"Version", 9}, {"ThemeVersion", 9}});
        QTest::newRow("an error") << Fault::refuse("gs2_301");
    }

    void aLateStartUpAnswerChangesNothing()
    {
        QFETCH(Fault, late);
        Journey guest;
        // Only the first request is held. The one caused by the network change below is answered
        // at once and completes the start.
        guest.server.faults().once("GetObject", late.held());
        guest.launch();
        guest.awaitConnection(Status::Up);
        guest.awaitRequest("GetObject");
        guest.app().onNetworkChange();
        guest.see("RootPlace");
        // A basket and an open section are what a second start would disturb, so they are set up
        // before the old answer arrives.
        guest.putInBasket("borscht");
        guest.openSection("soups");

        bool answered = false;
        // Connected once the start is complete, so the event it waits for is that of the held
        // answer. Without this wait the checks below could run too early and pass for nothing.
        connect(&guest.app().services().apiClient, &ApiClient::apiEvent, this,
                [&answered](const ApiClientEvent &event) { answered |= event.request.method == "GetObject"; });
        guest.server.faults().release();
        guest.waitFor([&answered] { return answered; }, "the late answer");
        QVERIFY(guest.shows("RootItems"));
        QVERIFY(!guest.shows("RootIndicator"));
        QCOMPARE(guest.stores().basket.totalAmount(), 1);
    }

    void aSlowEncryptedStoreLosesNothing()
    {
        Journey guest;
        rememberSignIn(guest);
        // The secret store now keeps the app waiting until answer() is called, while the venue
        // data can arrive as usual.
        guest.platform.secrets.slow = true;
        guest.platform.push.token = "a-new-token";
        launchProbed(guest);
        guest.waitFor([&] { return guest.stores().place.version() > 0; }, "the venue data");
        // Coming to the front in this state causes another start-up request, whose answer must not
        // let the app go on without the secrets.
        guest.app().onActivateEvent();
        guest.awaitRequest("GetObject", 2);
        guest.awaitAnswer("GetObject");
        QVERIFY(guest.shows("RootIndicator"));

        guest.platform.secrets.answer();
        guest.waitFor([&] { return guest.stores().user.isAuthorized(); }, "the account");
        guest.awaitRequest("saveUserToken");
        // Had the user's data been saved before the secrets were read, the sign-in would be gone
        // from the file. It must hold both the old client id and the new push token.
        const auto saved = UserSaveObject::fromJson(*guest.stores().files.open("USER"));
        QCOMPARE(saved.clientId, "9990000010");
        QCOMPARE(saved.pushToken, "a-new-token");
    }

    /// Its pair is ended at the server, as any that the app lets go.
    void aVenueWithoutSignInForgetsTheSecrets()
    {
        Journey guest;
        rememberSignIn(guest);
        // The saved sign-in is still valid at the server, but the venue no longer offers one.
        guest.server.setVenueSetting("AUTH_ENABLED", "N");
        guest.start();
        QVERIFY(!guest.stores().user.isAuthorized() && guest.stores().user.authToken.isEmpty());
        guest.awaitAnswer("DeleteToken");
        QVERIFY(guest.platform.secrets.holdsNoSecret());
        // Removing the tokens from the device is not enough: the server must have ended the
        // session too, which is why the answer to DeleteToken is awaited first.
        QCOMPARE(guest.server.auth().liveTokens(), QStringList());
        // Waiting for a request that follows the start gives one for the account time to show up
        // before the count.
        guest.awaitAnswer("GetDiscount");
        QCOMPARE(guest.server.count("GetAccountData"), 0);
    }
};

JOURNEY_MAIN(StartUpTest)
#include "StartUpTest.moc"
