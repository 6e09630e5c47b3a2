/*
 * Runs the server as a separate program and checks its console output and exit code.
 */
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTest>

class DemoProgramTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void saysWhereItListensOrWhyItCannot()
    {
        QProcess first;
        // Stops the server also when a failed check returns early.
        const auto stop = qScopeGuard([&first] {
            first.kill();
            first.waitForFinished();
        });
        // Port 0 lets the system pick a free one, which the program prints.
        first.start(DEMO_SERVER_PROGRAM, {"--port", "0"});
        QVERIFY(first.waitForReadyRead());
        const QString port =
            QRegularExpression(R"(listening on http://127\.0\.0\.1:(\d+))").match(first.readLine()).captured(1);
        QVERIFY(!port.isEmpty());

        // The first port is taken by the running server; 70000 is above the limit of 65535.
        for (const QString &badPort : {port, QString("70000")}) {
            QProcess second;
            second.start(DEMO_SERVER_PROGRAM, {"--port", badPort});
            QVERIFY(second.waitForFinished());
            QCOMPARE(second.exitCode(), 1);
            QVERIFY(second.readAllStandardError().contains("port"));
        }
    }
};

QTEST_GUILESS_MAIN(DemoProgramTest)
#include "DemoProgramTest.moc"
