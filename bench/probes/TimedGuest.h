#pragma once

#include "support/ui/Driver.h"

class TimedApp;

/// A guest with a stopwatch. Times are in milliseconds; a step that does not have its effect ends the process.
class TimedGuest : private Driver
{
public:
    /// The times from an input to the next frame.
    struct Response {
        double toScene = 0; ///< Until it is laid out and handed to the renderer.
        double toFrame = 0; ///< Until it is drawn.
    };

    explicit TimedGuest(TimedApp &app);

    QQuickItem *await(const QString &path);
    /// Lets the app run until every picture in the window has loaded.
    void awaitPictures();

    // `result` must show in the very next frame.
    Response tapFor(const QString &path, const QString &result);
    Response typeFor(const QString &text, const QString &result);
    Response pressFor(Qt::Key key, const QString &result);

    /// Flings a list, of any window, at full speed. Gives the main thread's mean working time for a frame.
    double fling(QQuickItem *list);

private:
    Response timeToFrame(const std::function<void()> &input, const QString &result);

    TimedApp &m_app;
};
