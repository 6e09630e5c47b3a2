#include "app/WebViewSetUp.h"
#include "probes/BareWindow.h"

// The reference for the start of an app with a bank page: the bare window, with the web view set up as the app does.
int main(int argc, char *argv[])
{
    setUpWebView();
    return runBareWindow(argc, argv);
}
