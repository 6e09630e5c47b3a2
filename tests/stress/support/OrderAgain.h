#pragma once

#include "models/Dialogs.h"

/// Whether it is the error menu of an order, which offers to send the order again.
inline bool offersOrderAgain(const ButtonsMenuObject &menu)
{
    return std::ranges::any_of(menu.buttons, [](const MenuButtonObject &button) {
        return button.operation == u"SEND_REQUEST_AGAIN" && button.data == "CreateOrder";
    });
}
