#include "app/SystemLinks.h"

#include "tools/Stores.h"
#include "tools/guest/PhoneNumber.h"

SystemLinks::SystemLinks(const Stores &stores, UrlOpener &opener)
    : m_stores(stores)
    , m_opener(opener)
{
}

void SystemLinks::phoneCallToPlace() const
{
    open("tel:" + PhoneNumber::bare(m_stores.place.phone()));
}

void SystemLinks::emailToPlace() const
{
    open("mailto:" + m_stores.place.email());
}

void SystemLinks::openSiteOfPlace() const
{
    const QString site = m_stores.place.site();
    const bool hasScheme =
        site.contains("http://", Qt::CaseInsensitive) || site.startsWith("https://", Qt::CaseInsensitive);
    open(hasScheme || site.isEmpty() ? site : "http://" + site);
}

void SystemLinks::openVkOfPlace() const
{
    open(m_stores.place.vk());
}

void SystemLinks::openInstagramOfPlace() const
{
    open(m_stores.place.instagram());
}

void SystemLinks::openDeliveryPointOnMap() const
{
    const DeliveryPointObject &point = m_stores.user.deliveryPoint;
    const bool located = !point.latitude.isEmpty() && !point.longitude.isEmpty();
    const QString query = located ? point.longitude + ',' + point.latitude : m_stores.translates.textOrSelf(point.name);
    open("http://" + m_stores.settings.mapHost + "/maps?q=" + QUrl::toPercentEncoding(query, ",") + "&z=19");
}

void SystemLinks::open(const QString &address) const
{
    if (!address.isEmpty()) {
        m_opener.open(QUrl(address));
    }
}
