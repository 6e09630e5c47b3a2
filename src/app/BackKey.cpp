/*
 * Offers a press of the Back key to one layer after another, from the overlays down to the
 * header's way back, and the first that is showing decides. Whenever stepBack() returns false,
 * turning() has the press: it warns first and gives the next one to the system.
 */
#include "app/BackKey.h"

#include "app/Prompts.h"
#include "components/VisualManager.h"
#include "views/Screens.h"

namespace {

bool closeIfShown(Frame &overlay)
{
    const bool shown = overlay.isVisible();
    if (shown) {
        VisualManager::hideElement(overlay);
    }
    return shown;
}

} // namespace

BackKey::BackKey(Screens &screens, MainEventDispatcher &dispatcher, Prompts &prompts)
    : m_screens(screens)
    , m_dispatcher(dispatcher)
    , m_prompts(prompts)
{
}

bool BackKey::mobileKeyDownHandler()
{
    return stepBack() || turning();
}

bool BackKey::stepBack()
{
    if (closeIfShown(m_screens.RootReview)) {
        return true;
    }
    // A box that may not be closed still ends the search, so nothing beneath it reacts.
    if (m_screens.RootAlert.isVisible()) {
        return m_screens.RootAlert.frameData().closing && closeIfShown(m_screens.RootAlert);
    }
    if (m_screens.RootButtonsMenu.isVisible()) {
        return false;
    }
    if (closeIfShown(m_screens.RootPopup)) {
        return true;
    }
    if (m_screens.RootSide.isVisible()) {
        m_screens.RootSide.hide();
        return true;
    }
    if (closeIfShown(m_screens.RootSelector) || closeIfShown(m_screens.RootSplit)) {
        return true;
    }
    if (m_screens.RootPay.isVisible()) {
        m_dispatcher.dispatch("ROOT_SIDE", "HOME");
        return true;
    }
    if (m_screens.RootHeader.canBack()) {
        m_dispatcher.dispatch("BACK");
        return true;
    }
    return false;
}

bool BackKey::turning()
{
    // From false, the flag turns true: the toast shows and the key is kept. The next such press
    // turns it back and returns false.
    m_turn = !m_turn;
    if (m_turn) {
        m_prompts.toast("RootMessenger.text.onBack");
    }
    return m_turn;
}
