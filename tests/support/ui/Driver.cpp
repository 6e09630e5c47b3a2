/*
 * Turns a path of object names into a live item, waits until that item stands still in view, and
 * then sends touch or key events to the window. Lookups walk the item tree afresh each time, since
 * the app may replace its items at any moment. waitFor polls for what a step needs; when time runs
 * out it fails the test at the caller's line and saves a picture, and once a test has failed it
 * returns false at once. The tap, swipe and fill steps pass through reach, whereas touch and drag
 * take window coordinates and look for no item.
 */
#include "support/ui/Driver.h"

#include <QSignalSpy>
#include <QTest>
#include <QTimer>

namespace {

constexpr int PATIENCE_MS = 20'000;

// QTest::qWaitFor sleeps between looks, which would starve the server that shares this thread.
bool runUntil(const std::function<bool()> &condition, int patienceMs)
{
    const QDeadlineTimer deadline(patienceMs);
    while (!condition()) {
        if (deadline.hasExpired()) {
            return false;
        }
        QEventLoop loop;
        QTimer::singleShot(3, &loop, &QEventLoop::quit);
        loop.exec();
        // deleteLater() waits until control is back at the event loop level it was called from,
        // which the short loop above may not bring about, so pending deletions are carried out by
        // hand. Otherwise dropped items could linger in the tree.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return true;
}

bool takesTaps(const QQuickItem *item)
{
    // A MouseArea has an `enabled` of its own.
    return item && item->property("enabled").toBool();
}

// A hidden item cuts off everything below it, but a match does not, so matches inside matches are
// found too. A parent comes before its children.
void collect(QQuickItem *item, const std::function<bool(QQuickItem *)> &wanted, QList<QQuickItem *> &found)
{
    // A list parks the rows that it keeps for reuse without hiding them, but marks them by an index of -1.
    if (!item->isVisible() || item->opacity() == 0 || item->property("index") == -1) {
        return;
    }
    if (wanted(item)) {
        found.append(item);
    }
    for (QQuickItem *child : item->childItems()) {
        collect(child, wanted, found);
    }
}

// The root itself is tested as well, so a caller that wants only descendants has to rule it out,
// as findAll does.
QList<QQuickItem *> below(QQuickItem *root, const std::function<bool(QQuickItem *)> &wanted)
{
    QList<QQuickItem *> found;
    collect(root, wanted, found);
    return found;
}

QRectF sceneRect(const QQuickItem *item)
{
    return item->mapRectToScene(item->boundingRect());
}

bool isOnScreen(const QQuickItem *item)
{
    // Only the sides count, because an item scrolled out above or below can still be brought into
    // view. The pixel of tolerance drops neighbours that merely touch the edge: in a window 360
    // wide, a page at x = 360 is out, and so is one whose right edge is at 0.
    const QRectF rect = sceneRect(item);
    return rect.right() > 1 && rect.left() < item->window()->width() - 1;
}

void scrollIntoView(QQuickItem *item)
{
    for (QQuickItem *parent = item->parentItem(); parent; parent = parent->parentItem()) {
        if (!parent->inherits("QQuickFlickable")) {
            continue;
        }
        const QRectF rect = item->mapRectToItem(parent, item->boundingRect());
        // In a view 400 high, an item from 500 to 560 shifts the content by 160, which puts its
        // bottom on the lower edge. An item from 50 to 600 would need 200 but gets 50, so that its
        // top is not pushed out. An item above the view shifts back by its negative top.
        const double shift =
            rect.top() < 0 ? rect.top() : std::clamp(rect.bottom() - parent->height(), 0.0, rect.top());
        if (std::abs(shift) >= 1) {
            parent->setProperty("contentY", parent->property("contentY").toDouble() + shift);
        }
    }
}

} // namespace

Driver::Driver()
{
    // The touch device is made once per process and shared by all drivers.
    static QPointingDevice *const finger = QTest::createTouchDevice();
    m_finger = finger;
}

// Each step searches below every match of the step before. The last filter lets items without a
// width pass wherever they lie.
QList<QQuickItem *> Driver::findAll(const QString &path) const
{
    if (!m_window) {
        return {};
    }
    QList<QQuickItem *> items{m_window->contentItem()};
    for (const QString &step : path.split('/')) {
        QList<QQuickItem *> next;
        for (QQuickItem *item : items) {
            next += below(item, [&](QQuickItem *child) { return child != item && child->objectName() == step; });
        }
        items = next;
    }
    // The pages beside the current one in a carousel are visible, but not to the guest.
    items.removeIf([](const QQuickItem *item) { return item->width() > 0 && !isOnScreen(item); });
    return items;
}

QQuickItem *Driver::find(const QString &path) const
{
    return findAll(path).value(0);
}

QRectF Driver::rect(const QString &path) const
{
    const QQuickItem *item = find(path);
    return item ? sceneRect(item) : QRectF();
}

QString Driver::text(const QString &path) const
{
    QQuickItem *root = find(path);
    if (!root) {
        return {};
    }
    const auto isText = [](QQuickItem *item) {
        return item->inherits("QQuickText") || item->inherits("QQuickTextInput");
    };
    QStringList texts;
    for (const QQuickItem *item : below(root, isText)) {
        texts.append(item->property("text").toString());
    }
    texts.removeAll(QString());
    return texts.join('\n');
}

bool Driver::waitFor(const std::function<bool()> &condition, const QString &what, Caller caller)
{
    if (QTest::currentTestFailed()) {
        return false;
    }
    if (runUntil(condition, PATIENCE_MS)) {
        return true;
    }
    QTest::qFail(qUtf8Printable("Waited in vain for " + what), caller.file, caller.line);
    save(QString("failed-") + QTest::currentTestFunction());
    return false;
}

QQuickItem *Driver::see(const QString &path, Caller caller)
{
    return waitFor([&] { return shows(path); }, path, caller) ? find(path) : nullptr;
}

void Driver::see(const QString &path, const QString &part, Caller caller)
{
    // The two waits have a full patience each. The shown text is printed only if the item appeared
    // but the part never did.
    if (see(path, caller)
        && !waitFor([&] { return text(path).contains(part); }, '"' + part + "\" in " + path, caller)) {
        qInfo().noquote() << path << "shows:" << text(path);
    }
}

void Driver::seeNo(const QString &path, Caller caller)
{
    waitFor([&] { return !shows(path); }, path + " to go", caller);
}

bool Driver::isEnabled(const QString &path, Caller caller)
{
    return takesTaps(see(path, caller));
}

void Driver::awaitEnabled(const QString &path, Caller caller)
{
    waitFor([&] { return takesTaps(find(path)); }, path + " to be enabled", caller);
}

/// Waits until the item stands still in view.
QQuickItem *Driver::reach(const QString &path, Caller caller)
{
    const auto standsStill = [&] {
        // Drawing runs the event loop, in which the item may be deleted, hence the guarded
        // pointer. Looking the path up again also catches a list that has put another item in its
        // place; either way the next poll starts over.
        QPointer<QQuickItem> item = find(path);
        if (!item || !isAtRest()) {
            return false;
        }
        scrollIntoView(item);
        const QRectF before = sceneRect(item);
        drawFrame();
        drawFrame();
        return item && item == find(path) && sceneRect(item) == before;
    };
    return waitFor(standsStill, path, caller) ? find(path) : nullptr;
}

bool Driver::isAtRest() const
{
    // Items without a `moving` property yield false and so count as resting.
    return below(m_window->contentItem(), [](QQuickItem *item) { return item->property("moving").toBool(); }).isEmpty();
}

void Driver::drawFrame()
{
    // The spy has to listen before the update is asked for, or a quick frame could be missed. A
    // frame that does not come within the second is no failure.
    QSignalSpy drawn(m_window, &QQuickWindow::frameSwapped);
    m_window->update();
    drawn.wait(1000);
}

void Driver::drawNow()
{
    QEvent request(QEvent::UpdateRequest);
    QCoreApplication::sendEvent(m_window, &request);
}

void Driver::tap(const QString &path, Caller caller)
{
    tapAt(path, {0.5, 0.5}, caller);
}

void Driver::tapAt(const QString &path, QPointF fraction, Caller caller)
{
    if (const QQuickItem *item = reach(path, caller)) {
        touch(item->mapToScene({item->width() * fraction.x(), item->height() * fraction.y()}).toPoint());
    }
}

void Driver::swipe(const QString &path, QPointF fraction, Caller caller)
{
    if (const QQuickItem *item = reach(path, caller)) {
        const QPointF from = sceneRect(item).center();
        // On an item 360 wide, a fraction of -0.5 drags the finger 180 to the left.
        const QPointF by(item->width() * fraction.x(), item->height() * fraction.y());
        drag(from.toPoint(), (from + by).toPoint());
    }
}

void Driver::scrollTo(const QString &list, const QString &row, Caller caller)
{
    const auto found = [&] {
        if (shows(list + '/' + row)) {
            return true;
        }
        if (QQuickItem *view = find(list); view && !view->property("atYEnd").toBool()) {
            // A list makes only the rows near its view, so it is moved by half a view at a time,
            // which keeps rows from being jumped over. The row is looked for again at the next
            // poll.
            view->setProperty("contentY", view->property("contentY").toDouble() + view->height() / 2);
            drawFrame();
        }
        return false;
    };
    waitFor(found, row + " in " + list, caller);
}

void Driver::fill(const QString &path, const QString &text, Caller caller)
{
    // Near its end, so that a field that is being edited already has the caret behind its text.
    tapAt(path, {0.85, 0.5}, caller);
    // If the field was never reached, the keys would go to whatever has the focus.
    if (!QTest::currentTestFailed()) {
        QTest::keySequence(m_window, QKeySequence::SelectAll);
        press(Qt::Key_Backspace);
        type(text);
    }
}

void Driver::type(const QString &text)
{
    for (const QChar character : text) {
        if (m_window) {
            // The text travels with the event under an unknown key, so letters without a key code
            // of their own, such as Cyrillic ones, can be typed too. The window is checked for
            // each character because handling one may close it.
            QTest::sendKeyEvent(QTest::Click, m_window, Qt::Key_unknown, QString(character), Qt::NoModifier);
        }
    }
}

void Driver::press(Qt::Key key)
{
    if (m_window && !QTest::currentTestFailed()) {
        QTest::keyClick(m_window, key);
    }
}

void Driver::touch(QPoint position)
{
    // A touch sequence is sent when its temporary object is destroyed, so two statements make two
    // separate events.
    QTest::touchEvent(m_window, m_finger).press(0, position);
    QTest::touchEvent(m_window, m_finger).release(0, position);
}

void Driver::drag(QPoint from, QPoint to)
{
    constexpr int steps = 10;
    QTest::touchEvent(m_window, m_finger).press(0, from);
    for (int step = 1; step <= steps; ++step) {
        // A drag of 180 makes ten moves of 18, with a frame drawn after each, so that the app sees
        // a moving finger and not one jump.
        QTest::touchEvent(m_window, m_finger).move(0, from + (to - from) * step / steps);
        drawFrame();
    }
    QTest::touchEvent(m_window, m_finger).release(0, to);
}

void Driver::screenshot(const QString &name)
{
    if (!qEnvironmentVariableIsSet("VENUE_SCREENSHOTS") || !m_window) {
        return;
    }
    // Done when two pictures in a row agree; a spinner never lets them, hence the short patience.
    QImage last;
    const auto isSteady = [&] {
        drawFrame();
        const auto isLoading = [](QQuickItem *item) { return item->property("loading").toBool(); };
        // The new picture takes the place of the last one, and the one before is compared with it.
        // The first round compares with an empty image, so it takes at least two rounds to be
        // steady.
        const QImage before = std::exchange(last, m_window->grabWindow());
        return below(m_window->contentItem(), isLoading).isEmpty() && isAtRest() && before == last;
    };
    // The result is ignored on purpose: a screen that never settles is still saved and does not
    // fail the test.
    runUntil(isSteady, 2000);
    save(name);
}

void Driver::save(const QString &name)
{
    const QString folder = qEnvironmentVariable("VENUE_SCREENSHOTS");
    if (!folder.isEmpty() && m_window && QDir().mkpath(folder)) {
        m_window->grabWindow().save(folder + '/' + name + ".png");
    }
}
