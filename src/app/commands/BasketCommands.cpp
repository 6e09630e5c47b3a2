/*
 * Turns the taps of the basket and of its dialogs into changes of the basket store and moves
 * between pages. The constructor enters one action per command in the handler, and these actions
 * keep a pointer to this object, so it must live as long as commands can arrive. Products come in
 * through add(), whether directly or from the modifiers dialog; the basket and the checkout form
 * are both opened through open().
 */
#include "app/commands/BasketCommands.h"

#include "app/Services.h"
#include "components/VisualManager.h"
#include "tools/Stores.h"
#include "views/Screens.h"

BasketCommands::BasketCommands(const Context &context, CommandHandler &handler)
    : Area(context)
{
    handler.on<BasketEntry>("ROOT_BASKET", "PLUS", [this](const BasketEntry &entry) { add(entry); });
    handler.on<BasketEntry>("ROOT_BASKET", "MINUS",
                            [this](const BasketEntry &entry) { m_stores.basket.removeElement(entry); });
    handler.on("ROOT_BASKET", "OPEN", [this] { open(m_screens.RootBasket, "RootHeader.title.RootBasket"); });
    handler.on("ROOT_BASKET", "CHECKOUT", [this] {
        // The form asks once for the number that it shows, and once for each new number.
        m_stores.user.outdateServerDiscounts();
        open(m_screens.RootOrder, "RootHeader.title.RootOrder");
    });
    handler.on("ROOT_BASKET", "BACK_TO_MENU", [this] {
        // The boxes and the menu are hidden first, since they would otherwise stay in sight over
        // the menu page.
        VisualManager::hideInterfaceList({&m_screens.RootAlert, &m_screens.RootButtonsMenu, &m_screens.RootPopup});
        m_services.navigator.goToMenu();
    });

    handler.on<QString>("ROOT_SPLIT", "SHOW", [this](const QString &id) { m_screens.RootSplit.setFrameData(id); });

    handler.on<BasketEntry>("ROOT_BASKET", "SET_MODIFIERS",
                            [this](const BasketEntry &entry) { m_screens.RootModifiers.setFrameData(entry); });
    handler.on<SelectorObject>("ROOT_MODIFIERS", "SHOW_SELECTOR",
                               [this](const SelectorObject &limits) { m_screens.RootSelector.setFrameData(limits); });
    handler.on<int>("ROOT_MODIFIERS", "SET_COUNT",
                    [this](int count) { m_screens.RootModifiers.setSelectedCount(count); });
    handler.on<QString>("ROOT_MODIFIERS", "SHOW_MESSAGE",
                        [this](const QString &text) { m_services.prompts.toast(text); });
    handler.on<BasketEntry>("ROOT_MODIFIERS", "ADD_WITH_MODIFIER", [this](const BasketEntry &entry) { add(entry); });
}

// The basket is changed first. The recommendations for the product just added are then shown,
// provided that the list of dishes is the current page; from elsewhere the product is just added.
void BasketCommands::add(const BasketEntry &entry)
{
    m_stores.basket.addElement(entry);
    if (m_services.pages.isCurrent(m_screens.RootItems)) {
        m_screens.RootItems.showRecommendedFor(entry.id);
    }
}

// Entries that stand at zero go before the page is pushed, so neither the basket nor the checkout
// form starts from them.
void BasketCommands::open(Page &page, const QString &header)
{
    m_stores.basket.removeZeroItems();
    m_services.pages.pushFrame(page, {.header = header});
}
