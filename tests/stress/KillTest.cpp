#include "app/WebViewSetUp.h"
#include "stress/support/Dice.h"
#include "support/ui/Journey.h"
#include "tools/storage/Files.h"

#include <QDirIterator>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QTimer>

#include <csignal>

namespace {

constexpr QLatin1StringView VICTIM_OPTION("--victim");
constexpr auto SAVES = "saves";
constexpr auto SIGN_INS = "sign-ins";
/// Of the sign-in victim's steps, every third signs out and the others sign in as another number.
constexpr int SIGN_IN_STEPS = 30;

/// An encrypted store that outlives a kill: a file for each secret in a folder, replaced whole by each write. A test's
/// own app keeps its secrets in memory, so they are carried over before and after each of its runs.
class SecretFolder : public SecretStore
{
public:
    explicit SecretFolder(QString path)
        : m_path(std::move(path))
    {
    }

    void read(const QStringList &, std::function<void(const Secrets &)> done) override { done(all()); }
    void write(const QString &name, const QString &value) override
    {
        value.isEmpty() ? void(QFile::remove(m_path + '/' + name))
                        : void(Files::write(m_path + '/' + name, value.toUtf8()));
    }

    Secrets all() const
    {
        Secrets secrets;
        for (const QString &name : QDir(m_path).entryList(QDir::Files)) {
            secrets.insert(name, QString::fromUtf8(Files::read(m_path + '/' + name)));
        }
        return secrets;
    }
    void replaceBy(const Secrets &secrets)
    {
        QDir(m_path).removeRecursively();
        for (auto secret = secrets.begin(); secret != secrets.end(); ++secret) {
            write(secret.key(), secret.value());
        }
    }

private:
    QString m_path;
};

QString secretsFolder(const QString &cacheFolder)
{
    return cacheFolder + "/secrets";
}

/// The pairs that the sign-in victim signs in with, one for each step, as the test's server has issued them.
QString pairsFile(const QString &cacheFolder)
{
    return cacheFolder + "/pairs.json";
}

struct Pair {
    QString phone;
    Credentials credentials;
};

QList<Pair> readPairs(const QString &cacheFolder)
{
    QList<Pair> pairs;
    for (const QJsonValue pair : QJsonDocument::fromJson(Files::read(pairsFile(cacheFolder))).array()) {
        pairs.append({pair["phone"].toString(),
                      {.session = pair["session"].toString(),
                       .code = pair["code"].toString(),
                       .token = pair["token"].toString(),
                       .refreshToken = pair["refreshToken"].toString()}});
    }
    return pairs;
}

/// The sign-in as it stands after this step, the first step being 1; the one before the first is `start`.
UserSaveObject signInAfter(int step, const QList<Pair> &pairs, const UserSaveObject &start)
{
    if (step == 0) {
        return start;
    }
    const int signedIn = step % 3 == 0 ? step - 1 : step;
    const Pair &pair = pairs[signedIn - 1];
    UserSaveObject signIn{.clientName = "Гость " + QString::number(signedIn), .clientId = pair.phone};
    if (signedIn == step) {
        signIn.authPin = pair.credentials.code;
        signIn.authSession = pair.credentials.session;
        signIn.authToken = pair.credentials.token;
        signIn.authRefreshToken = pair.credentials.refreshToken;
    }
    return signIn;
}

/// Signs out, or signs in as the next number in the place of the one that stands, as the answers would.
void takeStep(Main &app, int step, const QList<Pair> &pairs)
{
    User &user = app.stores().user;
    if (!user.authToken.isEmpty()) {
        app.services().requests.endSignIn(RequestCatalogue::Farewell::DeleteToken);
    }
    if (step % 3 != 0) {
        const Pair &pair = pairs[step - 1];
        user.startNewSignIn(pair.phone);
        user.setNewSignInSession(pair.credentials.session);
        user.setNewSignInPin(pair.credentials.code);
        user.setNewSignInName("Гость " + QString::number(step));
        user.takeNewSignIn(user.newSignIn(), pair.credentials.token, pair.credentials.refreshToken);
    }
    app.services().saved.saveUser();
}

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

/// The closed pipe ends the victim, should the test itself be killed.
bool report(int step)
{
    if (printf("%d\n", step) > 0 && fflush(stdout) == 0) {
        return true;
    }
    QCoreApplication::quit();
    return false;
}

/// The app without a window: it starts, with whatever update that takes, and then saves until it is killed.
/// It prints the number of each save that is complete. The sign-in victim takes its steps one by one, so that the
/// farewells go out and their answers are saved in between, and then waits for the kill.
int runVictim(int argc, char *argv[])
{
    setUpWebView();
    const QGuiApplication application(argc, argv);
    BuildSettings build = BuildSettings::ofThisBuild();
    build.probeUrl = argv[3];
    build.API_URL = argv[4];
    FakePlatform platform;
    SecretFolder secrets(secretsFolder(argv[2]));
    Main app(build, {platform.clock, platform.device, secrets, platform.opener, platform.push, argv[2]});
    const QList<Pair> pairs = readPairs(argv[2]);
    QTimer steps;
    QObject::connect(&app.services().startUp, &StartUp::placeOpened, [&] {
        if (argv[5] == QLatin1StringView(SIGN_INS)) {
            report(0);
            QObject::connect(&steps, &QTimer::timeout, [&, step = 0]() mutable {
                if (++step > SIGN_IN_STEPS) {
                    steps.stop();
                    return;
                }
                takeStep(app, step, pairs);
                report(step);
            });
            steps.start(0);
            return;
        }
        for (int save = app.stores().user.discontCard.toInt(); report(save);) {
            fillIn(app.stores(), ++save);
            app.services().saved.saveUser();
            app.services().saved.saveAddress();
        }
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
        SecretFolder secrets(secretsFolder(journey.cacheFolder()));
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
            secrets.replaceBy(journey.platform.secrets.secrets);
            if (!moment.isEmpty()) {
                (moment == Request::themePackage ? journey.server.theme() : journey.server.venue()).bumpVersion();
            }
            const int lastSave = runAndKill(journey, SAVES, moment, dice.between(0, spanMs));

            journey.server.clearRequests();
            journey.platform.secrets.secrets = secrets.all();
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

    /// The victim signs out and signs in as other numbers, and is killed at any moment of it: the sign-in comes back
    /// as it stood before the step under way or after it, and every pair that it has let go is ended.
    void aSignInSurvivesKills()
    {
        Dice dice(Dice::chosenSeed());
        Journey journey;
        SecretFolder secrets(secretsFolder(journey.cacheFolder()));
        journey.start();
        double spanMs = 40;
        int inTime = 0;
        const int rounds = Dice::setting("VENUE_ROUNDS", 12);
        for (int round = 0; (round < rounds || inTime == 0) && !QTest::currentTestFailed(); ++round) {
            QVERIFY2(round < rounds + 30, "No kill came in time");
            const UserSaveObject before = journey.stores().user.dataForSave();
            const QList<Pair> pairs = issuePairs(journey, round);
            journey.quit();
            secrets.replaceBy(journey.platform.secrets.secrets);
            const int lastStep = runAndKill(journey, SIGN_INS, {}, dice.between(0, spanMs));
            // The span shrinks when the kill comes after the last step, and grows when it comes in time.
            const bool inTimeNow = lastStep < SIGN_IN_STEPS;
            inTime += inTimeNow ? 1 : 0;
            spanMs *= inTimeNow ? 1.2 : 0.7;

            journey.platform.secrets.secrets = secrets.all();
            journey.start();
            checkSignIn(journey, pairs, before, lastStep);
        }
        qInfo("Seed %d: %d kills in time", Dice::chosenSeed(), inTime);
    }

private:
    static QList<Pair> issuePairs(Journey &journey, int round)
    {
        QList<Pair> pairs;
        QJsonArray stored;
        for (int step = 1; step <= SIGN_IN_STEPS; ++step) {
            const QString phone = "9991" + QString::number(round * 100 + step).rightJustified(6, '0');
            const Credentials credentials = journey.server.auth().signIn(phone);
            pairs.append({phone, credentials});
            stored.append(QJsonObject{{"phone", phone},
                                      {"session", credentials.session},
                                      {"code", credentials.code},
                                      {"token", credentials.token},
                                      {"refreshToken", credentials.refreshToken}});
        }
        Files::write(pairsFile(journey.cacheFolder()), QJsonDocument(stored).toJson());
        return pairs;
    }

    /// Kills the victim so long after it has asked for the package, or else after its first save. Returns the last save
    /// that it has reported.
    static int runAndKill(Journey &journey, const QString &mode, const QString &package, double delayMs)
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
                     {VICTIM_OPTION, journey.cacheFolder(), journey.build.probeUrl, journey.build.API_URL, mode});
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

    static void checkSignIn(Journey &journey, const QList<Pair> &pairs, const UserSaveObject &before, int lastStep)
    {
        const User &user = journey.stores().user;
        const auto standsAfter = [&](int step) {
            const UserSaveObject due = signInAfter(step, pairs, before);
            return step <= SIGN_IN_STEPS && user.clientId == due.clientId && user.clientName == due.clientName
                && user.authPin == due.authPin && user.authSession == due.authSession && user.authToken == due.authToken
                && user.authRefreshToken == due.authRefreshToken;
        };
        QVERIFY2(standsAfter(lastStep) || standsAfter(lastStep + 1),
                 qPrintable(QString("After step %1 the sign-in of %2 stands with the token \"%3\" and the code \"%4\"")
                                .arg(lastStep)
                                .arg(user.clientId, user.authToken, user.authPin)));

        journey.waitFor(
            [&] { return user.farewells.isEmpty() && !journey.app().services().registry.findMethod("DeleteToken"); },
            "the farewells");
        QStringList held{before.authToken};
        for (int step = 1; step <= lastStep; ++step) {
            held.append(signInAfter(step, pairs, before).authToken);
        }
        const QStringList live = journey.server.auth().liveTokens();
        for (const QString &token : std::as_const(held)) {
            QVERIFY2(token == user.authToken || !live.contains(token),
                     qPrintable(QString("After step %1 the pair of \"%2\" is left live").arg(lastStep).arg(token)));
        }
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
    if (argc == 6 && VICTIM_OPTION == QLatin1StringView(argv[1])) {
        return runVictim(argc, argv);
    }
    KillTest test;
    return Journey::run(test, argc, argv);
}

#include "KillTest.moc"
