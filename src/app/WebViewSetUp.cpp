#include "app/WebViewSetUp.h"

#include <QLoggingCategory>
#include <QQuickWindow>
#include <QtWebView>

#include <unistd.h>

void setUpWebView()
{
#if defined(Q_OS_LINUX) && !defined(Q_OS_ANDROID)
    // Here the view is Chromium. Qt loads it while the application object is being made, too late to set these itself.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
    if (geteuid() == 0) {
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1"); // Its sandbox refuses to run as root.
    }
    QLoggingCategory::setFilterRules("qt.webenginecontext.info=false"); // It would list all its settings.
#endif
    QtWebView::initialize();
}
