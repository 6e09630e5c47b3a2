#pragma once

/// Prepares the process for the web view. It must run before the application object is made.
void setUpWebView();
