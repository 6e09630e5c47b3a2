/*
 * Walks through the home page and its four tabs, menu, about, news and gallery, with full, sparse
 * and oversized venue data. Tests shape the server's venue before start() and then tap, swipe or
 * scroll like a guest. Pictures arrive later than the items that hold them, so awaitPicture()
 * waits for them, while the server's fault chooser makes chosen files fail or hang. Checks that
 * something is absent usually follow a wait for something present on the same page, because
 * shows() looks just once.
 */
#include "support/ui/Journey.h"

#include <QJsonArray>

namespace {

void failPictures(Journey &guest, const QStringList &files)
{
    // The chooser runs later, when requests come in, so it keeps its own copy of the list. Files
    // are matched by name alone, whatever their folder, and others get a default Fault.
    guest.server.faults().setChooser([files](const Request &request) {
        return files.contains(request.url.fileName()) ? Fault::httpStatus(404) : Fault();
    });
}

void awaitPicture(Journey &guest, const QString &path, Driver::Caller caller = {})
{
    // The path must be shown before its property is read, since the item may not exist yet. An
    // item can be visible before its picture is ready, so visibility alone is not enough.
    guest.waitFor([&] { return guest.shows(path) && guest.find(path)->property("ready").toBool(); }, path, caller);
}

qsizetype pagesMade(const Journey &guest)
{
    const auto *row = guest.find("RootPlace/pages")->property("contentItem").value<QQuickItem *>();
    // A page that has not been built is an item without children, so counting those with children
    // tells how many tabs have been made.
    return std::ranges::count_if(row->childItems(),
                                 [](const QQuickItem *page) { return !page->childItems().isEmpty(); });
}

} // namespace

class HomeTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void tabsFollowTapsAndSwipes()
    {
        Journey guest;
        guest.start();
        const PlaceFrame &home = guest.screens().RootPlace;
        guest.see("RootPlace/tab:3", "Галерея");
        QCOMPARE(pagesMade(guest), 1);

        guest.tap("RootPlace/tab:1");
        guest.see("RootPlace/about");
        guest.seeNo("RootPlace/menu");
        // A swipe to the left by 0.45 turns from tab 1 to tab 2, and the marker must come to rest
        // at the left edge of that tab.
        guest.swipe("RootPlace/pages", {-0.45, 0});
        guest.waitFor([&] { return home.page() == 2; }, "the swipe to settle");
        QCOMPARE(guest.see("RootPlace/marker")->x(), guest.see("RootPlace/tab:2")->x());

        guest.tap("news:news-pizza");
        guest.see("RootNews");
        guest.back();
        guest.see("RootPlace/news");
        // Menu, about and news have been visited and stay built. The gallery has not been opened
        // and is still not made.
        QCOMPARE(pagesMade(guest), 3);

        // After a change of width the current tab must take the new width and start at the
        // window's left edge. A page left at its old offset would show parts of two tabs.
        guest.window()->resize(480, 700);
        const auto fillsTheWindow = [&] {
            const QQuickItem *page = guest.find("RootPlace/news");
            return page && page->width() == 480 && page->mapToScene({}).x() == 0;
        };
        guest.waitFor(fillsTheWindow, "the tab to keep its place");
        guest.tap("RootPlace/tab:0");
        guest.see("RootPlace/section:soups");
        // Equal positions mean that the strip sits at the very top of the menu page, not scrolled
        // away.
        QCOMPARE(guest.see("RootPlace/strip")->mapToScene({}), guest.see("RootPlace/pages")->mapToScene({}));
        // The swipe starts over rows that can be tapped themselves, and must still turn the page.
        guest.swipe("RootPlace/pages", {-0.45, 0});
        guest.waitFor([&] { return home.page() == 1; }, "a swipe over the menu's rows to settle");
    }

    void aBareVenueShowsWhatItHas()
    {
        Journey guest;
        Package &venue = guest.server.venue();
        for (const QString path : {"news", "infoblocks", "workTimeTable", "modules/A", "modules/C",
                                   "modules/B/data/desc", "modules/B/data/site", "modules/B/data/email"}) {
            // In Qt an undefined value assigned to a key removes that key, so these blocks are
            // missing rather than empty. The phone is left in place.
            venue.setValue(path.split('/'), QJsonValue::Undefined);
        }
        guest.start();
        guest.see("RootPlace/menu/empty", "Меню не заполнено");
        QVERIFY(!guest.shows("RootPlace/tab:3") && !guest.shows("RootPlace/strip"));

        guest.tap("RootPlace/tab:1");
        // Seeing the phone entry first proves that the about page is there, so the single looks
        // below cannot pass just because it has not been built yet.
        guest.see("about/CALL");
        for (const QString part : {"hours", "description", "SITE", "EMAIL", "info:0"}) {
            QVERIFY2(!guest.shows("about/" + part), qPrintable(part));
        }
        guest.tap("RootPlace/tab:2");
        guest.see("RootPlace/news/empty", "Нет действующих акций");
    }

    void theAboutPageTellsOfTheVenue()
    {
        Journey guest;
        guest.start();
        guest.tap("RootPlace/tab:1");
        guest.see("about/status", "Мы открыты");
        // Day 4 is Friday, so the days count from 0 for Monday. The closing hour lies past
        // midnight.
        guest.see("about/day:4", "Пт\n10:00\n02:00");
        guest.see("about/description", "семейный ресторан");
        awaitPicture(guest, "about/logo");
        guest.screenshot("about");

        for (const QString contact : {"CALL", "SITE", "EMAIL", "VK", "INSTAGRAM"}) {
            guest.tap("about/" + contact);
        }
        // Comparing the whole list also catches a tap that opens nothing or opens twice.
        QCOMPARE(
            QUrl::toStringList(guest.platform.opener.opened),
            QStringList({"tel:+74852001001", "https://tmin-i-med.example.org", "mailto:hello@tmin-i-med.example.org",
                         "https://vk.example.org/tmin-i-med", "https://instagram.example.org/tmin-i-med"}));

        guest.tap("about/info:0");
        guest.see("about/info:0/body", "Волжская набережная, 12");
        guest.tap("about/info:1");
        guest.see("about/info:1/body");
        guest.screenshot("about-blocks");
        // Opening the second block has not closed the first, whose body is still there to tap. A
        // tap on the body folds its block.
        guest.tap("about/info:0/body");
        guest.seeNo("about/info:0/body");

        guest.platform.clock.time.setTime({23, 30});
        // Tapping the tab that is already open renews the page: the status is worked out from the
        // new time and the block left open is folded.
        guest.tap("RootPlace/tab:1");
        guest.see("about/status", "Мы закрыты");
        guest.seeNo("about/info:1/body");
    }

    void theStripTurnsAndOpensItsItem()
    {
        Journey guest;
        QJsonObject news;
        // Two-digit ids keep their numeric order when sorted as text, as the keys of a QJsonObject
        // are. That makes item 10 the first and 29 the last.
        for (int number = 10; number < 30; ++number) {
            const QString id = QString::number(number);
            news[id] = QJsonObject{{"id", id}, {"name", "news-honey_name"}};
        }
        news["10"] = QJsonObject{{"id", "10"}, {"name", "news-pizza_name"}, {"dh_preview", "news-pizza"}};
        guest.server.venue().setValue({"news"}, news);
        failPictures(guest, {"news-pizza.jpg"});
        guest.start();

        // The first item keeps its place and title although its picture fails to load.
        guest.see("RootPlace/strip/title", guest.textOf("news-pizza_name"));
        // There are 20 items but 15 dots, so the strip stops at 15 while the news tab below still
        // reaches item 29.
        QCOMPARE(guest.findAll("RootPlace/strip/dot").size(), 15);
        // Nothing is touched between the two titles: the strip turns by itself, and a tap then
        // opens the item it has turned to.
        guest.see("RootPlace/strip/title", guest.textOf("news-honey_name"));
        guest.tap("RootPlace/strip");
        guest.see("RootNews/title", guest.textOf("news-honey_name"));
        QVERIFY(!guest.shows("RootNews/picture"));

        guest.back();
        guest.tap("RootPlace/tab:2");
        guest.scrollTo("RootPlace/cards", "news:29");
    }

    void readsTheNews()
    {
        Journey guest;
        failPictures(guest, {"news-bliny.jpg"});
        guest.start();
        guest.tap("RootPlace/tab:2");
        awaitPicture(guest, "news:news-pizza/picture");
        guest.screenshot("news");

        guest.tap("news:news-bliny");
        guest.see("RootNews/description", guest.textOf("news-bliny_text"));
        // The picture's request ends in a 404, and the item page stays with its text but without
        // the picture.
        guest.seeNo("RootNews/picture");
        guest.back();

        guest.tap("news:news-pizza");
        guest.see("RootNews/title", guest.textOf("news-pizza_name"));
        awaitPicture(guest, "RootNews/picture");
        const QSizeF size = guest.see("RootNews/picture")->size();
        // The height follows from the width at 375 to 1080, so a picture 432 wide is 150 high.
        QCOMPARE(size.height(), size.width() * 375 / 1080);
        guest.screenshot("news-item");
    }

    void looksThroughTheGallery()
    {
        Journey guest;
        // Three ways to have no picture: dinner loses its entry among the images, hall fails as a
        // small picture and samovar fails at full size.
        guest.server.venue().setValue({"images", "gallery-dinner"}, QJsonValue::Undefined);
        failPictures(guest, {"gallery-hall-small.jpg", "gallery-samovar.jpg"});
        guest.start();
        guest.tap("RootPlace/tab:3");
        awaitPicture(guest, "tile:gallery-breakfast/picture");
        // A tile whose small picture fails disappears. The equal heights below show that samovar
        // and house share a row.
        guest.seeNo("tile:gallery-hall");
        QCOMPARE(guest.see("tile:gallery-samovar")->y(), guest.see("tile:gallery-house")->y());
        guest.screenshot("gallery");

        guest.tap("tile:gallery-dinner");
        // Without an entry among the images the tap opens nothing.
        QVERIFY(!guest.shows("RootGallery"));
        guest.tap("tile:gallery-samovar");
        guest.seeNo("RootGallery");
        // The frame data proves that the tap did reach the gallery, which then closed when the
        // full picture failed.
        QCOMPARE(guest.screens().RootGallery.frameData(), "gallery-samovar");

        // This chooser takes the place of the earlier one, so the files that failed before are
        // served from now on.
        guest.server.faults().setChooser([](const Request &request) {
            return request.url.fileName() == "gallery-stove.jpg" ? Fault::hold() : Fault();
        });
        guest.tap("tile:gallery-stove");
        guest.see("RootGallery/spinner");
        // The request must have reached the server before the release, or there would be nothing
        // to let go and the spinner would stay.
        guest.waitFor([&] { return guest.server.faults().heldCount() > 0; }, "the request for the picture");
        guest.server.faults().release();
        guest.seeNo("RootGallery/spinner");
        guest.screenshot("gallery-picture");
        guest.tap("RootGallery/picture");
        guest.seeNo("RootGallery");

        // Tapping the tab again asks for the failed small picture once more. It now loads, and the
        // tile for hall is back.
        guest.tap("RootPlace/tab:3");
        awaitPicture(guest, "tile:gallery-hall/picture");
    }

    void theTabsShowWhereTheyStandWhileTheyScroll()
    {
        Journey guest;
        QJsonObject pictures;
        QJsonObject news;
        for (int number = 10; number < 40; ++number) {
            const QString id = QString::number(number);
            pictures[id] =
                QJsonObject{{"Id", id}, {"dh_preview", "gallery-house-small"}, {"dh_standard", "gallery-house"}};
            news[id] = QJsonObject{{"id", id}, {"name", "news-honey_name"}};
        }
        // Enough of each that every tab scrolls, also on a tall screen.
        Package &venue = guest.server.venue();
        venue.setValue({"modules", "A", "elements"}, pictures);
        venue.setValue({"news"}, news);
        venue.setValue({"translates", "ru_RU", "venue_text"}, QString("Щи да каша. ").repeated(200));
        guest.start();
        const std::pair<int, QString> tabs[] = {{1, "about"}, {2, "cards"}, {3, "gallery"}};
        for (const auto &[tab, page] : tabs) {
            const QString indicator = "RootPlace/" + page + "/indicator";
            guest.tap(QString("RootPlace/tab:%1").arg(tab));
            const QQuickItem *scroller = guest.see("RootPlace/" + page);
            QVERIFY(scroller);
            QVERIFY2(!guest.shows(indicator), qPrintable(page));

            // A finger that has moved the page and still holds it.
            const QPoint from = scroller->mapToScene({scroller->width() / 2, scroller->height() * 0.8}).toPoint();
            const QPoint by(0, -scroller->height() / 3);
            QTest::touchEvent(guest.window(), guest.finger()).press(0, from);
            for (int step = 1; step <= 10; ++step) {
                QTest::touchEvent(guest.window(), guest.finger()).move(0, from + by * step / 10);
                // Drawing between the steps lets the page follow the finger gradually instead of
                // seeing one jump.
                guest.drawNow();
            }
            // The finger is still down here, so the indicator must stay fully opaque until the
            // release further below.
            guest.waitFor([&] { return guest.shows(indicator) && guest.find(indicator)->opacity() == 1; }, indicator);
            if (const QQuickItem *bar = guest.find(indicator)) {
                const QRectF shown = bar->mapRectToScene(bar->boundingRect());
                const QRectF area = scroller->mapRectToScene(scroller->boundingRect());
                // The bar must lie within the page and end less than its own width from the right
                // edge. With a bar 4 wide and an edge at 480, its right side must be beyond 476.
                QVERIFY2(area.contains(shown) && shown.right() > area.right() - shown.width(), qPrintable(page));
            }
            guest.screenshot("scrolling-" + page);
            // The finger lifts where it last moved to, and the indicator must then go away.
            QTest::touchEvent(guest.window(), guest.finger()).release(0, from + by);
            guest.seeNo(indicator);
        }
    }
};

JOURNEY_MAIN(HomeTest)
#include "HomeTest.moc"
