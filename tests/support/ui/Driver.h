#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>

#include <functional>

/// A finger and a keyboard on a real window.
///
/// Items are named by paths of object names, each step lying somewhere below the one before, as in
/// "RootBasket/line:borscht/plus". Only visible items count. Every step waits for what it needs; one that waits in
/// vain fails the test at the caller's line, and the steps after it do nothing.
class Driver
{
public:
    /// The place in a test from which a step was called.
    struct Caller {
        Caller(int line = __builtin_LINE(), const char *file = __builtin_FILE())
            : file(file)
            , line(line)
        {
        }
        const char *file;
        int line;
    };

    Driver();

    // What is there right now, without waiting.
    QQuickItem *find(const QString &path) const;
    QList<QQuickItem *> findAll(const QString &path) const;
    bool shows(const QString &path) const { return find(path) != nullptr; }
    /// Waits for the item and tells whether it takes taps.
    bool isEnabled(const QString &path, Caller caller = {});
    /// All visible texts at and below the item, one a line.
    QString text(const QString &path) const;
    /// Where the item lies in the window; empty when it does not show.
    QRectF rect(const QString &path) const;
    /// One unit of the layout, which is 720 units wide, in pixels.
    double unit() const { return m_window ? m_window->width() / 720.0 : 0; }

    bool waitFor(const std::function<bool()> &condition, const QString &what, Caller caller = {});
    QQuickItem *see(const QString &path, Caller caller = {});
    /// Waits until the texts at and below the item hold `part`.
    void see(const QString &path, const QString &part, Caller caller = {});
    void seeNo(const QString &path, Caller caller = {});
    void awaitEnabled(const QString &path, Caller caller = {});

    /// Brings the item into view and taps it, in its middle or at the given fractions of its size.
    void tap(const QString &path, Caller caller = {});
    void tapAt(const QString &path, QPointF fraction, Caller caller = {});
    /// Drags from the item's middle by the given fractions of its size.
    void swipe(const QString &path, QPointF fraction, Caller caller = {});
    /// Scrolls a list on until it has made the row.
    void scrollTo(const QString &list, const QString &row, Caller caller = {});
    /// Taps a field and replaces its text.
    void fill(const QString &path, const QString &text, Caller caller = {});
    void type(const QString &text);
    void press(Qt::Key key);
    void back() { press(Qt::Key_Escape); }

    void touch(QPoint position);
    void drag(QPoint from, QPoint to);
    /// Lays out and draws at once, without waiting for the next frame.
    void drawNow();

    /// Saves <name>.png in the folder that VENUE_SCREENSHOTS names, if it names one.
    void screenshot(const QString &name);

    QQuickWindow *window() const { return m_window; }
    QPointingDevice *finger() const { return m_finger; }

protected:
    void drive(QQuickWindow *window) { m_window = window; }

private:
    QQuickItem *reach(const QString &path, Caller caller);
    bool isAtRest() const;
    void drawFrame();
    void save(const QString &name);

    QPointer<QQuickWindow> m_window;
    QPointingDevice *m_finger;
};
