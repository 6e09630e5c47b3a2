#include "views/checkout/PayFrame.h"

#include "tools/venue/PlaceData.h"

#include <QHash>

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

/// What the page says while a request of this method waits for the connection.
QString afterConnectText(const QString &method)
{
    static const QHash<QString, QString> texts{
        {"GetPaymentInfo", "RootPay.text.afterConnect.GetPaymentInfo"},
        {"GetPaymentForm", "RootPay.text.afterConnect.GetPaymentForm"},
        {"ChangePaySystem", "RootPay.text.afterConnect.ChangePaySystem"},
    };
    return texts.value(method);
}

PayMenuObject failureMenu()
{
    return {
        .title = "RootPay.title.error",
        .message = "RootPay.text.payFailed",
        .cancel = true,
        .change = true,
        .repeat = true,
    };
}

} // namespace

PayFrame::PayFrame(MainEventDispatcher &dispatcher, const PlaceData &place, const Translates &translates)
    : Page("RootPay", dispatcher)
    , m_place(place)
    , m_translates(translates)
    , m_menu(failureMenu())
{
    connect(&m_stage, &WebStage::started, this, &PayFrame::onStarted);
    connect(&m_stage, &WebStage::loaded, this, &PayFrame::onLoaded);
    connect(&m_stage, &WebStage::failed, this, &PayFrame::onFailed);
    connect(&m_stage, &WebStage::stopped, this, &PayFrame::goOnInBank);
}

void PayFrame::setFrameData(const PageObject &data)
{
    // Until its first outcome, a form that has not come up is all that is known of it.
    if (!isVisible() && data.url != frameData().url) {
        m_menu = failureMenu();
        Q_EMIT menuChanged();
    }
    Page::setFrameData(data);
    if (isVisible()) {
        frameShow();
    }
}

void PayFrame::showMenu(const PayMenuObject &menu)
{
    m_stage.hide();
    m_menu = menu;
    m_view = View::Spent;
    // Only the menu of a paid order can be closed, and the server's word counts above any address.
    m_success = menu.ok;
    Q_EMIT menuChanged();
    offer();
    hideBusy();
}

void PayFrame::showFailure()
{
    showMenu(failureMenu());
}

void PayFrame::setAsking(bool asking, const QString &waitingMethod)
{
    m_asking = asking;
    m_waitingMethod = waitingMethod;
    offer();
    showView(); // The bank's explanation comes back once its payment state has gone out.
}

void PayFrame::hideStage(bool hidden)
{
    m_stage.setCovered(hidden);
    if (!hidden) {
        m_busy = false; // The page's wait box has gone with the last overlay, perhaps by the guest's Cancel.
    }
    offer();
    showView();
}

// The guest always has a way on: the bank's page, the answer that is on its way, the page that loads while its wait
// box is up, or else the steps that the last outcome allows.
void PayFrame::offer()
{
    const bool leadsOn = m_view == View::Bank || m_asking || (m_view == View::Loading && m_busy);
    const bool shown = isVisible() && !leadsOn;
    if (shown) {
        m_stage.hide();
    }
    if (std::exchange(m_menuShown, shown) != shown) {
        Q_EMIT menuChanged();
    }
    // A request held for the connection has no wait box, and the page would stand empty, or keep the bank's failure
    // page in view, without a word. The line takes the place of that page, which would draw over it.
    const bool waitsHere = m_view == View::Spent || m_view == View::Explanation;
    const QString offline = isVisible() && waitsHere ? afterConnectText(m_waitingMethod) : QString();
    if (!offline.isEmpty()) {
        m_stage.hide();
    }
    if (std::exchange(m_offlineText, offline) != offline) {
        Q_EMIT offlineTextChanged();
    }
}

void PayFrame::showView()
{
    if (isVisible() && !m_menuShown && m_offlineText.isEmpty()
        && (m_view == View::Bank || m_view == View::Explanation)) {
        m_stage.show();
    }
}

void PayFrame::frameShow()
{
    m_success = false;
    m_stage.hide();
    if (m_stage.load(frameData().url)) {
        m_view = View::Loading;
        showBusy();
        offer();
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
    offer();
}

void PayFrame::onStarted()
{
    m_view = View::Loading;
    m_stage.freeze();
    showBusy();
    offer();
}

void PayFrame::onLoaded(const QUrl &url)
{
    m_success = isSuccessAddress(url);
    if (m_success) {
        showMenu(paidMenu());
    } else if (isFailureAddress(url)) {
        // The wait box closes again, which leaves the bank's explanation in view until the answer comes.
        m_view = View::Explanation;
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
        m_menu = paidMenu();
        Q_EMIT menuChanged();
        m_view = View::Spent;
        askForPaymentState();
    } else {
        showFailure();
    }
}

PayMenuObject PayFrame::paidMenu() const
{
    const QString ownText = m_place.orderComleteMessage();
    const QString message = m_translates.hashToText(ownText).isEmpty() ? "RootPay.text.orderSent" : ownText;
    return {.title = "RootPay.title.order", .message = message, .ok = true};
}

void PayFrame::goOnInBank()
{
    m_view = View::Bank;
    offer();
    showView();
    hideBusy();
}

void PayFrame::askForPaymentState()
{
    m_stage.hide();
    dispatch("ROOT_PAY", "GET_ORDER_STATUS");
    offer();
}

void PayFrame::answer(const QString &operation)
{
    m_view = View::Spent;
    dispatch("ROOT_PAY", operation);
    offer();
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
