/*
 * Saves, reopens and restarts a FileManager in a temporary folder, then compares its answers with
 * the files on disk and the entries of a fake secret store. User data is split between
 * User/user.json and the secret store, and open("USER") joins the two again. StorageRig::restart()
 * builds a new FileManager over the same folder and secrets, so a test that reads a saved sign-in
 * after it must call loadSecrets() first. The remaining tests derive the delivery address, the
 * device id and the client description from the same rig.
 */
#include "StorageRig.h"
#include "tools/SHA.h"
#include "tools/guest/BasketData.h"
#include "tools/guest/User.h"
#include "tools/storage/Device.h"
#include "tools/storage/Files.h"
#include "tools/venue/PlaceData.h"
#include "tools/venue/VenueDocument.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

class FileManagerTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void keepsRecordsAndReadsBrokenOnesAsNone()
    {
        StorageRig rig;
        const QJsonObject record{{"number", "5"}, {"name", "Аня"}};
        for (const char *name : {"USER", "ADDRESS", "DEVICE_ID", "IMAGE_VERSION", "VERSION"}) {
            QVERIFY(!rig.files->open(name));
            QVERIFY(rig.files->save(name, record));
            QCOMPARE(rig.files->open(name), record);
        }
        // The paths are relative to the venue folder, so a file written beside that folder would
        // show up with a leading "../". The sort is case-sensitive, which puts "version.json"
        // after the names starting with "User".
        QCOMPARE(rig.stored(),
                 QStringList({"Data/Images/version.json", "User/address.json", "User/device_id.json", "User/user.json",
                              "version.json"}));
        QCOMPARE(rig.files->localImageVersion(), 5);

        // The file is empty, cut off after a key, or holds an array instead of an object. All
        // three read as no record, and the image version falls back to 0 instead of keeping the 5
        // saved before.
        for (const char *broken : {"", R"({"number":)", "[5]"}) {
            Files::write(rig.path("Data/Images/version.json"), broken);
            QVERIFY(!rig.files->open("IMAGE_VERSION"));
            QCOMPARE(rig.files->localImageVersion(), 0);
        }
        // A name that is a path must be refused; otherwise bytes from elsewhere could be written
        // over the user's own record.
        QVERIFY(!rig.files->save("../../User/user.json", QByteArray("picture")));
    }

    void keepsTheSignInOutOfTheFileInOneRecord()
    {
        StorageRig rig;
        const QJsonObject user{{"name", "Аня"},           {"clientId", "9001234567"},
                               {"clientName", "Анна"},    {"authPin", "1"},
                               {"authSession", "2"},      {"authToken", "3"},
                               {"authRefreshToken", "4"}, {"farewells", QJsonArray{QJsonObject{{"token", "5"}}}}};
        QVERIFY(rig.files->save("USER", user));
        // The four auth fields and the farewells, which carry a token, must not reach the file.
        // The client id and name stay in it although the secret record holds them too.
        QCOMPARE(Files::read(rig.path("User/user.json")),
                 R"({"clientId":"9001234567","clientName":"Анна","name":"Аня"})");
        QCOMPARE(rig.platform.secrets.secrets.keys(), QStringList{"signIn"});
        // The record is expected to hold everything except "name", which lives in the file alone.
        QJsonObject signIn = user;
        signIn.remove("name");
        QCOMPARE(QJsonDocument::fromJson(rig.platform.secrets.secrets["signIn"].toUtf8()).object(), signIn);

        rig.restart();
        rig.files->loadSecrets([] {});
        QCOMPARE(rig.files->open("USER"), user);
        // Emptying the fake store behind the manager's back makes a second write visible: saving
        // the same user again must leave the store empty.
        rig.platform.secrets.secrets.clear();
        rig.files->save("USER", user);
        QVERIFY2(rig.platform.secrets.secrets.isEmpty(), "The unchanged record is written again");
        rig.files->save("USER", UserSaveObject().toJson());
        QVERIFY(rig.platform.secrets.secrets.isEmpty());
    }

    /// The record is written before the file, and a kill may come between the two.
    void theRecordWinsOverTheFile()
    {
        StorageRig rig;
        rig.files->save("USER",
                        UserSaveObject{.clientName = "Анна", .clientId = "9001234567", .authToken = "a"}.toJson());
        // The file now names another client than the record does. The id and name must come from
        // the record along with its token, so that a token is never paired with another client's
        // id; the phone, absent from the record, still comes from the file.
        Files::write(rig.path("User/user.json"), R"({"clientId":"9007654321","clientName":"Пётр","phone":"7"})");
        rig.restart();
        rig.files->loadSecrets([] {});
        const auto saved = UserSaveObject::fromJson(rig.files->open("USER").value());
        QCOMPARE(saved.clientId, "9001234567");
        QCOMPARE(saved.clientName, "Анна");
        QCOMPARE(saved.authToken, "a");
        QCOMPARE(saved.phone, "7");
    }

    void readsTheEntriesOfAnEarlierVersion()
    {
        StorageRig rig;
        Files::write(rig.path("User/user.json"), R"({"clientId":"9001234567","clientName":"Анна"})");
        // The earlier layout has one entry per field and no "signIn", with the farewells kept as
        // JSON text that must be parsed back into a list.
        rig.platform.secrets.secrets = {{"authPin", "1"},
                                        {"authSession", "2"},
                                        {"authToken", "3"},
                                        {"authRefreshToken", "4"},
                                        {"farewells", R"([{"clientId":"9007654321","token":"5"}])"}};
        rig.files->loadSecrets([] {});
        const auto saved = UserSaveObject::fromJson(rig.files->open("USER").value());
        QCOMPARE(saved.clientId, "9001234567");
        QCOMPARE(saved.authPin + saved.authSession + saved.authToken + saved.authRefreshToken, "1234");
        QCOMPARE(saved.farewells.size(), 1);
        QCOMPARE(saved.farewells.first().clientId, "9007654321");

        // Saving gathers the five entries into "signIn" and removes the old ones, so a later start
        // finds one source and not two that could disagree.
        rig.files->save("USER", saved.toJson());
        QCOMPARE(rig.platform.secrets.secrets.keys(), QStringList{"signIn"});
        rig.restart();
        rig.files->loadSecrets([] {});
        QCOMPARE(rig.files->open("USER"), saved.toJson());
    }

    void neverWipesASignInThatTheAppHasNotSeen_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::newRow("the record") << "signIn";
        QTest::newRow("an entry of an earlier version") << "authToken";
    }

    // A save may come before loadSecrets(), or after it but before anyone has opened the user. An
    // empty user saved at either moment says nothing about the stored sign-in, so the entry must
    // survive both saves.
    void neverWipesASignInThatTheAppHasNotSeen()
    {
        QFETCH(QString, entry);
        StorageRig rig;
        // The record is a JSON object while an old entry is the bare token, yet both must open as
        // authToken "kept".
        const QString kept = entry == "signIn" ? R"({"authToken":"kept"})" : "kept";
        rig.platform.secrets.secrets = {{entry, kept}};
        rig.files->save("USER", UserSaveObject().toJson());
        rig.files->loadSecrets([] {});
        rig.files->save("USER", UserSaveObject().toJson());
        QCOMPARE(rig.platform.secrets.secrets.value(entry), kept);
        QCOMPARE(rig.files->open("USER")->value("authToken"), "kept");
    }

    // With no user file, open("USER") gives nothing even though a sign-in is stored; keptSignIn()
    // hands it out separately. After that the app has seen it, so saving an empty user does remove
    // the record, unlike in the test above.
    void offersTheSignInWhoseFileIsGone()
    {
        StorageRig rig;
        rig.platform.secrets.secrets = {{"signIn", R"({"clientId":"9001234567","authToken":"orphan"})"}};
        rig.files->loadSecrets([] {});
        QVERIFY(!rig.files->open("USER"));
        QCOMPARE(rig.files->keptSignIn(), QJsonObject({{"clientId", "9001234567"}, {"authToken", "orphan"}}));
        rig.files->save("USER", UserSaveObject().toJson());
        QVERIFY(rig.platform.secrets.secrets.isEmpty());
    }

    void movesSecretsOutOfAnOlderFile()
    {
        StorageRig rig;
        Files::write(rig.path("User/user.json"), R"({"authPin":"file","authToken":"file"})");
        // The token is in both places and the store's value wins, while the pin is found in the
        // file alone and must not be lost. One open and save moves both into the record and leaves
        // "{}" in the file.
        rig.platform.secrets.secrets = {{"authToken", "store"}};
        rig.files->loadSecrets([] {});
        rig.files->save("USER", rig.files->open("USER").value());
        QCOMPARE(rig.platform.secrets.secrets,
                 SecretStore::Secrets({{"signIn", R"({"authPin":"file","authToken":"store"})"}}));
        QCOMPARE(Files::read(rig.path("User/user.json")), "{}");
    }

    void keepsTheAddressWhenItsAreaIsGone()
    {
        StorageRig rig;
        const Translates translates;
        PlaceData place(rig.settings, translates);
        place.setData(VenueDocument::parse(R"({"areas":[{"id":7,"cityId":1,"name":"Центр"}]})"));
        BasketData basket(place);
        User user(place, basket);
        // City 1 has areas, but 99 is not among them, so the address comes back without its house
        // while the region cannot be matched.
        user.setAddress({.city = {.id = {"1"}}, .region = {.id = {"99"}, .name = "Центр"}, .house = "5"});

        QCOMPARE(rig.files->address(user, place).house, "");
        QCOMPARE(rig.files->address(user, place).toJson(), user.address().toJson());

        // The house was held back, not erased: in a city that needs no area it is "5" again, and
        // the stale region name is dropped.
        user.city.id = {"2"}; // A city without areas.
        const DeliveryAddressObject address = rig.files->address(user, place);
        QCOMPARE(address.region.name, "");
        QCOMPARE(address.house, "5");
    }

    void derivesTheDeviceId_data()
    {
        QTest::addColumn<DeviceInfo::Kind>("kind");
        QTest::addColumn<QString>("identifier");
        QTest::addColumn<QString>("rawId");

        QTest::newRow("iOS") << DeviceInfo::Kind::Ios << "K"
                             << "K";
        // The identifier is joined to the app id with an underscore, "org.example.venue" and "D"
        // giving "org.example.venue_D", whereas the iOS identifier is used alone.
        QTest::newRow("Android") << DeviceInfo::Kind::Android << "D"
                                 << "org.example.venue_D";
        // An empty identifier must not be hashed, since devices without one would then share an
        // id; the id from the file is used instead.
        QTest::newRow("Android without identifier") << DeviceInfo::Kind::Android << ""
                                                    << "stored";
        QTest::newRow("neither") << DeviceInfo::Kind::None << "D"
                                 << "stored";
    }

    void derivesTheDeviceId()
    {
        QFETCH(DeviceInfo::Kind, kind);
        QFETCH(QString, identifier);
        QFETCH(QString, rawId);
        StorageRig rig;
        rig.platform.device.platform = kind;
        rig.platform.device.id = identifier;
        // Saved before the Device is built, so that the rows falling back to the file have a known
        // id to find.
        rig.files->save("DEVICE_ID", QJsonObject{{"id", "stored"}});
        QCOMPARE(Device(rig.settings, rig.platform.device, *rig.files).id(), SHA::getSHA(rawId));
    }

    void makesADeviceIdThatLasts()
    {
        StorageRig rig;
        Device device(rig.settings, rig.platform.device, *rig.files);
        const QString id = device.id();
        QCOMPARE(Device(rig.settings, rig.platform.device, *rig.files).id(), id);

        // The running Device keeps its id in memory after the file is gone, while a new one finds
        // nothing to read and makes a different id.
        QVERIFY(QFile::remove(rig.path("User/device_id.json")));
        QCOMPARE(device.id(), id);
        QVERIFY(Device(rig.settings, rig.platform.device, *rig.files).id() != id);
    }

    void describesTheClient()
    {
        const StorageRig rig;
        // The keys come out in alphabetical order, as QJsonObject writes them, and the version
        // appears as null because the rig sets none.
        QCOMPARE(rig.settings.clientInfo("D"),
                 R"({"appId":"org.example.venue","appVersion":null,"deviceId":"D","os":"Test Android"})");
        // The word is not ASCII, so the fixed digest also pins the encoding in which text is
        // hashed. A change there would alter the digest of any such text.
        QCOMPARE(SHA::getSHA("Борщ"), "e36c38a654c9e880998ea1feff62266a11075a9ae890d9a66aef5db8d5d3b4a2");
    }
};

QTEST_GUILESS_MAIN(FileManagerTest)
#include "FileManagerTest.moc"
