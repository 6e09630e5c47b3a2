#pragma once

#include "models/Address.h"

#include <optional>

class PlaceData;

/// An address of the guest's account, as the checkout form offers it.
namespace SavedAddress {

/// None when the venue's directories lack its city, or its area or street in a city that lists those.
std::optional<DeliveryAddressObject> findIn(const PlaceData &place, const AccountAddressObject &saved);

} // namespace SavedAddress
