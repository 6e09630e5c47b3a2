#pragma once

#include "support/ui/Driver.h"

class TimedApp;

/// A guest with a stopwatch. Times are in milliseconds; a step that does not have its effect ends the process.
class TimedGuest : private Driver
{
public:
    explicit TimedGuest(TimedApp &app);

    using Driver::text;
    QQuickItem *await(const QString &path);
    /// Lets the app run until every picture in the window has loaded.
    void awaitPictures();

    // Each gives the time from the input to the next frame, in which `result` must show.
    double tapFor(const QString &path, const QString &result);
    double typeFor(const QString &text, const QString &result);
    double pressFor(Qt::Key key, const QString &result);

    /// Flings a list, of any window, at full speed. Gives the main thread's mean working time for a frame.
    double fling(QQuickItem *list);

private:
    double timeToFrame(const std::function<void()> &input, const QString &result);

    TimedApp &m_app;
};
