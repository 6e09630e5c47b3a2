#pragma once

#include <QString>

class UrlOpener;
struct Stores;

/// Hands the venue's contacts and a pick-up point's place to the system's dialler, mail program or browser.
class SystemLinks
{
public:
    SystemLinks(const Stores &stores, UrlOpener &opener);

    void phoneCallToPlace() const;
    void emailToPlace() const;
    void openSiteOfPlace() const;
    void openVkOfPlace() const;
    void openInstagramOfPlace() const;
    void openDeliveryPointOnMap() const;

private:
    void open(const QString &address) const;

    const Stores &m_stores;
    UrlOpener &m_opener;
};
