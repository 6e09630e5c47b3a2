#pragma once

#include "app/Area.h"
#include "app/commands/CommandHandler.h"

struct AreaObject;

/// The commands by which the checkout form picks an address, or a pick-up point and time.
class DeliveryCommands : Area
{
public:
    DeliveryCommands(const Context &context, CommandHandler &handler);

private:
    void selectRegion();
    void selectStreet();
    void setRegion(const AreaObject &area);
    void chooseAddress();
    void selectPoint();
    void selectTime();
    template<typename Record>
    void offer(const QList<Record> &records, const QString &operation);
};
