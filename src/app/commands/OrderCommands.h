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
    /// Whether sending also keeps the guest's entries in the guest's file: Send does, a repeat of a refused order
    /// doesn't.
    enum class Keeping { Entries, Nothing };

    void sendAnOrder(Keeping keeping = Keeping::Entries);
    /// The repeat of a refused order.
    void repeatOrder();
    void placeOrder(Keeping keeping = Keeping::Entries);
    void askWhileClosed();
    void showShortfall(Shortfall kind);
    void takePhone(const QString &digits);
};
