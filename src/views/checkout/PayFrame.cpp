#include "views/checkout/PayFrame.h"

#include "tools/venue/PlaceData.h"

namespace {

bool holdsBoth(const QUrl &url, const char *first, const char *second)
{
    const QString address = url.toString();
    return address.contains(first) && address.contains(second);
}

bool isSuccessAddress(const QUrl &url)
{
    return holdsBoth(url, "service=AlfaBankService", "method=Success");
}

bool isFailureAddress(const QUrl &url)
{
    return holdsBoth(url, "service=AlfaBankService", "method=Fail")
        || holdsBoth(url, "/errors_ru.html", "error=payment.errors");
}

} // namespace

PayFrame::PayFrame(MainEventDispatcher &dispatcher, const PlaceData &place, const Translates &translates)
    : Page("RootPay", dispatcher)
    , m_place(place)
    , m_translates(translates)
{
    connect(&m_stage, &WebStage::started, this, &PayFrame::onStarted);
    connect(&m_stage, &WebStage::loaded, this, &PayFrame::onLoaded);
    connect(&m_stage, &WebStage::failed, this, &PayFrame::onFailed);
    connect(&m_stage, &WebStage::stopped, this, &PayFrame::goOnInBank);
}

void PayFrame::setFrameData(const PageObject &data)
{
    Page::setFrameData(data);
    if (isVisible()) {
        frameShow();
    }
}

void PayFrame::showMenu(const PayMenuObject &menu)
{
    m_stage.hide();
    m_menu = menu;
    m_menuShown = true;
    // Only the menu of a paid order can be closed, and the server's word counts above any address.
    m_success = menu.ok;
    Q_EMIT menuChanged();
    hideBusy();
}

void PayFrame::showFailure()
{
    showMenu({
        .title = "RootPay.title.error",
        .message = "RootPay.text.payFailed",
        .cancel = true,
        .change = true,
        .repeat = true,
    });
}

void PayFrame::hideMenu()
{
    m_menuShown = false;
    Q_EMIT menuChanged();
}

void PayFrame::hideStage(bool hidden)
{
    m_stage.setCovered(hidden);
    if (!m_menuShown) {
        m_stage.show();
    }
}

void PayFrame::frameShow()
{
    hideMenu();
    m_success = false;
    m_stage.hide();
    if (m_stage.load(frameData().url)) {
        showBusy();
    } else {
        onFailed({});
    }
}

void PayFrame::frameHide()
{
    m_stage.clear();
    if (m_busy) {
        hideBusy();
    }
}

void PayFrame::onStarted()
{
    hideMenu();
    m_stage.freeze();
    showBusy();
}

void PayFrame::onLoaded(const QUrl &url)
{
    m_success = isSuccessAddress(url);
    if (m_success) {
        const QString ownText = m_place.orderComleteMessage();
        const QString message = m_translates.hashToText(ownText).isEmpty() ? "RootPay.text.orderSent" : ownText;
        showMenu({.title = "RootPay.title.order", .message = message, .ok = true});
    } else if (isFailureAddress(url)) {
        // The wait box closes again, which leaves the bank's explanation in view until the answer comes.
        askForPaymentState();
        hideBusy();
    } else {
        goOnInBank();
    }
}

void PayFrame::onFailed(const QUrl &url)
{
    if (isSuccessAddress(url)) {
        // The money has most likely been taken, so cancelling must not be offered on a guess.
        m_success = true;
        askForPaymentState();
    } else {
        showFailure();
    }
}

void PayFrame::goOnInBank()
{
    if (!m_menuShown) {
        m_stage.show();
    }
    hideBusy();
}

void PayFrame::askForPaymentState()
{
    m_stage.hide();
    hideMenu();
    dispatch("ROOT_PAY", "GET_ORDER_STATUS");
}

void PayFrame::answer(const QString &operation)
{
    dispatch("ROOT_PAY", operation);
    hideMenu();
}

void PayFrame::showBusy()
{
    m_busy = true;
    dispatch("ROOT_PAY", "SHOW_BUSY", BusyObject{.message = "RootBusy.label.text.LoadingPage"});
}

void PayFrame::hideBusy()
{
    m_busy = false;
    dispatch("ROOT_PAY", "HIDE_BUSY");
}
