/*
 * Turns the answers about paying an order by card into what the guest sees next. A readable state
 * either goes to the payment page when that is open, or leads on to a request for the bank's form,
 * whose address then opens the page. Failures end in menus built by the helpers at the top, or in
 * the page's own failure view. The order in the store is cleared once the change to cash has
 * succeeded, and kept after a refusal, so that the guest can try again.
 */
#include "app/answers/PaymentAnswers.h"

#include "app/Services.h"
#include "models/Json.h"
#include "tools/Stores.h"
#include "views/Screens.h"

namespace {

MenuButtonObject cashButton()
{
    return {"RootButtonsMenu.button.title.money", "PAY_BY_MONEY"};
}

MenuButtonObject cancelButton()
{
    return {"RootButtonsMenu.button.title.cancel", "CANCEL_AN_ORDER"};
}

// The caller's buttons are taken by value and the closing one is appended, so it stands last,
// after the steps that the caller offers.
ButtonsMenuObject errorMenu(const QString &message, QList<MenuButtonObject> buttons)
{
    buttons.append(MenuButtonObject{"RootButtonsMenu.button.title.close", "CLOSE"});
    return {.closing = true, .title = "RootButtonsMenu.title.error", .message = message, .buttons = buttons};
}

} // namespace

PaymentAnswers::PaymentAnswers(const Context &context, AnswerHandler &handler)
    : Area(context)
{
    const QStringList stateNotRead{"ps_alfabank_101", "ps_alfabank_102", "ps_alfabank_103", "ps_alfabank_312"};
    const auto stateGiven = [this](const ApiClientEvent &event) {
        stateRead(PaymentInfoObject::fromJson(event.data.data));
    };
    const auto urlGiven = [this](const ApiClientEvent &event) { formGiven(Json::text(event.data.data["formUrl"])); };
    // Every failure of a request about the payment, answered or not, offers the guest the next steps.
    const auto offer = [this](void (PaymentAnswers::*next)()) {
        // The pointer is copied into the returned lambda, as the parameter is gone when an answer
        // comes. The event is ignored: an error code, an unusable answer and a lost request lead
        // to the same step.
        return [this, next](const auto &) { (this->*next)(); };
    };
    const auto bankUnavailable = offer(&PaymentAnswers::bankUnavailable);
    const auto formRefused = offer(&PaymentAnswers::formRefused);
    const auto changeRefused = offer(&PaymentAnswers::changeRefused);

    using enum AnswerHandler::Outcome;
    handler.enter({
        {"GetPaymentInfo", Success, {"ps_alfabank_100"}, stateGiven},
        {"GetPaymentInfo", Error, stateNotRead, bankUnavailable},
        {"GetPaymentInfo", Unusable, bankUnavailable},
        {"GetPaymentInfo", Lost, bankUnavailable},
        {"GetPaymentForm", Success, {"ps_alfabank_600"}, urlGiven},
        {"GetPaymentForm", Error, {"ps_alfabank_601", "ps_alfabank_602", "ps_alfabank_603"}, formRefused},
        {"GetPaymentForm", Unusable, formRefused},
        {"GetPaymentForm", Lost, formRefused},
        {"ChangePaySystem", Success, {"ps_300"}, [this](const auto &) { changedToCash(); }},
        {"ChangePaySystem", Error, {"ps_301", "ps_311", "ps_312", "ps_321", "ps_322"}, changeRefused},
        {"ChangePaySystem", Unusable, changeRefused},
        {"ChangePaySystem", Lost, changeRefused},
    });
}

// The order of the tests decides. A paid state that also has can_pay set must meet the paid test
// first, or the form would be requested again.
void PaymentAnswers::stateRead(const PaymentInfoObject &state)
{
    // An unknown status alone is no failure: with can_pay set, it goes on to the open page or to
    // the form request.
    if (state.status == PaymentInfoObject::Unknown && !state.can_pay) {
        bankUnavailable();
    } else if (m_screens.RootPay.isVisible()) {
        // With the page open, no new form is requested from here, even when can_pay is set: the
        // guest gets the repeat button instead.
        showResult(state);
    } else if (state.status == PaymentInfoObject::Paid) {
        // Whatever else the state says: a paid order is not offered to the bank again.
        m_services.prompts.tell({.title = "RootAlert.title.order", .message = "RootAlert.text.alreadyPayed"}, "PAY_OK");
    } else if (state.can_pay) {
        m_services.requests.getPaymentForm();
    } else if (state.status == 1 || state.status == 2) {
        m_screens.RootButtonsMenu.setFrameData({
            .title = "RootButtonsMenu.title.order",
            .message = "RootButtonsMenu.text.payChangeError",
            .buttons = {cashButton(), cancelButton()},
        });
    }
}

void PaymentAnswers::showResult(const PaymentInfoObject &state)
{
    if (state.status == PaymentInfoObject::Paid) {
        m_screens.RootPay.showMenu(
            PayMenuObject{.title = "RootPay.title.order", .message = "RootAlert.text.alreadyPayed", .ok = true});
        return;
    }
    // An order that the bank lets the guest neither pay, switch nor cancel is out of the guest's hands: it can only be
    // closed, or the page would offer no way on.
    const bool anyStep = state.can_pay || state.can_cancel || state.can_change_paysystem;
    // If only can_cancel is set, the menu has cancel and no ok; if all three flags are false, ok
    // is the one step left.
    m_screens.RootPay.showMenu(PayMenuObject{
        .title = "RootButtonsMenu.title.error",
        .message = "RootButtonsMenu.text.couldntPay",
        .cancel = state.can_cancel,
        .change = state.can_change_paysystem,
        .ok = !anyStep,
        .repeat = state.can_pay,
    });
}

void PaymentAnswers::formGiven(const QString &url)
{
    if (Http::isWebAddress(url)) {
        m_services.pages.pushOrRenew(m_screens.RootPay, {.header = "RootHeader.title.RootPay", .url = url});
    } else {
        // The request succeeded, but without a usable address it counts as a refusal.
        formRefused();
    }
}

void PaymentAnswers::formRefused()
{
    if (m_screens.RootPay.isVisible()) {
        m_screens.RootPay.showFailure();
    } else {
        bankUnavailable();
    }
}

void PaymentAnswers::bankUnavailable()
{
    // The button names GetPaymentInfo even when formRefused has led here, so it is not always the
    // request that failed.
    const MenuButtonObject repeat{"RootButtonsMenu.button.title.repeat", "SEND_REQUEST_AGAIN", "GetPaymentInfo"};
    m_screens.RootButtonsMenu.setFrameData(errorMenu("RootButtonsMenu.text.alfaOff", {repeat, cashButton()}));
}

void PaymentAnswers::changedToCash()
{
    // The box below can be dismissed, and the page would go on offering to pay or cancel an order that is settled.
    m_services.navigator.leave(m_screens.RootPay);
    m_stores.order.clear();
    m_services.prompts.tell(
        {.closing = true, .title = "RootAlert.title.paySystem", .message = "RootAlert.text.paySystem.change"},
        "BACK_TO_MENU");
}

void PaymentAnswers::changeRefused()
{
    m_screens.RootButtonsMenu.setFrameData(
        errorMenu("RootButtonsMenu.text.payChangeError", {cashButton(), cancelButton()}));
}
