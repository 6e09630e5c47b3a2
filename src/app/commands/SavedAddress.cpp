/*
 * Rebuilds a saved address, kept as names, from the venue's own directory records. The city comes
 * first, since its id scopes the area and street searches that follow.
 */
#include "app/commands/SavedAddress.h"

#include "tools/venue/PlaceData.h"

std::optional<DeliveryAddressObject> SavedAddress::findIn(const PlaceData &place, const AccountAddressObject &saved)
{
    const CityObject *city = place.getCityById(place.getCityIdByName(saved.part("city")));
    // The name must be filled in as well as found, so an empty one never counts as a match. The
    // area and street below keep the same rule.
    if (!city || saved.part("city").isEmpty()) {
        return std::nullopt;
    }
    const QString streetName = saved.part("street");
    DeliveryAddressObject address{
        .city = *city,
        .street = {.id = {streetName}, .cityId = city->id, .name = streetName},
        .house = saved.part("house"),
        .flat = saved.part("flat"),
        .floor = saved.part("floor"),
        .entrance = saved.part("entrance"),
    };
    if (place.checkAreasInCity(city->id)) {
        const AreaObject *area = place.getAreaById(place.getAreaIdByName(saved.part("area"), city->id), city->id);
        if (!area || saved.part("area").isEmpty()) {
            return std::nullopt;
        }
        address.region = *area;
    }
    if (place.checkStreetsInCity(city->id)) {
        const StreetObject *street = place.getStreetById(place.getStreetIdByName(streetName, city->id), city->id);
        if (!street || streetName.isEmpty()) {
            return std::nullopt;
        }
        address.street = *street;
    }
    return address;
}
