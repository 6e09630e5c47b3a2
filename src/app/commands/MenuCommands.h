#pragma once

#include "app/Area.h"
#include "app/commands/CommandHandler.h"

struct ListRowObject;

/// The commands that lead through the menu, the news and the gallery.
class MenuCommands : Area
{
public:
    MenuCommands(const Context &context, CommandHandler &handler);

private:
    void openSection(const QString &id);
    void rememberDishShown(const ListRowObject &dish);
};
