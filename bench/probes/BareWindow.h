#pragma once

#include "Sample.h"
#include "Setting.h"

#include <QGuiApplication>
#include <QQuickView>

/// Shows a window of one rectangle, and ends the process at its first frame.
inline int runBareWindow(int &argc, char *argv[])
{
    const QGuiApplication application(argc, argv);
    QQuickView window;
    window.resize(Setting::WINDOW_SIZE);
    window.setResizeMode(QQuickView::SizeRootObjectToView);
    window.setSource(QUrl("qrc:/probes/BareWindow.qml"));
    QObject::connect(&window, &QQuickWindow::frameSwapped, &Sample::finishStart);
    window.show();
    return window.rootObject() ? QGuiApplication::exec() : EXIT_FAILURE;
}
