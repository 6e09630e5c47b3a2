#include "StorageRig.h"
#include "tools/SHA.h"
#include "tools/guest/BasketData.h"
#include "tools/guest/User.h"
#include "tools/storage/Device.h"
#include "tools/storage/Files.h"
#include "tools/venue/PlaceData.h"
#include "tools/venue/VenueDocument.h"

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
        QCOMPARE(rig.stored(),
                 QStringList({"Data/Images/version.json", "User/address.json", "User/device_id.json", "User/user.json",
                              "version.json"}));
        QCOMPARE(rig.files->localImageVersion(), 5);

        for (const char *broken : {"", R"({"number":)", "[5]"}) {
            Files::write(rig.path("Data/Images/version.json"), broken);
            QVERIFY(!rig.files->open("IMAGE_VERSION"));
            QCOMPARE(rig.files->localImageVersion(), 0);
        }
        QVERIFY(!rig.files->save("../../User/user.json", QByteArray("picture")));
    }

    void keepsSecretsOutOfTheFile()
    {
        StorageRig rig;
        const QJsonObject user{
            {"name", "Аня"}, {"authPin", "1"}, {"authSession", "2"}, {"authToken", "3"}, {"authRefreshToken", "4"}};
        QVERIFY(rig.files->save("USER", user));
        QCOMPARE(Files::read(rig.path("User/user.json")), R"({"name":"Аня"})");

        rig.restart();
        rig.files->loadSecrets([] {});
        QCOMPARE(rig.files->open("USER"), user);
        rig.files->save("USER", UserSaveObject().toJson());
        QVERIFY(rig.platform.secrets.secrets.isEmpty());
    }

    void writesOnlyChangedSecretsAndHoldsThemForTheRun()
    {
        StorageRig rig;
        rig.files->save("USER", QJsonObject{{"authPin", "1"}, {"authToken", "old"}});
        rig.platform.secrets.secrets.clear();

        const QJsonObject user{{"authPin", "1"}, {"authToken", "new"}};
        rig.files->save("USER", user);
        QCOMPARE(rig.platform.secrets.secrets, SecretStore::Secrets({{"authToken", "new"}}));
        rig.files->loadSecrets([] {});
        QCOMPARE(rig.files->open("USER"), user);
    }

    void neverWipesSecretsThatTheAppHasNotSeen()
    {
        StorageRig rig;
        rig.platform.secrets.secrets = {{"authToken", "kept"}};
        rig.files->save("USER", UserSaveObject().toJson());
        rig.files->loadSecrets([] {});
        rig.files->save("USER", UserSaveObject().toJson());
        QCOMPARE(rig.platform.secrets.secrets.value("authToken"), "kept");
        QCOMPARE(rig.files->open("USER")->value("authToken"), "kept");
    }

    void dropsSecretsThatHaveOutlivedTheirFile()
    {
        StorageRig rig;
        rig.platform.secrets.secrets = {{"authToken", "orphan"}};
        rig.files->loadSecrets([] {});
        QVERIFY(!rig.files->open("USER"));
        rig.files->save("USER", UserSaveObject().toJson());
        QVERIFY(rig.platform.secrets.secrets.isEmpty());
    }

    void movesSecretsOutOfAnOlderFile()
    {
        StorageRig rig;
        Files::write(rig.path("User/user.json"), R"({"authPin":"file","authToken":"file"})");
        rig.platform.secrets.secrets = {{"authToken", "store"}};
        rig.files->loadSecrets([] {});
        rig.files->save("USER", rig.files->open("USER").value());
        QCOMPARE(rig.platform.secrets.secrets, SecretStore::Secrets({{"authPin", "file"}, {"authToken", "store"}}));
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
        user.setAddress({.city = {.id = {"1"}}, .region = {.id = {"99"}, .name = "Центр"}, .house = "5"});

        QCOMPARE(rig.files->address(user, place).house, "");
        QCOMPARE(rig.files->address(user, place).toJson(), user.address().toJson());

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
        QTest::newRow("Android") << DeviceInfo::Kind::Android << "D"
                                 << "org.example.venue_D";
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
        rig.files->save("DEVICE_ID", QJsonObject{{"id", "stored"}});
        QCOMPARE(Device(rig.settings, rig.platform.device, *rig.files).id(), SHA::getSHA(rawId));
    }

    void makesADeviceIdThatLasts()
    {
        StorageRig rig;
        Device device(rig.settings, rig.platform.device, *rig.files);
        const QString id = device.id();
        QCOMPARE(Device(rig.settings, rig.platform.device, *rig.files).id(), id);

        QVERIFY(QFile::remove(rig.path("User/device_id.json")));
        QCOMPARE(device.id(), id);
        QVERIFY(Device(rig.settings, rig.platform.device, *rig.files).id() != id);
    }

    void describesTheClient()
    {
        const StorageRig rig;
        QCOMPARE(rig.settings.clientInfo("D"),
                 R"({"appId":"org.example.venue","appVersion":null,"deviceId":"D","os":"Test Android"})");
        QCOMPARE(SHA::getSHA("Борщ"), "e36c38a654c9e880998ea1feff62266a11075a9ae890d9a66aef5db8d5d3b4a2");
    }
};

QTEST_GUILESS_MAIN(FileManagerTest)
#include "FileManagerTest.moc"
