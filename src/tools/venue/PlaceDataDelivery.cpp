#include "tools/venue/PlaceData.h"

#include "tools/Settings.h"
#include "tools/venue/VenueDocument.h"

const QList<CityObject> &PlaceData::cities() const
{
    return m_document->cities;
}

const CityObject *PlaceData::getCityById(const QString &id) const
{
    return m_cities.byId(id);
}

const CityObject *PlaceData::getCity(const QString &cityId) const
{
    const auto city = std::ranges::find(cities(), Id{cityId}, &CityObject::id);
    return city != cities().end() ? &*city : nullptr;
}

QString PlaceData::getCityIdByName(const QString &name) const
{
    return m_cities.idByName(name);
}

QList<AreaObject> PlaceData::areas(const QString &cityId) const
{
    return cityId.isEmpty() ? m_document->areas : m_areas.listIn(cityId);
}

bool PlaceData::checkAreasInCity(const QString &cityId) const
{
    return m_areas.anyIn(cityId);
}

bool PlaceData::asksForArea(const QString &cityId) const
{
    return !cities().isEmpty() && (cityId.isEmpty() || checkAreasInCity(cityId));
}

const AreaObject *PlaceData::getAreaById(const QString &id, const QString &cityId) const
{
    return m_areas.byId(id, cityId);
}

QString PlaceData::getAreaIdByName(const QString &name, const QString &cityId) const
{
    return m_areas.idByName(name, cityId);
}

QList<StreetObject> PlaceData::streets(const QString &cityId) const
{
    return cityId == u"ALL" ? m_document->streets : m_streets.listIn(cityId);
}

bool PlaceData::checkStreetsInCity(const QString &cityId) const
{
    return m_streets.anyIn(cityId);
}

const StreetObject *PlaceData::getStreetById(const QString &id, const QString &cityId) const
{
    return m_streets.byId(id, cityId);
}

QString PlaceData::getStreetIdByName(const QString &name, const QString &cityId) const
{
    return m_streets.idByName(name, cityId);
}

const QList<DeliverySystemObject> &PlaceData::deliverySystems() const
{
    return m_document->deliverySystems;
}

const DeliverySystemObject *PlaceData::selfDelivery() const
{
    const auto system = std::ranges::find(deliverySystems(), DeliverySystemObject::PickUp, &DeliverySystemObject::id);
    return system != deliverySystems().end() ? &*system : nullptr;
}

int PlaceData::getSelfDeliveryDiscount() const
{
    const DeliverySystemObject *system = selfDelivery();
    return system ? system->discount : 0;
}

const QList<PaySystemObject> &PlaceData::paySystems() const
{
    return m_document->paySystems;
}

bool PlaceData::alfaBankEnabled() const
{
    return std::ranges::count(paySystems(), PaySystemObject::Card, &PaySystemObject::id) > 0;
}

bool PlaceData::enableCardPayInCity(const QString &cityName) const
{
    return m_settings.PLACE_ID != m_settings.noCardPlaceId || cityName.isEmpty()
        || !cityName.contains(m_settings.noCardTown);
}
