/*
 * Drives the running app through four measurements and prints the results as named samples on
 * standard output. main() sets Qt up to draw without waiting, starts the app and waits for the
 * home page with its pictures; after that a single TimedGuest does the tapping, typing and
 * flinging. The measuring functions share this guest and the app's state, so they begin at the
 * home page and lead back to it. A step whose result is not in the next frame ends the process, so
 * a sequence of taps is also a check of the route.
 */
#include "Sample.h"
#include "probes/ProbeBuild.h"
#include "probes/TimedApp.h"
#include "probes/TimedGuest.h"
#include "tools/guest/Money.h"

#include <QTest>

using namespace Setting;

namespace {

// With 31 samples the runner's median is the sixteenth in order of size, so a few slow outliers do
// not move it.
constexpr int REPEATS = 31;
constexpr int FLINGS = 7;
constexpr auto HOME = "RootPlace";

// For "large" this gives "RootItems/dish:large-0"; rows count from 0, as the runner's dish ids do.
QString firstDishOf(const QString &section)
{
    return "RootItems/dish:" + section + "-0";
}

double openSection(TimedGuest &guest, const QString &section)
{
    // The time is taken before the pictures are waited for, so their loading is not in the figure.
    // Waiting for them afterwards keeps late loads out of the next measurement.
    const double time = guest.tapFor("RootPlace/section:" + section, firstDishOf(section)).toFrame;
    guest.awaitPictures();
    return time;
}

void measureRounds(TimedGuest &guest)
{
    const QString dish = firstDishOf(LARGE_SECTION);
    openSection(guest, LARGE_SECTION);
    // Added once, outside the loop, so that the rounds do not fill the basket any further and it
    // cannot account for a growth in memory.
    guest.tapFor(dish + "/add", dish + "/count");
    guest.pressFor(Qt::Key_Back, HOME);

    for (int round = 1; round <= 200; ++round) {
        guest.tapFor(QString("RootPlace/section:") + LARGE_SECTION, dish);
        guest.tapFor(dish + "/picture", "RootItem/panel");
        guest.tapFor("RootHeader/basket", "RootBasket/checkout");
        // Three presses retrace the way from the basket through the dish and the list to the home
        // page, where the next round starts.
        for (const char *page : {"RootItem", "RootItems", HOME}) {
            guest.pressFor(Qt::Key_Back, page);
        }
        // Three samples on either side, from rounds 18 to 20 and 198 to 200, so that one odd
        // reading does not decide the median. The runner allows a growth of 5 %: 200 MiB early
        // permits 210 MiB late.
        if (round >= 18 && round <= 20) {
            Sample::print("earlyMemory", Sample::memory("VmRSS"));
        } else if (round >= 198) {
            Sample::print("lateMemory", Sample::memory("VmRSS"));
        }
    }
}

void measureOpening(TimedGuest &guest)
{
    // The two sections take turns, so that a slow spell of the machine weighs on both sides of the
    // ratio.
    for (int repeat = 0; repeat < REPEATS; ++repeat) {
        Sample::print("smallSection", openSection(guest, SMALL_SECTION));
        guest.pressFor(Qt::Key_Back, HOME);
        Sample::print("largeSection", openSection(guest, LARGE_SECTION));
        guest.pressFor(Qt::Key_Back, HOME);
    }
}

QVariantList plainRows(const PlaceData &place)
{
    // Texts, picture addresses and prices are worked out here, before the fling, so that the plain
    // list only has to show ready values.
    QVariantList rows;
    const SectionListObject section = place.getItemIn(LARGE_SECTION);
    for (const ElementObject *dish : section.items) {
        rows.append(QVariantMap{
            {"picture", place.getImageURL(dish->dh_preview)},
            {"title", place.hashToText(dish->name)},
            {"description", place.hashToText(dish->description)},
            {"price", Money::priceWithSign(dish->price, place.currency())},
        });
    }
    return rows;
}

void measureFlings(TimedGuest &guest, TimedApp &desktop)
{
    openSection(guest, LARGE_SECTION);
    QQuickItem *list = guest.await("RootItems/rows");

    QQuickView plain;
    // Shifted right by the 400 pixels of WINDOW_SIZE, to stand beside the app's window rather than
    // over it.
    plain.setGeometry(desktop.window().geometry().translated(WINDOW_SIZE.width(), 0));
    plain.setResizeMode(QQuickView::SizeRootObjectToView);
    // Must come before setSource(), which creates the root object with these values. The row
    // height is taken from the app's list, so that equal distances bring equally many rows into
    // view.
    plain.setInitialProperties(
        {{"model", plainRows(desktop.app().stores().place)}, {"rowHeight", list->property("pitch")}});
    plain.setSource(QUrl("qrc:/probes/PlainList.qml"));
    plain.show();
    if (!QTest::qWaitForWindowExposed(&plain)) {
        qFatal("The plain list does not show");
    }

    // Neither list is scrolled back between flings, so a later one goes on through rows further
    // down.
    for (int fling = 0; fling < FLINGS; ++fling) {
        Sample::print("plainFling", guest.fling(plain.rootObject()));
        Sample::print("fling", guest.fling(list));
    }
    guest.pressFor(Qt::Key_Back, HOME);
}

/// Leaves an address behind, so that later starts are those of a guest who has ordered before.
void measureKeystrokes(TimedGuest &guest, Main &app)
{
    Stores &stores = app.stores();
    stores.user.city = *stores.place.getCityById(CITY);
    stores.user.region = stores.place.areas(CITY).value(0);
    app.dispatcher().dispatch("ROOT_BASKET", "CHECKOUT");
    app.dispatcher().dispatch("ROOT_ORDER", "SELECT_STREET");
    guest.awaitPictures();
    guest.tapFor("RootSearch/input", "RootSearch/hint");

    // Most names begin like this, and none goes on like this.
    guest.typeFor("улица ", "RootSearch/row:0");
    for (int repeat = 0; repeat < REPEATS; ++repeat) {
        guest.awaitPictures();
        // The added letter leaves no match, so the hint replaces the rows; Backspace brings the
        // rows back, and the next repeat starts from the same text.
        const TimedGuest::Response response = guest.typeFor("ы", "RootSearch/hint");
        Sample::print("keystroke", response.toScene);
        Sample::print("keystrokeDrawn", response.toFrame);
        guest.pressFor(Qt::Key_Backspace, "RootSearch/row:0");
    }
    guest.tapFor("RootSearch/row:0", "RootOrder");
    guest.pressFor(Qt::Key_Back, HOME);
}

} // namespace

// The app in a guest's hands, from its very first start.
int main(int argc, char *argv[])
{
    // Frames are drawn on the main thread and without any waiting, which would pad both sides of a comparison.
    qputenv("QSG_RENDER_LOOP", "basic");
    qputenv("QSG_NO_VSYNC", "1");
    qputenv("QT_QPA_UPDATE_IDLE_TIME", "0");

    const BuildSettings build = probeBuild();
    // Constructed only after the variables above are set, since Qt reads them while it starts up
    // and first draws.
    TimedApp desktop(argc, argv, build, DesktopApp::prepare(argc, argv, build).value());
    TimedGuest guest(desktop);
    guest.await(QString("RootPlace/section:") + LARGE_SECTION);
    guest.awaitPictures();

    // First, while memory holds nothing of the other measurements.
    measureRounds(guest);
    measureOpening(guest);
    measureFlings(guest, desktop);
    measureKeystrokes(guest, desktop.app());
    return EXIT_SUCCESS;
}
