#pragma once

#include "app/Area.h"
#include "app/commands/CommandHandler.h"

class Page;
struct BasketEntry;

/// The commands that fill the basket, directly or through a dialog, and that lead to it and on from it.
class BasketCommands : Area
{
public:
    BasketCommands(const Context &context, CommandHandler &handler);

private:
    void add(const BasketEntry &entry);
    void open(Page &page, const QString &header);
};
