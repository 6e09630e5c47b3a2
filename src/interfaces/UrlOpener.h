#pragma once

#include <QUrl>

/// Hands an address to the system's dialler, mail program or browser.
class UrlOpener
{
public:
    virtual ~UrlOpener() = default;

    virtual void open(const QUrl &url) = 0;
};
