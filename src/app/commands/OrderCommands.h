#pragma once

#include "app/Area.h"
#include "app/commands/CommandHandler.h"

/// The commands that send the order, with the questions that the guest may have to answer first.
class OrderCommands : Area
{
public:
    OrderCommands(const Context &context, CommandHandler &handler);

private:
    enum class Shortfall { NoDelivery, PaidDelivery };

    void sendAnOrder();
    /// The repeat of a refused order.
    void repeatOrder();
    void placeOrder();
    void askWhileClosed();
    void showShortfall(Shortfall kind);
    void takePhone(const QString &digits);
};
