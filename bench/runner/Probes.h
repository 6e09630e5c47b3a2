#pragma once

#include <QHash>
#include <QProcess>
#include <QTemporaryDir>

/// Measured values by their names.
using Samples = QHash<QString, QList<double>>;

/// Runs the probe programs on a display, with folders of their own and away from the user's keyring.
/// Throws std::runtime_error when something cannot be run.
class Probes
{
public:
    /// Starts an Xvfb when there is no X display.
    explicit Probes(const QString &serverUrl);
    ~Probes();

    /// Runs the event loop until the probe has ended. Its samples are joined by "launchedAt".
    Samples run(const QString &name);

private:
    QString startXvfb();

    QTemporaryDir m_home;
    QProcess m_xvfb;
    QProcessEnvironment m_environment = QProcessEnvironment::systemEnvironment();
};
