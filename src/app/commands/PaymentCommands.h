#pragma once

#include "app/Area.h"
#include "app/commands/CommandHandler.h"

/// The commands of the payment page, and the dialog answers that end an order: paid, changed to cash or discarded.
class PaymentCommands : Area
{
public:
    PaymentCommands(const Context &context, CommandHandler &handler);

private:
    void payByMoney();
    void discardOrder();
    /// The basket keeps what it holds: the order took its own dishes out when it was placed.
    void finishPaidOrder();
};
