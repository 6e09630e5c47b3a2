#pragma once

#include "app/AppWindow.h"
#include "app/Main.h"
#include "desktop/DesktopOptions.h"
#include "platform/DesktopPlatform.h"

#include <QGuiApplication>

/// The app as a desktop program: the desktop's platform layer, the application on it, and its window.
class DesktopApp : public QGuiApplication
{
    Q_OBJECT

public:
    /// All that must come before the application object. Empty when there is nothing left to do, because the running
    /// app has taken the notification.
    static std::optional<DesktopOptions> prepare(int argc, char *argv[], const BuildSettings &build);

    /// Shows the window and begins the start-up.
    DesktopApp(int &argc, char *argv[], const BuildSettings &build, const DesktopOptions &options);

    Main &app() { return m_app; }
    AppWindow &window() { return m_window; }

private:
    void watchNetwork();

    DesktopPlatform m_platform;
    Main m_app;
    AppWindow m_window;
};
