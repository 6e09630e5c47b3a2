/*
 * Checks the download queue against a local server: one address is fetched at a time, in order,
 * and a failure does not stop the rest. Addresses go in through load(), and results come back as
 * loader events, which the rig condenses into a list of outcomes. Several tests change the queue
 * while a download is running, where a late or doubled event would show up in that list.
 */
#include "tools/net/DataLoader.h"

#include "support/LoopbackServer.h"

#include <QNetworkAccessManager>
#include <QTest>
#include <QTimer>

using namespace std::chrono_literals;

namespace {

struct Rig {
    explicit Rig(std::chrono::milliseconds silenceLimit = Http::SILENCE_LIMIT)
        : loader(network, silenceLimit)
    {
        server.serve("/a", "A");
        server.serve("/b", "B");
        QObject::connect(&loader, &DataLoader::loaderEvent, [this](const DataLoaderEvent &event) {
            // A completed load adds its text, a network error "failed" and another failure
            // "refused". Events that do not end a load are left out.
            if (event.type == DataLoaderEvent::DATALOAD_STATUS_COMPLETE) {
                outcomes.append(event.data);
            } else if (event.failed()) {
                outcomes.append(event.type == DataLoaderEvent::DATALOAD_STATUS_IO_ERROR ? "failed" : "refused");
            }
        });
    }

    LoopbackServer server;
    QNetworkAccessManager network;
    DataLoader loader;
    QStringList outcomes;
};

} // namespace

class DataLoaderTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void goesThroughTheQueueInOrderPastFailures()
    {
        Rig rig;
        rig.server.serve("/gone", "<html>Not found</html>", 404);
        // A local file is refused without a request, but its outcome still takes its turn in the
        // list.
        rig.loader.load(QUrl::fromLocalFile(QCoreApplication::applicationFilePath()).toString());
        for (const char *path : {"/cut", "/a", "/gone", "/a", "/b"}) {
            rig.loader.load(rig.server.url(path));
        }
        // Nothing is reported from inside load(), so a caller can queue several addresses before
        // the first event.
        QVERIFY(rig.outcomes.isEmpty());

        // Just the first address has been asked for. The length of 5 includes the load under way
        // but not the refused file.
        QTRY_COMPARE(rig.server.paths(), QStringList{"/cut"});
        QCOMPARE(rig.loader.queueLength(), 5);
        // Ten bytes are announced and four sent, so the load must fail and "half" must not be
        // passed on as data. The repeated "/a" is loaded twice, as duplicates are not merged.
        rig.server.exchanges[0].socket->write(LoopbackServer::headOf(200, 10) + "half");
        rig.server.exchanges[0].socket->close();
        QTRY_COMPARE(rig.outcomes, QStringList({"refused", "failed", "A", "failed", "A", "B"}));
        QCOMPARE(rig.loader.queueLength(), 0);
    }

    void clearsAndRestarts()
    {
        Rig rig;
        rig.loader.load(rig.server.url("/slow"));
        rig.loader.load(rig.server.url("/a"));
        QTRY_COMPARE(rig.server.exchanges.size(), 1);
        // Restarting asks for the current address again from the beginning and leaves "/a" waiting
        // behind it.
        rig.loader.restartLoadAfterError();
        QTRY_COMPARE(rig.server.paths(), QStringList({"/slow", "/slow"}));
        // Drops both the running load and the waiting one without an outcome, so "B" is the sole
        // entry.
        rig.loader.clearAllLoads();
        rig.loader.load(rig.server.url("/b"));
        QTRY_COMPARE(rig.outcomes, QStringList{"B"});
    }

    void listenerMayReplaceTheQueue()
    {
        Rig rig;
        // Calls back into the loader while it is still emitting, so the loader must not go on with
        // the old queue afterwards. The rig was connected first and has noted "A" by then.
        // "/never" has no route, so asking for it would hold up "/b".
        connect(&rig.loader, &DataLoader::loaderEvent, this, [&rig](const DataLoaderEvent &event) {
            if (event.data == "A") {
                rig.loader.clearAllLoads();
                rig.loader.load(rig.server.url("/b"));
            }
        });
        rig.loader.load(rig.server.url("/a"));
        rig.loader.load(rig.server.url("/never"));
        QTRY_COMPARE(rig.outcomes, QStringList({"A", "B"}));
    }

    void givesUpOnSilenceButNotOnASlowDownload()
    {
        // The limit is on silence, not on the whole download: 30 bytes at 50 ms intervals take
        // about 1.45 s, longer than the 1 s allowed, but no pause comes near it. "/silent" gets no
        // answer at all and must fail.
        Rig rig(1s);
        rig.loader.load(rig.server.url("/slow"));
        rig.loader.load(rig.server.url("/silent"));
        QTRY_COMPARE(rig.server.exchanges.size(), 1);

        constexpr int length = 30;
        QTcpSocket *socket = rig.server.exchanges[0].socket;
        socket->write(LoopbackServer::headOf(200, length));
        for (int i = 0; i < length; ++i) {
            // The socket is the context of the timers, so none of them fires after it is gone.
            QTimer::singleShot(i * 50ms, socket, [socket] { socket->write("x"); });
        }
        QTRY_COMPARE_WITH_TIMEOUT(rig.outcomes, QStringList({QString(length, 'x'), "failed"}), 20'000);
    }
};

QTEST_GUILESS_MAIN(DataLoaderTest)
#include "DataLoaderTest.moc"
