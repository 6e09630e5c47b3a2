/*
 * Checks the addresses that the contact and map links hand to the system. The opener in
 * VenueStores keeps what it is given, and opened() joins it into one string, so a link that opens
 * nothing gives an empty one.
 */
#include "app/SystemLinks.h"

#include "VenueStores.h"

#include <QTest>

namespace {

using Link = std::function<void(const SystemLinks &)>;

QString opened(const FakeUrlOpener &opener)
{
    // Fully encoded, so that the escapes in the map's query stay visible and can be compared.
    return QUrl::toStringList(opener.opened, QUrl::FullyEncoded).join(' ');
}

} // namespace

class SystemLinksTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void contacts_data()
    {
        QTest::addColumn<Link>("link");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("address");
        const Link site = &SystemLinks::openSiteOfPlace;
        // The brackets, spaces and hyphens go; the plus stays.
        QTest::newRow("phone") << Link(&SystemLinks::phoneCallToPlace) << "+7 (4852) 00-10-01"
                               << "tel:+74852001001";
        QTest::newRow("e-mail") << Link(&SystemLinks::emailToPlace) << "a@example.org"
                                << "mailto:a@example.org";
        // A site without a scheme gets the http one, while the next two keep their own.
        QTest::newRow("bare site") << site << "example.org/menu"
                                   << "http://example.org/menu";
        QTest::newRow("http site") << site << "http://example.org"
                                   << "http://example.org";
        QTest::newRow("https site") << site << "https://example.org"
                                    << "https://example.org";
        QTest::newRow("no site") << site << ""
                                 << "";
    }

    void contacts()
    {
        QFETCH(Link, link);
        QFETCH(QString, value);
        QFETCH(QString, address);
        // All three contacts hold the row's value, so one text serves each link.
        const QString json = R"({"modules": {"B": {"data": {"phone": "%1", "email": "%1", "site": "%1"}}}})";
        VenueStores venue(json.arg(value).toUtf8());
        link(SystemLinks(venue.stores, venue.platform.opener));
        QCOMPARE(opened(venue.platform.opener), address);
    }

    void map_data()
    {
        QTest::addColumn<DeliveryPointObject>("point");
        QTest::addColumn<QString>("query");
        QTest::newRow("longitude first") << DeliveryPointObject{.latitude = "44.1", .longitude = "39.10"}
                                         << "39.10,44.1";
        // A latitude alone is not enough, so the query falls back to the translated name: "hall"
        // gives "Я 1".
        QTest::newRow("one coordinate") << DeliveryPointObject{.name = "hall", .latitude = "44.1"} << "%D0%AF%201";
        // Left bare, & would end the query's value and # would begin a fragment.
        QTest::newRow("name without a text") << DeliveryPointObject{.name = "A&B #2"} << "A%26B%20%232";
    }

    void map()
    {
        QFETCH(DeliveryPointObject, point);
        QFETCH(QString, query);
        VenueStores venue(R"({"translates": {"ru_RU": {"hall": "Я 1"}}})");
        venue.stores.user.deliveryPoint = point;
        SystemLinks(venue.stores, venue.platform.opener).openDeliveryPointOnMap();
        QCOMPARE(opened(venue.platform.opener),
                 "http://" + venue.stores.settings.mapHost + "/maps?q=" + query + "&z=19");
    }
};

QTEST_GUILESS_MAIN(SystemLinksTest)
#include "SystemLinksTest.moc"
