/*
 * Runs the desktop app, or ends with success when prepare returns no options.
 */
#include "desktop/DesktopApp.h"

int main(int argc, char *argv[])
{
    const BuildSettings build = BuildSettings::ofThisBuild();
    const auto options = DesktopApp::prepare(argc, argv, build);
    return options ? DesktopApp(argc, argv, build, *options).exec() : EXIT_SUCCESS;
}
