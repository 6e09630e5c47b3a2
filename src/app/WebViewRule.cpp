#include "app/WebViewRule.h"

#include "views/Screens.h"

WebViewRule::WebViewRule(Screens &screens)
    : m_screens(screens)
    , m_covering{&screens.RootSide, &screens.RootNotify, &screens.RootAlert, &screens.RootPopup,
                 &screens.RootButtonsMenu, &screens.RootAuth, &screens.RootBusy,
                 // A push notification can open it over any page.
                 &screens.RootReview}
{
    for (Frame *overlay : std::as_const(m_covering)) {
        connect(overlay, &Frame::visibleChanged, this,
                [this, overlay] { overlay->isVisible() ? onFrameShow() : onFrameHide(); });
    }
}

void WebViewRule::onFrameShow()
{
    hideStage(true);
}

void WebViewRule::onFrameHide()
{
    if (std::ranges::none_of(m_covering, &Frame::isVisible)) {
        hideStage(false);
    }
}

void WebViewRule::hideStage(bool hidden)
{
    if (m_screens.RootPay.isVisible()) {
        m_screens.RootPay.hideStage(hidden);
    } else if (m_screens.RootApp.isVisible()) {
        m_screens.RootApp.hideStage(hidden);
    }
}
