#include "app/commands/SignInCommands.h"

#include "app/Services.h"
#include "components/VisualManager.h"
#include "tools/Stores.h"
#include "views/Screens.h"

SignInCommands::SignInCommands(const Context &context, CommandHandler &handler)
    : Area(context)
{
    handler.on("ROOT_SIDE", "CABINET", [this] { openSignIn(); });
    handler.on("ROOT_SIDE", "QUIT_FROM_CABINET", [this] { signOut(); });

    handler.on("ROOT_AUTH", "WRONG_PHONE_NUMBER",
               [this] { m_services.prompts.toast("RootMessenger.text.wrongPhone2"); });
    handler.on("ROOT_AUTH", "GET_PIN", [this] {
        m_services.saved.saveUser();
        m_services.requests.sendCodeToPhone();
    });
    handler.on("ROOT_AUTH", "SEND_NEW_SMS", [this] {
        m_services.prompts.ask({.title = "RootAlert.title.auth", .message = "RootAlert.text.sendSms"}, "AUTH_YES");
    });
    handler.on("ROOT_ALERT", "AUTH_YES", [this] { m_screens.RootAuth.getPin(); });
    handler.on("ROOT_AUTH", "GET_TOKEN", [this] {
        // No code has come for the new sign-in, so none can sign the guest in: the server would only refuse it.
        if (m_stores.user.newSignIn().session.isEmpty()) {
            m_services.prompts.toast("RootMessenger.text.pinIncorrect");
            return;
        }
        m_services.saved.saveUser();
        m_services.requests.createTokenBySession();
    });
    // Signing in or not changes no number in the checkout form, so no discount either.
    handler.on("ROOT_AUTH", "CANCEL", [this] { VisualManager::hideElement(m_screens.RootAuth); });
}

void SignInCommands::openSignIn()
{
    if (!m_stores.user.isAuthorized()) {
        m_stores.user.authSmsCount = 0;
        VisualManager::showElement(m_screens.RootAuth);
        m_screens.RootSide.hide();
    }
}

void SignInCommands::signOut()
{
    m_services.requests.endSignIn(RequestCatalogue::Farewell::DeleteToken);
    m_services.saved.saveUser();
}
