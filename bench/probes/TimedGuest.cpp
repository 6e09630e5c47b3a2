/*
 * Measures how long the app takes from an input to the next frame, and how much work a frame of a
 * fling costs. Taps, typed text and keys differ only in the input that they hand to timeToFrame(),
 * which listens to the window's signals. fling() instead compares the app's busy time before and
 * after. The waiting is done in runUntil(), which keeps the event loop turning so that the app can
 * go on meanwhile.
 */
#include "probes/TimedGuest.h"

#include "Sample.h"
#include "probes/TimedApp.h"

#include <QTest>

namespace {

constexpr std::chrono::seconds PATIENCE{15};
constexpr int FRAMES_OF_A_FLING = 45;

void runUntil(const std::function<bool()> &condition, const QString &what)
{
    // The timer's own event wakes the loop below, so even an app that has gone quiet cannot block
    // it for longer than PATIENCE.
    QTimer patience;
    patience.callOnTimeout([&what] { qFatal("Waited in vain for %s", qUtf8Printable(what)); });
    patience.start(PATIENCE);
    while (!condition()) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        // processEvents() leaves deferred deletions alone, so without this line objects given to
        // deleteLater() would pile up and swell the memory figures.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

bool isLoading(const QQuickItem *item)
{
    // A hidden item ends the search in its branch. An item without a "loading" property reads as
    // false, and its children are still looked at.
    return item->isVisible()
        && (item->property("loading").toBool() || std::ranges::any_of(item->childItems(), isLoading));
}

} // namespace

TimedGuest::TimedGuest(TimedApp &app)
    : m_app(app)
{
    drive(&app.window());
}

QQuickItem *TimedGuest::await(const QString &path)
{
    runUntil([&] { return shows(path); }, path);
    return find(path);
}

void TimedGuest::awaitPictures()
{
    runUntil([this] { return !isLoading(window()->contentItem()); }, "the pictures");
    // Asks for one more frame, so that the pictures that came last are drawn before anything else
    // is timed.
    timeToFrame([this] { window()->update(); }, "RootHeader");
}

TimedGuest::Response TimedGuest::tapFor(const QString &path, const QString &result)
{
    // With the mouse, because Qt Test sleeps in every touch.
    const QQuickItem *item = await(path);
    // The item has been waited for already, so the stopwatch covers the click and its effect but
    // not the wait.
    const QPoint point = item->mapToScene(item->boundingRect().center()).toPoint();
    return timeToFrame([&] { QTest::mouseClick(window(), Qt::LeftButton, {}, point); }, result);
}

TimedGuest::Response TimedGuest::typeFor(const QString &text, const QString &result)
{
    return timeToFrame([&] { type(text); }, result);
}

TimedGuest::Response TimedGuest::pressFor(Qt::Key key, const QString &result)
{
    return timeToFrame([&] { press(key); }, result);
}

TimedGuest::Response TimedGuest::timeToFrame(const std::function<void()> &input, const QString &result)
{
    const double begin = Sample::now();
    Response response;
    // Its destruction on return drops both connections; otherwise they would write to local
    // variables that are gone.
    const QObject listener;
    QObject::connect(window(), &QQuickWindow::afterSynchronizing, &listener,
                     [&] { response.toScene = Sample::now() - begin; });
    QObject::connect(window(), &QQuickWindow::frameSwapped, &listener,
                     [&] { response.toFrame = Sample::now() - begin; });

    input();
    // Zero stands for "no frame yet". The signals were connected before the input, so a frame
    // drawn during the input counts too.
    runUntil([&] { return response.toFrame > 0; }, "a frame with " + result);
    if (!shows(result)) {
        qFatal("The next frame does not show %s", qUtf8Printable(result));
    }
    return response;
}

double TimedGuest::fling(QQuickItem *list)
{
    int frames = 0;
    const QObject listener;
    QObject::connect(list->window(), &QQuickWindow::frameSwapped, &listener, [&frames] { ++frames; });

    const double top = list->property("contentY").toDouble();
    const double busyBefore = m_app.busyTime();
    // Flung anew at every frame, so that all lists move at one speed whatever their deceleration.
    while (frames < FRAMES_OF_A_FLING) {
        QMetaObject::invokeMethod(list, "flick", Q_ARG(qreal, 0), Q_ARG(qreal, -2500));
        runUntil([&, before = frames] { return frames > before; }, "a frame of the fling");
    }
    // If 45 frames raise the busy time by 180 ms, this gives 4 ms a frame, whatever the time spent
    // idle between them.
    const double time = (m_app.busyTime() - busyBefore) / frames;

    QMetaObject::invokeMethod(list, "cancelFlick");
    // A list that stands still costs little and would look fast, so it must have moved by at least
    // its own height.
    if (list->property("contentY").toDouble() < top + list->height()) {
        qFatal("The fling has hardly moved the list");
    }
    // What the list still has to do must not count towards the next measurement.
    QTest::qWait(100);
    return time;
}
