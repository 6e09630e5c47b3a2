/*
 * Opens a URL with the program that the desktop has set for it.
 */
#pragma once

#include "interfaces/UrlOpener.h"

#include <QDesktopServices>

class DesktopUrlOpener : public UrlOpener
{
public:
    void open(const QUrl &url) override { QDesktopServices::openUrl(url); }
};
