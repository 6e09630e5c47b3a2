/*
 * Runs probe programs as child processes and gathers the lines that they print into lists of
 * values by name. The constructor prepares one environment, with a display if there is none, and
 * run() uses it again for each probe. The probes thus share one temporary folder, where a later
 * one finds the caches that an earlier one has filled.
 */
#include "runner/Probes.h"

#include "Sample.h"
#include "Setting.h"

#include <QEventLoop>
#include <QTimer>

#include <stdexcept>

namespace {

constexpr std::chrono::minutes PATIENCE{2};

} // namespace

Probes::Probes(const QString &serverUrl)
{
    if (m_environment.value("DISPLAY").isEmpty()) {
        m_environment.insert("DISPLAY", startXvfb());
    }
    m_environment.insert("QT_QPA_PLATFORM", "xcb");
    m_environment.insert("LC_ALL", "C.UTF-8");
    m_environment.insert(Setting::SERVER_VARIABLE, serverUrl);
    m_environment.remove("DBUS_SESSION_BUS_ADDRESS");
    for (const char *name : {"XDG_CACHE_HOME", "XDG_DATA_HOME", "XDG_RUNTIME_DIR"}) {
        m_environment.insert(name, m_home.path());
    }
}

Probes::~Probes()
{
    // If a display was there already, no Xvfb was started, and both calls return without effect.
    m_xvfb.terminate();
    m_xvfb.waitForFinished();
}

QString Probes::startXvfb()
{
    // It takes a free display and prints its number. A reset after each probe would delay the next one's start.
    m_xvfb.start("Xvfb", {"-displayfd", "1", "-screen", "0", "1280x1024x24", "-nolisten", "tcp", "-noreset"});
    while (!m_xvfb.canReadLine()) {
        if (!m_xvfb.waitForReadyRead()) {
            throw std::runtime_error("there is no display, and Xvfb does not start");
        }
    }
    // Xvfb prints a bare number, so a line "99" becomes the display ":99".
    return ':' + m_xvfb.readLine().trimmed();
}

Samples Probes::run(const QString &name)
{
    QProcess probe;
    probe.setProcessEnvironment(m_environment);
    probe.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // An event loop rather than a blocking wait, because the runner's server lives in this same
    // thread and has to answer the probe meanwhile.
    QEventLoop loop;
    QObject::connect(&probe, &QProcess::finished, &loop, &QEventLoop::quit);
    // A killed probe does not end normally, so running out of time is reported below as a failure.
    // The timer is dropped if the probe is destroyed first.
    QTimer::singleShot(PATIENCE, &probe, &QProcess::kill);

    // Read just before the launch, so that the time to create and load the process counts towards
    // the start.
    Samples samples{{"launchedAt", {Sample::now()}}};
    const QSize size = Setting::WINDOW_SIZE;
    probe.start(PROBE_FOLDER "/" + name, {"--size", QString("%1x%2").arg(size.width()).arg(size.height())});
    if (!probe.waitForStarted() || loop.exec() != 0 || probe.exitStatus() != QProcess::NormalExit
        || probe.exitCode() != 0) {
        throw std::runtime_error("the probe " + name.toStdString() + " has failed");
    }
    while (probe.canReadLine()) {
        const QByteArrayList words = probe.readLine().trimmed().split(' ');
        // A line "smallSection 12.5" adds 12.5 to the list of that name; repeated names keep their
        // order.
        samples[words.first()].append(words.last().toDouble());
    }
    return samples;
}
