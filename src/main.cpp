#include "app/Main.h"
#include "app/AppWindow.h"
#include "app/WebViewSetUp.h"
#include "platform/DesktopPlatform.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QNetworkInformation>
#include <QRegularExpression>
#include <QTimer>

namespace {

struct Options {
    QSize size;
    DeviceInfo::Kind device = DeviceInfo::Kind::Android;
    std::optional<QJsonObject> push;
};

[[noreturn]] void fail(const QString &message)
{
    QTextStream(stderr) << "venue-app: " << message << Qt::endl;
    std::exit(EXIT_FAILURE);
}

Options readOptions(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription("A restaurant's ordering app. The mouse is the finger, Escape the Back key.");
    parser.addVersionOption();
    parser.addOptions({
        {{"h", "help"}, "Displays this help."},
        {"size", "The window's size in pixels (default 400x760).", "WxH", "400x760"},
        {"device", "The platform to report: android (default), ios or none.", "kind", "android"},
        {"push", "Hands a push notification to the running app, or starts the app from it.", "JSON"},
    });
    parser.process(arguments);
    if (parser.isSet("help")) {
        // The parser would take the program's name from the application object.
        QTextStream(stdout) << parser.helpText().replace("<executable_name>", "venue-app");
        std::exit(EXIT_SUCCESS);
    }
    if (!parser.positionalArguments().isEmpty()) {
        fail("unexpected argument " + parser.positionalArguments().first() + "; see --help");
    }

    Options options;
    const auto size = QRegularExpression(R"(^([1-9]\d{2,3})x([1-9]\d{2,3})$)").match(parser.value("size"));
    if (!size.hasMatch()) {
        fail("--size takes a width and a height from 100 to 9999, as in 360x640");
    }
    options.size = {size.captured(1).toInt(), size.captured(2).toInt()};

    using Kind = DeviceInfo::Kind;
    const QHash<QString, Kind> kinds{{"android", Kind::Android}, {"ios", Kind::Ios}, {"none", Kind::None}};
    if (!kinds.contains(parser.value("device"))) {
        fail("--device takes android, ios or none");
    }
    options.device = kinds.value(parser.value("device"));

    if (parser.isSet("push")) {
        const QJsonDocument payload = QJsonDocument::fromJson(parser.value("push").toUtf8());
        if (!payload.isObject()) {
            fail(R"(--push takes a JSON object, as in '{"params": 1}')");
        }
        options.push = payload.object();
    }
    return options;
}

bool hasDisplay()
{
    return std::ranges::any_of(std::array{"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"},
                               [](const char *name) { return !qEnvironmentVariableIsEmpty(name); });
}

void watchNetwork(Main &app)
{
    if (QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability)) {
        const QNetworkInformation *network = QNetworkInformation::instance();
        QObject::connect(network, &QNetworkInformation::reachabilityChanged, &app, &Main::onNetworkChange);
        QObject::connect(network, &QNetworkInformation::transportMediumChanged, &app, &Main::onNetworkChange);
    }
}

} // namespace

int main(int argc, char *argv[])
{
    const BuildSettings build = BuildSettings::ofThisBuild();
    QCoreApplication::setApplicationName(build.appId);
    QCoreApplication::setApplicationVersion(build.appVersion);

    // Help, errors and handing a notification over need neither a display nor an application object.
    const Options options = readOptions(QStringList(argv, argv + argc));
    if (options.push && DesktopPlatform::sendToRunningApp(*options.push)) {
        return EXIT_SUCCESS;
    }
    if (!hasDisplay()) {
        fail("there is no display to open the window on (neither DISPLAY nor WAYLAND_DISPLAY is set)");
    }

    setUpWebView();
    const QGuiApplication application(argc, argv);

    DesktopPlatform desktop(options.device);
    if (options.push) {
        desktop.setStarterNotification(*options.push);
    }
    Main app(build, desktop.platform());
    AppWindow window(app, options.size);
    app.start();
    window.show();
    // Loading the backend takes time that the start cannot spare, and the start probes the connection itself.
    QTimer::singleShot(std::chrono::seconds(2), &app, [&app] { watchNetwork(app); });
    return QGuiApplication::exec();
}
