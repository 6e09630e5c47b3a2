/*
 * Turns the command line into checked options, or ends the program with a message. Each value is
 * validated before it is stored, and the code after a check relies on fail() not returning.
 * Defaults for the size and the device are given to the parser as text, so they pass through the
 * same checks as typed values.
 */
#include "desktop/DesktopOptions.h"

#include <QCommandLineParser>
#include <QJsonDocument>
#include <QRegularExpression>

DesktopOptions DesktopOptions::read(const QStringList &arguments)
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
    // Ends the program itself on --version, on an unknown option or on a missing value. Help was
    // added as an ordinary option, so it is answered below.
    parser.process(arguments);
    if (parser.isSet("help")) {
        // The parser would take the program's name from the application object.
        QTextStream(stdout) << parser.helpText().replace("<executable_name>", "venue-app");
        std::exit(EXIT_SUCCESS);
    }
    if (!parser.positionalArguments().isEmpty()) {
        fail("unexpected argument " + parser.positionalArguments().first() + "; see --help");
    }

    DesktopOptions options;
    // A first digit from 1 to 9 and two or three more: "400x760" matches, "099x760" and
    // "10000x760" do not.
    const auto size = QRegularExpression(R"(^([1-9]\d{2,3})x([1-9]\d{2,3})$)").match(parser.value("size"));
    if (!size.hasMatch()) {
        fail("--size takes a width and a height from 100 to 9999, as in 360x640");
    }
    options.size = {size.captured(1).toInt(), size.captured(2).toInt()};

    using Kind = DeviceInfo::Kind;
    const QHash<QString, Kind> kinds{{"android", Kind::Android}, {"ios", Kind::Ios}, {"none", Kind::None}};
    // Without this check an unknown name, or "Android" with a capital, would silently become the
    // hash's default value.
    if (!kinds.contains(parser.value("device"))) {
        fail("--device takes android, ios or none");
    }
    options.device = kinds.value(parser.value("device"));

    if (parser.isSet("push")) {
        const QJsonDocument payload = QJsonDocument::fromJson(parser.value("push").toUtf8());
        // Malformed JSON gives a null document, so this one test refuses both broken text and
        // arrays.
        if (!payload.isObject()) {
            fail(R"(--push takes a JSON object, as in '{"params": 1}')");
        }
        options.push = payload.object();
    }
    return options;
}

void DesktopOptions::fail(const QString &message)
{
    QTextStream(stderr) << "venue-app: " << message << Qt::endl;
    std::exit(EXIT_FAILURE);
}
