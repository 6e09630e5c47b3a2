#pragma once

#include "app/Area.h"
#include "app/commands/CommandHandler.h"

/// The commands of signing in and out.
class SignInCommands : Area
{
public:
    SignInCommands(const Context &context, CommandHandler &handler);

private:
    void openSignIn();
    void signOut();
};
