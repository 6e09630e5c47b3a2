#include "platform/KeychainSecretStore.h"

#include <QLocalServer>
#include <QProcess>
#include <QTest>
#include <QTimer>

namespace {

/// One run of an app: prints the secrets "a" and "b", makes the given writes
/// ("name=value"), and exits at once. A process of its own, since the keyring's library finds its bus only once.
int runAsApp(std::chrono::milliseconds patience, const QStringList &writes)
{
    KeychainSecretStore store("org.example.test", patience);
    QTimer::singleShot(0, &store, [&] {
        store.read({"a", "b"}, [&](const SecretStore::Secrets &secrets) {
            std::printf("[%s|%s]", qUtf8Printable(secrets["a"]), qUtf8Printable(secrets["b"]));
            for (const QString &write : writes) {
                store.write(write.section('=', 0, 0), write.section('=', 1));
            }
            QCoreApplication::exit();
        });
    });
    return QCoreApplication::exec();
}

/// Runs the script in an empty home folder, with this program as "$APP", and gives its output.
QString runScript(const QTemporaryDir &home, const QString &script)
{
    QProcessEnvironment environment;
    environment.insert("PATH", qEnvironmentVariable("PATH"));
    environment.insert("LC_ALL", "C.UTF-8");
    environment.insert("HOME", home.path());
    environment.insert("XDG_RUNTIME_DIR", home.path());
    environment.insert("APP", QCoreApplication::applicationFilePath());

    QProcess shell;
    shell.setProcessEnvironment(environment);
    shell.start("sh", {"-ec", script});
    const bool succeeded = shell.waitForFinished(60'000) && shell.exitCode() == 0;
    return succeeded ? shell.readAllStandardOutput() : "failed: " + shell.readAllStandardError();
}

bool anyFileHolds(const QTemporaryDir &home, const QString &text)
{
    return QProcess::execute("grep", {"-rqs", text, home.path()}) == 0;
}

} // namespace

class KeychainSecretStoreTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void keepsSecretsInARealKeyring()
    {
        const QTemporaryDir home;
        const QString script = R"(dbus-run-session -- sh -ec '
            printf password | gnome-keyring-daemon --unlock --components=secrets >/dev/null
            "$APP" --app 20000 a=top-secret b=ключ
            "$APP" --app 20000 a= b=replaced
            "$APP" --app 20000')";
        QCOMPARE(runScript(home, script), "[|][top-secret|ключ][|replaced]");
        QVERIFY(!anyFileHolds(home, "replaced"));
    }

    void keepsNothingWithoutAKeyring_data()
    {
        QTest::addColumn<QString>("app");

        // An hour's patience outlasts the test, so these two must end without it.
        QTest::newRow("no bus") << R"("$APP" --app 3600000)";
        QTest::newRow("dead bus") << R"(DBUS_SESSION_BUS_ADDRESS=unix:path=$HOME/dead "$APP" --app 3600000)";
        QTest::newRow("silent bus") << R"(DBUS_SESSION_BUS_ADDRESS=unix:path=$HOME/silent "$APP" --app 200)";
    }

    void keepsNothingWithoutAKeyring()
    {
        QFETCH(QString, app);
        const QTemporaryDir home;
        QLocalServer silentBus;
        QVERIFY(silentBus.listen(home.filePath("silent")));
        QCOMPARE(runScript(home, app + " a=top-secret; " + app), "[|][|]");
        QVERIFY(!anyFileHolds(home, "top-secret"));
    }
};

int main(int argc, char **argv)
{
    const QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.value(1) == "--app") {
        return runAsApp(std::chrono::milliseconds(arguments.value(2).toInt()), arguments.mid(3));
    }
    KeychainSecretStoreTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "KeychainSecretStoreTest.moc"
