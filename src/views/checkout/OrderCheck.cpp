/*
 * Tests the gathered facts in a fixed order and returns the first obstacle, which hides later
 * ones.
 */
#include "views/checkout/OrderCheck.h"

#include "models/Venue.h"

OrderCheck::Verdict OrderCheck::verdict() const
{
    if (units == 0) {
        return Verdict::EmptyBasket;
    }
    if (!hasPhone) {
        return Verdict::NoPhone;
    }
    if (!hasRequiredFields) {
        return Verdict::EmptyFields;
    }
    if (paySystem < 1) {
        return Verdict::NoPaySystem;
    }
    if (deliverySystem < 1) {
        return Verdict::NoDeliverySystem;
    }
    // Only courier orders have a minimum to reach, and a sum equal to it passes.
    if (deliverySystem == DeliverySystemObject::Courier && sumToPay < minOrderPrice) {
        return deliveryPrice > 0 ? Verdict::BelowFreeDelivery : Verdict::BelowMinimum;
    }
    return Verdict::Send;
}
