#pragma once

#include "app/Area.h"
#include "app/commands/CommandHandler.h"

#include <QJsonObject>

class OrderFrame;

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
    /// The checkout form as the current page, where it was not already.
    OrderFrame &openForm();
    void placeOrder(Keeping keeping = Keeping::Entries);
    void askWhileClosed();
    void showShortfall(Shortfall kind);
    void takePhone(const QString &digits);

    /// The data of the last order sent, which carried the products and sums that the guest was shown.
    QJsonObject m_lastOrder;
};
