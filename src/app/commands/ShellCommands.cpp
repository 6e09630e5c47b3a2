/*
 * Binds the shell's command names to actions when the object is built, partly through helpers for
 * the side menu and the contact buttons. Some handlers act on a screen or store directly, while
 * others dispatch a further command, so that a header button and a menu entry end in the same
 * action. The handlers capture this object, so it has to live as long as the handler can call
 * them.
 */
#include "app/commands/ShellCommands.h"

#include "app/Services.h"
#include "components/VisualManager.h"
#include "tools/Stores.h"
#include "views/Screens.h"

ShellCommands::ShellCommands(const Context &context, CommandHandler &handler)
    : Area(context)
{
    handler.on("BACK", "", [this] { m_services.navigator.back(); });

    handler.on("ROOT_HEADER", "BACK", [this] { m_services.dispatcher.dispatch("BACK"); });
    handler.on("ROOT_HEADER", "OPTIONS", [this] { m_services.dispatcher.dispatch("ROOT_SIDE", "SHOW"); });
    handler.on("ROOT_HEADER", "BASKET", [this] { m_services.dispatcher.dispatch("ROOT_BASKET", "OPEN"); });
    // Nothing is emptied at this tap. The prompt is given the name CLEAR_BASKET, and the
    // ROOT_ALERT command of that name does the clearing.
    handler.on("ROOT_HEADER", "BUCKET", [this] {
        m_services.prompts.ask(
            {.closing = true, .title = "RootAlert.title.basket", .message = "RootAlert.text.clearBasket"},
            "CLEAR_BASKET");
    });
    handler.on("ROOT_ALERT", "CLEAR_BASKET", [this] { m_stores.basket.clear(); });

    addSideMenu(handler);
    // The same five contact commands are registered under two senders, so a contact added to the
    // helper appears for both.
    addContacts(handler, "ROOT_SIDE");
    addContacts(handler, "SERVICE_PANEL");

    handler.on("ROOT_MESSENGER", "HIDE", [this] {
        m_services.backKey.disarm();
        VisualManager::hideElement(m_screens.RootMessenger);
    });
    handler.on("ROOT_BUTTONS_MENU", "CLOSE", [this] { VisualManager::hideElement(m_screens.RootButtonsMenu); });
    // The command brings the id of the request being waited for. The registry and the payment
    // watch are both told of it, since each keeps its own account of the wait.
    handler.on<QString>("ROOT_BUSY", "CANCEL_REQUEST", [this](const QString &mUid) {
        m_services.registry.cancelWait(mUid);
        m_services.paymentWatch.waitGivenUp(mUid);
    });
    handler.on("ROOT_INDICATOR", "REPEAT_REQUEST", [this] { m_services.startUp.appComplete(); });
}

void ShellCommands::addSideMenu(CommandHandler &handler)
{
    handler.on("ROOT_SIDE", "SHOW", [this] { toggleSideMenu(); });
    handler.on("ROOT_SIDE", "HOME", [this] { goHomeOrAsk(); });
    handler.on("ROOT_SIDE", "BASKET", [this] {
        m_services.pages.removeLowest(m_screens.RootBasket);
        m_services.dispatcher.dispatch("ROOT_BASKET", "OPEN");
    });
    // This page is filled with translated text, while the three after it pass an address to load.
    handler.on("ROOT_SIDE", "APP", [this] {
        const QString text = m_stores.translates.hashToText(m_stores.place.aboutAppPage());
        openWebPage({.header = "RootHeader.title.RootApp", .text = text});
    });
    handler.on("ROOT_SIDE", "ALFA_PAY",
               [this] { openWebPage({.header = "RootHeader.title.alfaPay", .url = m_stores.place.aboutAlfaPay()}); });
    handler.on("ROOT_SIDE", "ALFA_CONFIDENCE", [this] {
        openWebPage({.header = "RootHeader.title.alfaConfidence", .url = m_stores.place.aboutAlfaConfidence()});
    });
    handler.on("ROOT_SIDE", "ALFA_RETURN", [this] {
        openWebPage({.header = "RootHeader.title.alfaReturn", .url = m_stores.place.aboutAlfaReturn()});
    });
}

void ShellCommands::addContacts(CommandHandler &handler, const QString &mType)
{
    handler.on(mType, "CALL", [this] { m_services.links.phoneCallToPlace(); });
    handler.on(mType, "EMAIL", [this] { m_services.links.emailToPlace(); });
    handler.on(mType, "SITE", [this] { m_services.links.openSiteOfPlace(); });
    handler.on(mType, "VK", [this] { m_services.links.openVkOfPlace(); });
    handler.on(mType, "INSTAGRAM", [this] { m_services.links.openInstagramOfPlace(); });
}

void ShellCommands::toggleSideMenu()
{
    // The two buttons are set at every toggle, so the menu opens with the state that fits the
    // current page. On the payment page neither the basket nor the cabinet can be entered from
    // here.
    SideMenu &menu = m_screens.RootSide;
    const bool paying = m_services.pages.isCurrent(m_screens.RootPay);
    menu.enableButton("BASKET", !paying);
    menu.enableButton("CABINET", !paying);
    menu.isVisible() ? menu.hide() : menu.show();
}

void ShellCommands::goHomeOrAsk()
{
    // An order that has been changed to cash is no longer held, and a promise to cancel it could not be kept.
    const bool unpaid = !m_screens.RootPay.isSuccess() && m_stores.order.isHeld();
    // With the payment page hidden, or the order paid or no longer held, the menu opens at once.
    // With the page visible and a held, unpaid order, the guest is asked first. If a change to
    // cash is out, showChangeUnderWay brings its wait box back as a side effect, and neither
    // happens.
    if (!m_screens.RootPay.isVisible() || !unpaid) {
        m_services.navigator.goToMenu();
    } else if (!m_services.requests.showChangeUnderWay()) {
        // While a change to cash is out, the order is not the guest's to cancel: its answer decides.
        m_services.prompts.ask({.title = "RootAlert.title.order", .message = "RootAlert.text.clearOrder"}, "YES");
    }
}

void ShellCommands::openWebPage(const PageObject &record)
{
    // One screen object serves all the web pages of the menu. Taking it out of the stack before
    // pushing it keeps a second page from stacking the same frame twice.
    m_services.pages.removeLowest(m_screens.RootApp);
    m_services.pages.pushFrame(m_screens.RootApp, record);
}
