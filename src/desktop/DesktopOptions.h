#pragma once

#include "interfaces/DeviceInfo.h"

#include <QJsonObject>
#include <QSize>

#include <optional>

/// What the command line asks for.
struct DesktopOptions {
    /// Ends the program on --help, on --version and on an error.
    static DesktopOptions read(const QStringList &arguments);
    /// Tells the user why the program cannot run, and ends it.
    [[noreturn]] static void fail(const QString &message);

    QSize size;
    DeviceInfo::Kind device = DeviceInfo::Kind::Android;
    std::optional<QJsonObject> push;
};
