#pragma once

#include <QFile>

#include <chrono>
#include <cstdio>

/// How a probe tells the runner what it has measured: one line a sample, its name and its value.
namespace Sample {

inline void print(const char *name, double value)
{
    std::printf("%s %s\n", name, QByteArray::number(value, 'f').constData());
    std::fflush(stdout);
}

/// Milliseconds on a clock that all processes share.
inline double now()
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

/// In MiB: "VmRSS" is what this process holds now, "VmHWM" the most that it has held.
inline double memory(const QByteArray &field)
{
    QFile status("/proc/self/status");
    const QByteArrayList words =
        status.open(QIODevice::ReadOnly) ? status.readAll().simplified().split(' ') : QByteArrayList();
    const qsizetype at = words.indexOf(field + ':');
    if (at < 0) {
        qFatal("The system does not tell %s", field.constData());
    }
    return words.value(at + 1).toDouble() / 1024;
}

/// Ends a probe of the start, at the frame that it was waiting for.
[[noreturn]] inline void finishStart()
{
    print("frameAt", now());
    print("peakMemory", memory("VmHWM"));
    std::_Exit(EXIT_SUCCESS);
}

} // namespace Sample
