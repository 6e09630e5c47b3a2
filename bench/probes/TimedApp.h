#pragma once

#include "desktop/DesktopApp.h"

/// The app, with a count of the time that its main thread spends at work rather than waiting for the next frame.
class TimedApp : public DesktopApp
{
public:
    using DesktopApp::DesktopApp;

    /// In milliseconds, since the start.
    double busyTime() const { return m_busyTime; }

    bool notify(QObject *receiver, QEvent *event) override;

private:
    double m_busyTime = 0;
    bool m_busy = false;
};
