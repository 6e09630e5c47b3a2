#pragma once

#include "app/Area.h"
#include "app/commands/CommandHandler.h"

struct PageObject;

/// The commands of the header bar, the side menu, the contact buttons, the toast, the wait box and the indicator.
class ShellCommands : Area
{
public:
    ShellCommands(const Context &context, CommandHandler &handler);

private:
    void addSideMenu(CommandHandler &handler);
    void addContacts(CommandHandler &handler, const QString &mType);
    void toggleSideMenu();
    void goHomeOrAsk();
    void openWebPage(const PageObject &record);
};
