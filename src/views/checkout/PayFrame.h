#pragma once

#include "components/Page.h"
#include "items/shell/WebStage.h"
#include "models/Dialogs.h"

class PlaceData;
class Translates;

/// The card payment page. It follows the guest through the bank's pages, reads the outcome from their addresses,
/// and then offers the next steps in a result menu.
///
/// One rule decides whether that menu shows (`offer`): whenever the page shows and nothing else leads on, neither a
/// bank page, nor a request whose answer brings the next outcome, nor the wait box of a page that loads.
class PayFrame : public Page
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Frames belong to the application")
    Q_PROPERTY(WebStage *stage READ stage CONSTANT)
    Q_PROPERTY(bool menuShown READ isMenuShown NOTIFY menuChanged)
    Q_PROPERTY(QString title READ title NOTIFY menuChanged)
    Q_PROPERTY(QString message READ message NOTIFY menuChanged)
    Q_PROPERTY(bool canRepeat READ canRepeat NOTIFY menuChanged)
    Q_PROPERTY(bool canChange READ canChange NOTIFY menuChanged)
    Q_PROPERTY(bool canCancel READ canCancel NOTIFY menuChanged)
    Q_PROPERTY(bool canClose READ canClose NOTIFY menuChanged)
    Q_PROPERTY(QString offlineText READ offlineText NOTIFY offlineTextChanged)

public:
    PayFrame(MainEventDispatcher &dispatcher, const PlaceData &place, const Translates &translates);

    /// While the page is visible, this loads the new form at once. Another form's address, given while the page is
    /// hidden, is for another order, which has had no outcome yet.
    void setFrameData(const PageObject &data) override;
    /// An outcome, and the steps that it allows.
    void showMenu(const PayMenuObject &menu);
    /// The outcome of a bank form that could not be had: repeat, cash and cancel.
    void showFailure();
    /// Whether a request about the order is under way; its answer brings the next outcome. `waitingMethod` names the
    /// one that waits for the connection, or is empty.
    void setAsking(bool asking, const QString &waitingMethod = {});
    /// Opens the page without a form, on what a form that did not come offers: a new try, cash or cancelling.
    void offerSteps() { dispatch("ROOT_PAY", "OPEN"); }
    /// True while an overlay is up: a still picture takes the web view's place.
    void hideStage(bool hidden);
    /// Whether the bank has reported the order as paid.
    bool isSuccess() const { return m_success; }
    void hide() { setVisible(false); }

    WebStage *stage() { return &m_stage; }
    bool isMenuShown() const { return m_menuShown; }
    QString title() const { return m_menu.title; }
    QString message() const { return m_menu.message; }
    bool canRepeat() const { return m_menu.repeat; }
    bool canChange() const { return m_menu.change; }
    bool canCancel() const { return m_menu.cancel; }
    bool canClose() const { return m_menu.ok; }
    /// The text key of what waits for the connection, while the page has nothing else to show; else empty.
    QString offlineText() const { return m_offlineText; }

    Q_INVOKABLE void repeat() { answer("REPEAT_PAY"); }
    Q_INVOKABLE void payByMoney() { answer("PAY_BY_MONEY"); }
    Q_INVOKABLE void cancelOrder() { answer("CANCEL_AN_ORDER"); }
    Q_INVOKABLE void close() { answer("PAY_OK"); }

Q_SIGNALS:
    void menuChanged();
    void offlineTextChanged();

private:
    /// What the web view holds for the guest.
    enum class View {
        Loading, ///< A page that is still to come, under the still picture of the last one.
        Bank, ///< A page of the bank's, to go on in.
        Explanation, ///< The bank's page of a failure, in view while the payment state is asked for.
        Spent, ///< Nothing more: an outcome has come, or the guest has chosen a step.
    };

    void offer();
    /// Puts the web view on the screen when it holds something to see and neither the menu nor the offline line is up.
    void showView();
    void frameShow() override;
    void frameHide() override;
    void onStarted();
    void onLoaded(const QUrl &url);
    void onFailed(const QUrl &url);
    PayMenuObject paidMenu() const;
    void goOnInBank();
    void askForPaymentState();
    void answer(const QString &operation);
    void showBusy();
    void hideBusy();

    const PlaceData &m_place;
    const Translates &m_translates;
    WebStage m_stage;
    PayMenuObject m_menu; ///< Of the last outcome.
    View m_view = View::Spent;
    bool m_asking = false;
    QString m_waitingMethod; ///< Of the request that waits for the connection.
    QString m_offlineText;
    bool m_menuShown = false;
    bool m_success = false;
    bool m_busy = false; ///< The page has opened the wait box and not closed it.
};
