/*
 * Loads pictures through PictureCache from local files, base64 text and a loopback HTTP server,
 * and checks their size, their colour and how often the source is read. Rig collects the answers
 * in a list, and fetch() runs the event loop until one arrives, because a load is answered only
 * after it has returned. A failed load is answered too, with a null image.
 */
#include "tools/storage/PictureCache.h"

#include "support/LoopbackServer.h"
#include "tools/net/ApiClient.h"
#include "tools/storage/Files.h"

#include <QBuffer>
#include <QNetworkAccessManager>
#include <QTest>

namespace {

// The natural size is 20 by 10, the same 2:1 shape as the bitmap below, so expected sizes follow
// one ratio.
constexpr auto SVG = R"(
<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 20 10"><rect width="20" height="10" fill="red"/></svg>)";

// Gives the encoded bytes of a plain 200 by 100 picture. The buffer needs no open() call, since
// Qt's image writer opens a closed device itself.
QByteArray bitmap(const char *format = "PNG", const QColor &color = Qt::red)
{
    QImage picture(200, 100, QImage::Format_ARGB32);
    picture.fill(color);
    QBuffer buffer;
    picture.save(&buffer, format);
    return buffer.data();
}

struct Rig {
    // The receiver ties the request to an object's life: once it is destroyed, the answer is
    // dropped. Without one, the cache itself is used and the request stays wanted.
    void load(const PictureCache::Request &request, QObject *receiver = nullptr)
    {
        cache.load(request, receiver ? receiver : &cache, [this](const QImage &picture) { pictures.append(picture); });
    }

    /// Loads the picture and waits for it.
    QImage fetch(const PictureCache::Request &request)
    {
        load(request);
        // A picture already in the list means that the cache answered inside load(), which counts
        // as an error just like no answer at all. The list must therefore be empty before fetch()
        // is called.
        if (!pictures.isEmpty() || !QTest::qWaitFor([this] { return !pictures.isEmpty(); })) {
            qFatal("A load must be answered, and only after it has returned");
        }
        return pictures.takeFirst();
    }

    QUrl file(const QByteArray &bytes) const
    {
        // The path is the same for each call, so a second call replaces the first picture under an
        // unchanged URL.
        Files::write(folder.filePath("picture"), bytes);
        return QUrl::fromLocalFile(folder.filePath("picture"));
    }

    QTemporaryDir folder;
    LoopbackServer server;
    QNetworkAccessManager network;
    // Declared after network, because members are initialised in order of declaration and the
    // cache is built on it.
    PictureCache cache{network};
    QList<QImage> pictures;
};

} // namespace

class PictureCacheTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs before each data row and turns any warning into a failure, so a picture that cannot be
    // decoded must not make Qt's decoders complain in the log.
    void init() { QTest::failOnWarning(QRegularExpression(".*")); }

    void decodesAtTheSizeAsked_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("cover");
        QTest::addColumn<QSize>("expected");

        // Fitting keeps the whole picture inside the box, so 200 by 100 in 50 by 50 becomes 50 by
        // 25. Covering fills the box and lets the longer side run over, which gives 100 by 50.
        QTest::newRow("fit") << bitmap() << QSize(50, 50) << false << QSize(50, 25);
        QTest::newRow("cover") << bitmap("JPEG") << QSize(50, 50) << true << QSize(100, 50);
        QTest::newRow("width alone") << bitmap() << QSize(40, 0) << false << QSize(40, 20);
        QTest::newRow("no size") << bitmap() << QSize() << false << QSize(200, 100);
        // A bitmap has no more detail to give, so a larger box leaves it at 200 by 100; a vector
        // is drawn at the size asked.
        QTest::newRow("bitmap not enlarged") << bitmap() << QSize(900, 900) << true << QSize(200, 100);
        QTest::newRow("vector enlarged") << QByteArray(SVG) << QSize(400, 400) << false << QSize(400, 200);
    }

    void decodesAtTheSizeAsked()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QSize, size);
        QFETCH(bool, cover);
        Rig rig;
        const PictureCache::Request request{rig.file(bytes), size, cover};
        const QImage picture = rig.fetch(request);
        QTEST(picture.size(), "expected");
        // These are the two formats that Qt's raster painting handles fastest, so drawing needs no
        // conversion.
        QVERIFY(picture.format() == QImage::Format_RGB32 || picture.format() == QImage::Format_ARGB32_Premultiplied);
        // The far corner shows that the picture was decoded to its end. The bound leaves room for
        // JPEG, which does not keep colours exactly.
        QVERIFY(picture.pixelColor(picture.rect().bottomRight()).red() > 250);
        // Equal cache keys mean shared pixel data: neither find() nor a second load has decoded
        // the picture again.
        QCOMPARE(rig.cache.find(request).cacheKey(), picture.cacheKey());
        QCOMPARE(rig.fetch(request).cacheKey(), picture.cacheKey());
    }

    void failsQuietlyAndTriesAgain_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("status");

        QTest::newRow("error status") << bitmap() << 404;
        QTest::newRow("empty") << QByteArray() << 200;
        QTest::newRow("web page") << QByteArray("<html><p>Hello</html>") << 200;
        // Sixty bytes cover the signature and header of the PNG, 33 bytes together, so its size
        // can be read while its pixels are incomplete. Half a picture must count as a failure.
        QTest::newRow("cut PNG") << bitmap().first(60) << 200;
        QTest::newRow("cut JPEG") << bitmap("JPEG").first(60) << 200;
        QTest::newRow("cut SVG") << QByteArray(SVG).first(80) << 200;
    }

    void failsQuietlyAndTriesAgain()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, status);
        Rig rig;
        rig.server.serve("/a", bytes, status);
        QVERIFY(rig.fetch({rig.server.url("/a")}).isNull());
        // The address is the same as before, so a remembered failure would make the second fetch
        // fail as well.
        rig.server.serve("/a", bitmap());
        QVERIFY(!rig.fetch({rig.server.url("/a")}).isNull());
    }

    void drawsBase64OnWhite()
    {
        Rig rig;
        // The PNG is fully transparent, so the white pixel can only come from a background laid
        // beneath it.
        const QImage picture = rig.fetch({PictureCache::getBitmapData(bitmap("PNG", Qt::transparent).toBase64())});
        QCOMPARE(picture.pixelColor(0, 0), QColor(Qt::white));
        QVERIFY(rig.fetch({PictureCache::getBitmapData("не картинка")}).isNull());
        QVERIFY(rig.fetch({}).isNull());
    }

    void downloadsOnceForAllSizes()
    {
        Rig rig;
        rig.server.serve("/a", bitmap());
        // All three loads start before the download can finish. They must share it, and the two
        // equal requests still get an answer each.
        for (const int width : {10, 10, 20}) {
            rig.load({rig.server.url("/a"), {width, 0}});
        }
        QTRY_COMPARE(rig.pictures.size(), 3);
        rig.pictures.clear();
        QCOMPARE(rig.fetch({rig.server.url("/a"), {30, 0}}).width(), 30);
        QCOMPARE(rig.server.exchanges.size(), 1);
    }

    void dropsWithdrawnRequests()
    {
        Rig rig;
        {
            // Destroyed before the event loop runs again, which withdraws all twenty requests
            // while most of them still wait in the queue.
            QObject scrolledAway;
            for (int i = 0; i < 20; ++i) {
                rig.server.serve(QString("/%1").arg(i), bitmap());
                rig.load({rig.server.url(QString("/%1").arg(i))}, &scrolledAway);
            }
        }
        // Address 19 was withdrawn and is asked for again, so it must be answered exactly once.
        // Address 10 lay in the middle of the queue and must never have reached the server.
        QVERIFY(!rig.fetch({rig.server.url("/19")}).isNull());
        QVERIFY(rig.pictures.isEmpty());
        QVERIFY(!rig.server.paths().contains("/10"));
    }

    void leavesAConnectionToTheApi()
    {
        Rig rig;
        // These paths are not served, so each download that starts keeps its connection busy. Qt
        // opens at most six HTTP/1.1 connections to one host, and a cache that took them all would
        // hold up the API call and the probe.
        for (int i = 0; i < 20; ++i) {
            rig.load({rig.server.url(QString("/stalled/%1").arg(i))});
        }
        QTRY_VERIFY(rig.server.exchanges.size() >= 3);
        ApiClient api(rig.network, rig.server.url("/api/"), rig.server.url("/probe"));
        api.apiRequest({});
        api.checkInternetStatus();
        QTRY_VERIFY(rig.server.paths().contains("/api/") && rig.server.paths().contains("/probe"));
    }

    void forgetsReplacedFiles()
    {
        Rig rig;
        const QUrl url = rig.file(bitmap());
        rig.fetch({url});
        // When the file changes, the full-size red picture is cached and this small one is still
        // loading. forgetFiles() must cover both, so the pending load has to answer with the new
        // blue picture.
        rig.load({url, {10, 10}});
        rig.file(bitmap("PNG", Qt::blue));
        rig.cache.forgetFiles();
        QTRY_COMPARE(rig.pictures.size(), 1);
        QCOMPARE(rig.pictures.takeFirst().pixelColor(0, 0), QColor(Qt::blue));
        QCOMPARE(rig.fetch({url}).pixelColor(0, 0), QColor(Qt::blue));
    }

    void boundsEntriesAndBytes()
    {
        Rig rig;
        const QUrl url = rig.file(SVG);
        const auto keptOf = [&](int count, int width) {
            for (int i = 1; i <= count; ++i) {
                // Each height makes a separate request, though the 2:1 drawing comes out equally
                // large. The callback stores an empty image instead of the picture, so that the
                // test counts answers without holding the pixels in memory.
                rig.cache.load({url, {width, width + i}}, &rig.cache,
                               [&rig](const QImage &) { rig.pictures.append(QImage()); });
            }
            int kept = 0;
            // If the answers do not all arrive within a minute, the count stays 0 and the
            // comparison fails.
            if (QTest::qWaitFor([&] { return rig.pictures.size() == count; }, 60'000)) {
                for (int i = 1; i <= count; ++i) {
                    kept += rig.cache.find({url, {width, width + i}}).isNull() ? 0 : 1;
                }
            }
            rig.pictures.clear();
            return kept;
        };
        QCOMPARE(keptOf(1010, 2), 1000);
        // A picture is 4000 by 2000 pixels of 4 bytes, or 32,000,000 bytes. Three fit and a fourth
        // does not, so the byte limit takes effect long before the limit of 1000 entries.
        QCOMPARE(keptOf(5, 4000), 3); // 32 MB each.
    }
};

// Creates a GUI application object, unlike the guiless runner of the other tests.
QTEST_MAIN(PictureCacheTest)
#include "PictureCacheTest.moc"
