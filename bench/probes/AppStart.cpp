#include "Sample.h"
#include "desktop/DesktopApp.h"
#include "probes/ProbeBuild.h"

#include <QQuickItem>

namespace {

bool shows(const QQuickItem *item, const QString &name)
{
    const auto below = [&name](const QQuickItem *child) { return shows(child, name); };
    return item->isVisible() && (item->objectName() == name || std::ranges::any_of(item->childItems(), below));
}

} // namespace

// The app's own start, up to the first frame in which the home page lists the menu and nothing covers it.
int main(int argc, char *argv[])
{
    const BuildSettings build = probeBuild();
    DesktopApp desktop(argc, argv, build, DesktopApp::prepare(argc, argv, build).value());

    // Both signals come from the thread that draws, the first while the items stand still.
    QQuickWindow *window = &desktop.window();
    QObject::connect(window, &QQuickWindow::afterSynchronizing, [window] {
        const QQuickItem *root = window->contentItem();
        if (shows(root, QString("section:") + Setting::LARGE_SECTION) && !shows(root, "RootIndicator")) {
            QObject::connect(window, &QQuickWindow::frameSwapped, &Sample::finishStart);
        }
    });
    return DesktopApp::exec();
}
