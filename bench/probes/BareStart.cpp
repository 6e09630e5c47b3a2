#include "Sample.h"
#include "Setting.h"

#include <QGuiApplication>
#include <QQuickView>

// The reference for the start: a program that links Qt Quick alone and draws one rectangle.
int main(int argc, char *argv[])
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
