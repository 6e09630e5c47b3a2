#include "app/WebViewSetUp.h"
#include "stress/support/Dice.h"
#include "support/ui/Journey.h"

#include <QDirIterator>
#include <QProcess>

#include <csignal>

namespace {

constexpr QLatin1StringView VICTIM_OPTION("--victim");

/// The guest's data and address as of one save; every field tells which.
void fillIn(Stores &stores, int save)
{
    const QString mark = QString::number(save);
    User &user = stores.user;
    user.name = "Анна " + mark;
    user.phone = "7999" + mark.rightJustified(7, '0');
    user.discontCard = mark;
    user.setAddress({
        .city = *stores.place.getCityById("yaroslavl"),
        .region = *stores.place.getAreaById("kirovsky", "yaroslavl"),
        .street = *stores.place.getStreetById(save % 2 == 0 ? "svobody" : "kirova", "yaroslavl"),
        .house = mark,
        .flat = mark,
    });
}

/// The app without a window: it starts, with whatever update that takes, and then saves until it is killed.
/// It prints the number of each save that is complete.
int runVictim(int argc, char *argv[])
{
    setUpWebView();
    const QGuiApplication application(argc, argv);
    BuildSettings build = BuildSettings::ofThisBuild();
    build.probeUrl = argv[3];
    build.API_URL = argv[4];
    FakePlatform platform;
    Main app(build, platform.on(argv[2]));
    QObject::connect(&app.services().startUp, &StartUp::placeOpened, [&] {
        // The closed pipe ends it, should the test itself be killed.
        for (int save = app.stores().user.discontCard.toInt(); printf("%d\n", save) > 0 && fflush(stdout) == 0;) {
            fillIn(app.stores(), ++save);
            app.services().saved.saveUser();
            app.services().saved.saveAddress();
        }
        QCoreApplication::quit();
    });
    app.start();
    return QGuiApplication::exec();
}

QMap<QString, QByteArray> filesIn(const QString &folder)
{
    QMap<QString, QByteArray> files;
    for (QDirIterator entries(folder, {"*.png", "*.jpg"}, QDir::Files, QDirIterator::Subdirectories);
         entries.hasNext();) {
        QFile file(entries.next());
        files.insert(entries.fileName(), file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray());
    }
    return files;
}

} // namespace

/// VENUE_SEED chooses other moments, and VENUE_ROUNDS the number of kills of each kind.
class KillTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void guestSurvivesKills_data()
    {
        QTest::addColumn<QString>("moment");
        QTest::newRow("theme update") << Request::themePackage;
        QTest::newRow("venue update") << Request::venuePackage;
        QTest::newRow("save") << "";
    }

    void guestSurvivesKills()
    {
        QFETCH(QString, moment);
        Dice dice(Dice::chosenSeed());
        Journey journey;
        journey.start();
        fillIn(journey.stores(), 1);
        journey.app().services().saved.saveUser();
        journey.app().services().saved.saveAddress();

        // How long an update takes differs from disk to disk. The span of the kills shrinks when one comes too late,
        // and grows when one is in time, so that they cover the update up to its very end.
        double spanMs = 20;
        int inTime = 0;
        const int rounds = Dice::setting("VENUE_ROUNDS", 12);
        for (int round = 0; (round < rounds || inTime == 0) && !QTest::currentTestFailed(); ++round) {
            QVERIFY2(round < rounds + 30, "No kill came in time");
            const int before = journey.stores().user.discontCard.toInt();
            journey.quit();
            if (!moment.isEmpty()) {
                (moment == Request::themePackage ? journey.server.theme() : journey.server.venue()).bumpVersion();
            }
            const int lastSave = runAndKill(journey, moment, dice.between(0, spanMs));

            journey.server.clearRequests();
            journey.start();
            if (moment.isEmpty() || journey.server.count(moment) > 0) {
                ++inTime;
                spanMs *= moment.isEmpty() ? 1 : 1.2;
            } else {
                spanMs *= 0.6;
            }
            checkWhole(journey, std::max(before, lastSave));
        }
        qInfo("Seed %d: %d kills in time", Dice::chosenSeed(), inTime);
    }

private:
    /// Kills the victim so long after it has asked for the package, or else after its first save. Returns the last save
    /// that it has reported.
    static int runAndKill(Journey &journey, const QString &package, double delayMs)
    {
        QProcess victim;
        victim.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QEventLoop loop;
        connect(&journey.server, &DemoServer::requestReceived, &loop, [&](const QString &name) {
            if (name == package) {
                loop.quit();
            }
        });
        QByteArray output;
        connect(&victim, &QProcess::readyRead, &loop, [&] {
            output += victim.readAll();
            if (output.count('\n') > 1) {
                loop.quit();
            }
        });
        connect(&victim, &QProcess::finished, &loop, &QEventLoop::quit);
        victim.start(QCoreApplication::applicationFilePath(),
                     {VICTIM_OPTION, journey.cacheFolder(), journey.build.probeUrl, journey.build.API_URL});
        loop.exec();

        // The server goes on sending in the meantime.
        const std::chrono::nanoseconds delay(qRound64(delayMs * 1e6));
        for (const QDeadlineTimer deadline(delay, Qt::PreciseTimer); !deadline.hasExpired();) {
            QCoreApplication::processEvents();
        }
        victim.kill();
        victim.waitForFinished();
        if (victim.exitStatus() != QProcess::CrashExit || victim.exitCode() != SIGKILL) {
            QTest::qFail("The app ended before it was killed", __FILE__, __LINE__);
        }
        return (output + victim.readAll()).trimmed().split('\n').last().toInt();
    }

    static void checkWhole(Journey &journey, int lastSave)
    {
        Stores &stores = journey.stores();
        const UserSaveObject guest = stores.user.dataForSave();
        const DeliveryAddressObject address = stores.user.address();
        const int guestSave = guest.discontCard.toInt();
        const int addressSave = address.house.toInt();
        QVERIFY2(guestSave == lastSave || guestSave == lastSave + 1, qPrintable(QString::number(guestSave)));
        QVERIFY2(addressSave == guestSave || addressSave == guestSave - 1, qPrintable(QString::number(addressSave)));

        fillIn(stores, addressSave);
        QCOMPARE(address.toJson(), stores.user.address().toJson());
        fillIn(stores, guestSave);
        QCOMPARE(guest.toJson(), stores.user.dataForSave().toJson());
        journey.app().services().saved.saveAddress(); // The next round starts with both from the same save.

        QCOMPARE(stores.place.version(), journey.server.venue().version());
        QCOMPARE(stores.theme.version(), journey.server.theme().version());
        const auto pictures = filesIn(journey.cacheFolder() + '/' + stores.settings.PLACE_ID + "/Theme");
        QVERIFY(!pictures.isEmpty() && pictures == filesIn(":/demo/theme"));
    }
};

int main(int argc, char *argv[])
{
    if (argc == 5 && VICTIM_OPTION == QLatin1StringView(argv[1])) {
        return runVictim(argc, argv);
    }
    KillTest test;
    return Journey::run(test, argc, argv);
}

#include "KillTest.moc"
