/*
 * Requests pictures through FileManager and checks when its waiters are called and which files end
 * up in the cache folder. addSource() registers a waiter for an address, the download goes to a
 * loopback server, and reCheckImage() tells the waiter that it has ended, well or badly. Downloads
 * finish in the event loop, hence the QTRY macros.
 */
#include "StorageRig.h"
#include "interfaces/PictureWaiter.h"
#include "support/LoopbackServer.h"
#include "tools/storage/Files.h"

#include <QTest>

namespace {

// Counts its calls and lets a test act from inside one, where the store is still going through its
// waiters.
struct Waiter : PictureWaiter {
    void reCheckImage() override
    {
        ++calls;
        onCall();
    }

    int calls = 0;
    // Starts as a function that does nothing, because calling an empty std::function throws.
    std::function<void()> onCall = [] {};
};

} // namespace

class PictureStoreTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void downloadsOnceAndCallsTheLaterWaiterFirst()
    {
        StorageRig rig;
        LoopbackServer server;
        server.serve("/1001/a.png?v=2", "picture");
        const QString url = server.url("/1001/a.png?v=2");
        Waiter first;
        Waiter removed;
        Waiter last;
        // The later waiter is called first, so this removes a waiter whose turn is still to come
        // in the same round. It must not be called any more; with the opposite order it would
        // already have had its call.
        last.onCall = [&] { rig.files->removeWaiter(removed); };
        // The first waiter is added twice for one address, yet it is to be called once.
        for (Waiter *waiter : {&first, &first, &removed, &last}) {
            rig.files->addSource(url, *waiter);
        }

        QTRY_COMPARE(first.calls, 1);
        QCOMPARE(last.calls, 1);
        QCOMPARE(removed.calls, 0);
        QCOMPARE(server.exchanges.size(), 1);
        QCOMPARE(rig.stored().size(), 1);
        QCOMPARE(Files::read(rig.files->getDataImageFromStorage(url).toLocalFile()), "picture");

        rig.files->removeAllImages();
        QVERIFY(!rig.files->checkImageInStorage(url));
        rig.files->addSource(url, first);
        QTRY_VERIFY(rig.files->checkImageInStorage(url));
    }

    void addressesThatEndAlikeKeepTheirOwnPictures()
    {
        StorageRig rig;
        LoopbackServer server;
        // The last segment is the same in all three; they differ in a folder or in the query. A
        // file name built from the last segment alone would let one picture replace another, and
        // the suffix must stay ".jpg" even with a query behind it.
        const QStringList paths{"/1001/12/preview.jpg", "/1001/13/preview.jpg", "/1001/12/preview.jpg?v=2"};
        Waiter waiter;
        for (const QString &path : paths) {
            server.serve(path, path.toUtf8());
            rig.files->addSource(server.url(path), waiter);
        }
        QTRY_COMPARE(waiter.calls, paths.size());

        for (const QString &path : paths) {
            const QUrl stored = rig.files->getDataImageFromStorage(server.url(path));
            QCOMPARE(Files::read(stored.toLocalFile()), path.toUtf8());
            QVERIFY2(stored.fileName().endsWith(".jpg"), qPrintable(stored.fileName()));
        }
        QCOMPARE(server.exchanges.size(), paths.size());
    }

    void storesNoErrorPageAndTriesAgainOnRequest()
    {
        StorageRig rig;
        LoopbackServer server;
        server.serve("/1001/a.png", "<html>Busy</html>", 503);
        Waiter waiter;
        rig.files->addSource(server.url("/1001/a.png"), waiter);
        // The waiter hears of the failure as well, while the error page's body must not be stored
        // as a picture.
        QTRY_COMPARE(waiter.calls, 1);
        QVERIFY(rig.stored().isEmpty());

        server.serve("/1001/a.png", "picture");
        // The failed address is still remembered with its waiter, so this fetches it again without
        // a new addSource().
        rig.files->reLoadSources();
        QTRY_COMPARE(waiter.calls, 2);
        QVERIFY(rig.files->checkImageInStorage(server.url("/1001/a.png")));

        // Nobody waits any more, so only the new address is fetched.
        rig.files->reLoadSources();
        rig.files->addSource(server.url("/1001/b.png"), waiter);
        QTRY_COMPARE(server.paths(), QStringList({"/1001/a.png", "/1001/a.png", "/1001/b.png"}));
    }

    void storesOnlyTheVenuesOwnPictures()
    {
        StorageRig rig;
        rig.settings.PLACE_ID = "100001"; // Cannot be part of a port number.
        rig.restart();
        LoopbackServer server;
        server.serve("/other/a.png", "picture");
        Waiter waiter;
        rig.files->addSource(server.url("/other/a.png"), waiter);
        // The address lacks the venue's id, so nothing is stored, but the waiter must still be
        // called or it would wait forever.
        QTRY_COMPARE(waiter.calls, 1);
        QVERIFY(rig.stored().isEmpty());
    }

    void nameNeverStandsForAnotherFile_data()
    {
        QTest::addColumn<QString>("segment");
        // The segments are names of records, the name of a stored file, folders, nothing at all
        // and a path with a backslash. Used unchanged as a file name, they could hit something
        // other than a picture.
        for (const char *segment : {"USER", "THEME", "1001", "version.json", "..", ".", "", "..\\dh_menu.json"}) {
            QTest::addRow("'%s'", segment) << segment;
        }
        // Longer than the 255 bytes that common file systems allow for a name.
        QTest::newRow("too long") << QString(300, 'x');
    }

    void nameNeverStandsForAnotherFile()
    {
        QFETCH(QString, segment);
        StorageRig rig;
        rig.files->save("IMAGE_VERSION", QJsonObject{{"number", 4}});
        LoopbackServer server;
        const QString url = server.url("/1001/" + segment);
        QVERIFY(!rig.files->checkImageInStorage(url));

        Waiter waiter;
        rig.files->addSource(url, waiter);
        QTRY_COMPARE(server.exchanges.size(), 1);
        // Answering the exchange directly makes the test independent of the path under which a
        // segment such as ".." arrives.
        server.exchanges[0].answer("picture");
        QTRY_COMPARE(waiter.calls, 1);

        QCOMPARE(Files::read(rig.files->getDataImageFromStorage(url).toLocalFile()), "picture");
        QCOMPARE(rig.files->localImageVersion(), 4);
        QCOMPARE(rig.files->getLocalDataImagesAsArray().size(), 2);
        // One is the version record, still reading 4, and the other the picture under a name of
        // its own.
        QCOMPARE(rig.stored().size(), 2);
    }
};

QTEST_GUILESS_MAIN(PictureStoreTest)
#include "PictureStoreTest.moc"
