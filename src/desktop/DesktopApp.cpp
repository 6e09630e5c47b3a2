#include "desktop/DesktopApp.h"

#include "app/WebViewSetUp.h"

#include <QNetworkInformation>
#include <QTimer>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {

bool hasDisplay()
{
    return std::ranges::any_of(std::array{"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"},
                               [](const char *name) { return !qEnvironmentVariableIsEmpty(name); });
}

} // namespace

std::optional<DesktopOptions> DesktopApp::prepare(int argc, char *argv[], const BuildSettings &build)
{
#ifdef __GLIBC__
    // In large steps the heap grows with few system calls, on which the threads of the start would wait for each other.
    mallopt(M_TOP_PAD, 16 * 1024 * 1024);
#endif
    setApplicationName(build.appId);
    setApplicationVersion(build.appVersion);

    // Help, errors and handing a notification over need neither a display nor an application object.
    const DesktopOptions options = DesktopOptions::read(QStringList(argv, argv + argc));
    if (options.push && DesktopPlatform::sendToRunningApp(*options.push)) {
        return std::nullopt;
    }
    if (!hasDisplay()) {
        DesktopOptions::fail("there is no display to open the window on (neither DISPLAY nor WAYLAND_DISPLAY is set)");
    }
    setUpWebView();
    return options;
}

DesktopApp::DesktopApp(int &argc, char *argv[], const BuildSettings &build, const DesktopOptions &options)
    : QGuiApplication(argc, argv)
    , m_platform(options.device)
    , m_app(build, m_platform.platform())
    , m_window(m_app, options.size)
{
    if (options.push) {
        m_platform.setStarterNotification(*options.push);
    }
    connect(&m_window, &AppWindow::statusChanged, &m_app, &Main::start, Qt::SingleShotConnection);
    m_window.show();
    // Loading the backend takes time that the start cannot spare, and the start probes the connection itself.
    QTimer::singleShot(std::chrono::seconds(2), this, &DesktopApp::watchNetwork);
}

void DesktopApp::watchNetwork()
{
    if (QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability)) {
        const QNetworkInformation *network = QNetworkInformation::instance();
        connect(network, &QNetworkInformation::reachabilityChanged, &m_app, &Main::onNetworkChange);
        connect(network, &QNetworkInformation::transportMediumChanged, &m_app, &Main::onNetworkChange);
    }
}
