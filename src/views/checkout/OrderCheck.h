#pragma once

/// What the send button looks at.
struct OrderCheck {
    enum class Verdict {
        EmptyBasket,
        NoPhone,
        EmptyFields,
        NoPaySystem,
        NoDeliverySystem,
        BelowMinimum,
        BelowFreeDelivery,
        Send,
    };

    /// The first thing that stands in the order's way.
    Verdict verdict() const;

    int units = 0;
    bool hasPhone = false;
    bool hasRequiredFields = false;
    int paySystem = 0;
    int deliverySystem = 0;
    double sumToPay = 0; ///< With the delivery price.
    double minOrderPrice = 0;
    double deliveryPrice = 0;
};
