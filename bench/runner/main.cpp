#include "Setting.h"
#include "runner/LargeVenue.h"
#include "runner/Probes.h"
#include "server/DemoServer.h"

#include <QCoreApplication>

#include <clocale>
#include <cstdio>
#include <stdexcept>

namespace {

constexpr int STARTS = 25;

/// A figure and what it must reach: `factor` times its reference, or `floor` if that is more. A figure `beside` is
/// shown under it for comparison, and judges nothing.
struct Goal {
    const char *what;
    const char *unit;
    const char *figure;
    const char *reference;
    const char *referenceTitle;
    double factor = 1;
    double floor = 0;
    const char *beside = nullptr;
    const char *besideTitle = nullptr;
};

constexpr Goal GOALS[] = {
    // Any app with a bank page pays for the web view's set-up, so the start is held against a window that pays it too.
    {"start to the home page", "ms", "AppStart.time", "WebViewStart.time", "web view set up", 1.45, 0, "BareStart.time",
     "bare window"},
    // The set-up adds the same memory on every run and misses nothing by chance, so here the bare window still judges.
    {"peak memory by then", "MiB", "AppStart.memory", "BareStart.memory", "bare window", 1.6, 0, "WebViewStart.memory",
     "web view set up"},
    {"opening 5,000 dishes", "ms", "largeSection", "smallSection", "20 dishes", 2},
    {"frame of a fling", "ms", "fling", "plainFling", "plain list", 2},
    {"keystroke, no street found", "ms", "keystroke", "plainFling", "plain list", 1, 4},
    {"memory after 200 rounds", "MiB", "lateMemory", "earlyMemory", "after 20", 1.05},
};

double median(const Samples &samples, const QString &name)
{
    QList<double> values = samples.value(name);
    if (values.isEmpty()) {
        throw std::runtime_error("nothing was measured for " + name.toStdString());
    }
    std::ranges::sort(values);
    return (values[(values.size() - 1) / 2] + values[values.size() / 2]) / 2;
}

Samples measure(DemoServer &server)
{
    Probes probes(server.baseUrl());
    // These also fill the caches of packages, pictures and shaders.
    Samples samples = probes.run("AppInUse");
    probes.run("BareStart");
    probes.run("WebViewStart");

    server.clearRequests();
    // In turns, so that the machine's load weighs on all alike.
    for (int start = 0; start < STARTS; ++start) {
        for (const QString name : {"BareStart", "WebViewStart", "AppStart"}) {
            const Samples run = probes.run(name);
            samples[name + ".time"].append(median(run, "frameAt") - median(run, "launchedAt"));
            samples[name + ".memory"].append(median(run, "peakMemory"));
        }
    }
    if (server.count(Request::venuePackage) + server.count(Request::themePackage) > 0) {
        throw std::runtime_error("the app has fetched a package that was current");
    }
    return samples;
}

/// Prints the table; false when a goal is missed.
bool judge(const Samples &samples)
{
    bool allReached = true;
    std::printf("%-27s %11s   %-27s %5s %11s\n", "", "median", "reference", "ratio", "limit");
    for (const Goal &goal : GOALS) {
        const double figure = median(samples, goal.figure);
        const double reference = median(samples, goal.reference);
        const double limit = std::max(goal.factor * reference, goal.floor);
        const bool reached = figure <= limit;
        std::printf("%-27s %7.1f %-3s   %-15s %7.1f %-3s %5.2f %7.1f %-3s  %s\n", goal.what, figure, goal.unit,
                    goal.referenceTitle, reference, goal.unit, figure / reference, limit, goal.unit,
                    reached ? "ok" : "MISSED");
        if (goal.beside != nullptr) {
            const double beside = median(samples, goal.beside);
            std::printf("%-39s   %-15s %7.1f %-3s %5.2f\n", "", goal.besideTitle, beside, goal.unit, figure / beside);
        }
        allReached = allReached && reached;
    }
    std::printf("\nThe keystroke counts until its frame is ready to draw; with the drawing it takes %.1f ms.\n",
                median(samples, "keystrokeDrawn"));
    return allReached;
}

} // namespace

int main(int argc, char *argv[])
{
    const QCoreApplication application(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    try {
        if (!IS_RELEASE_BUILD) {
            throw std::runtime_error("only the release build is worth measuring");
        }
        DemoServer server;
        if (!server.listen()) {
            throw std::runtime_error(server.errorString().toStdString());
        }
        server.venue().setDocument(largeVenue(server.venue().document()));
        std::printf("A venue of %d dishes and %d streets (%.1f MB), in a window of %dx%d\n\n",
                    Setting::LARGE_SECTION_DISHES, Setting::STREETS, double(server.venue().json().size()) / 1e6,
                    Setting::WINDOW_SIZE.width(), Setting::WINDOW_SIZE.height());
        std::fflush(stdout);
        return judge(measure(server)) ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::runtime_error &error) {
        std::fprintf(stderr, "venue-bench: %s\n", error.what());
        return EXIT_FAILURE;
    }
}
