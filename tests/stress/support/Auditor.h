#pragma once

#include "stress/support/ConfirmedOrders.h"
#include "stress/support/LivePairs.h"
#include "stress/support/PaymentWayOn.h"

#include <QHash>
#include <QJsonObject>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QSet>

class Journey;
class Kills;
class Main;
class RandomGuest;
struct ApiClientEvent;
struct MainEvent;
struct Order;
struct Request;

/// Checks, from outside, what must hold after every step: no order that the guest has not confirmed, none twice, none
/// placed of which the guest never hears, none confirmed that ends without a word, sums that equal their lines, no
/// discount that the order's number lacks, and no renewal of the sign-in without the token that renews it. Each order
/// that lands has a unit at least of each product and the sums that the venue's terms give for its basket and area, and
/// none lands below a minimum that no delivery price makes up. On the payment page: a way on whenever nothing is under
/// way for it, and no cancelled order that the guest was last told is accepted.
///
/// Across sign-ins, against the demo server: each order lands in the account that was signed in when the guest sent
/// it, or in none, and its address in no other, and no other account's token signs either of them; each farewell
/// carries the token of the sign-in that it ends, and its answer ends no later one; the app shows no sign-in whose
/// token the server has ended or never issued, and the sign-in that it holds signs with its own number, session and
/// code; a code goes to sign in only beside the number that it was sent to, and a token that a sign-in wins once it
/// has ended gets a farewell of its own; no payment request goes out for an order that the guest has cancelled, and
/// none about an order, nor its cancellation, is signed by another sign-in than the one that sent the order; and the
/// code of the last SMS signs in, whatever order the code answers came in.
///
/// Against a server that answers a request with a code of another request's: every order is still told, and no such
/// answer signs the guest out. Against one that writes its yes and no as numbers or texts: no payment form for an order
/// that the bank calls paid or does not let the guest pay, a payment menu of just the steps that the bank allows, and
/// the welcome only for a new account.
///
/// What the guest confirmed is what goes (`ConfirmedOrders`); a card order keeps its way on (`PaymentWayOn`); no pair
/// of tokens that the app has had is let go live (`LivePairs`). An app that has been killed is not heard any more.
class Auditor : public QObject
{
public:
    Auditor(Journey &journey, const RandomGuest &guest, const Kills &kills);

    /// Fails the test on a breach. It uses up the server's list of requests.
    void check();
    /// At the end of a run, once the server and the app have settled.
    void checkEnd();

    int confirmations() const { return m_confirmations; }
    /// The different requests for an order that have reached the server.
    int ordersReceived() const { return static_cast<int>(m_received.size()); }
    /// The requests for an order that carried the number's own discount, larger than the venue's.
    int personalDiscounts() const { return m_personalDiscounts; }
    /// How many requests of each name have reached the server.
    const QMap<QString, int> &requests() const { return m_requests; }
    /// How orders have ended: the guest saw the number or the error menu of `told`; `replaced` waited to be sent
    /// again when the guest sent a newer one; the answer of `underWay` is still to come; `closed` were under way when
    /// the app was closed.
    struct Outcomes {
        int told = 0;
        int replaced = 0;
        int underWay = 0;
        int closed = 0;
    };
    /// Of the orders that the server has placed.
    Outcomes placedOrders() const;
    /// Of the orders that the guest has confirmed.
    Outcomes confirmedOrders() const;
    /// How often each check across sign-ins has met the case that it is about.
    struct Tries {
        int orders = 0; ///< Orders placed while under way in which another number signed in than at their Send.
        int addresses = 0; ///< Courier orders placed whose answer came while another number stood signed in than at
                           ///< their Send, and whose address that number's account must not get.
        int farewells = 0; ///< Farewells that reached the server late: after a wait for the connection, or once the
                           ///< guest had asked for a new code or signed in again.
        int signIns = 0; ///< Sign-ins while a farewell was still out,
        int farewellAnswers = 0; ///< and farewells answered while a later sign-in stood.
        int cancels = 0; ///< Cancelled orders with a payment request on its way.
        int followUps = 0; ///< Requests about an order or its cancellation, made while another sign-in stood than the
                           ///< one that sent the order.
        int lastCodes = 0; ///< Sign-ins with the last code after more than one code had been asked for,
        int lateCodes = 0; ///< and of those, after an older code's answer had come last.
        int borrowedCodes = 0; ///< Answers with a code of another request's that came while the guest was signed in.
        int unclaimedTokens =
            0; ///< Tokens won by a sign-in that had ended, or by a second try, which the app must end.
        int expiredFarewells = 0; ///< Farewells that the server refused for their expired token.
    };
    const Tries &tries() const { return m_tries; }
    const ConfirmedOrders &confirmed() const { return m_confirmedOrders; }
    const PaymentWayOn &paymentWayOn() const { return m_wayOn; }
    /// The live pairs that no answer brought to the app.
    const LivePairs &livePairs() const { return m_pairs; }
    /// The answers whose yes and no the auditor has read, by method.
    const QMap<QString, int> &readings() const { return m_readings; }

private:
    void watch(Main &app);
    void noteCommand(const MainEvent &command);
    void noteAnswer(const ApiClientEvent &event);
    void noteOrderAnswer(const ApiClientEvent &event);
    void checkOrder(const Request &request);
    void checkDiscount(const QJsonObject &order);
    /// Of an order that has landed: each product has a unit at least, and the sums are those that the venue's terms
    /// give.
    void checkSums(const QJsonObject &order);
    /// Of an answer that the app has just dealt with.
    void checkPaymentState(const ApiClientEvent &event);
    void checkWelcome(const ApiClientEvent &event);
    /// The order that the server has placed for this request; null for none.
    const Order *placedOrder(const QString &mUid) const;
    int venueDiscount(int deliveryId) const;
    enum class Heard { Told, Replaced, UnderWay, Closed, Nothing };
    Heard heardOf(const QString &mUid) const;
    Outcomes outcomesOf(const QStringList &mUids) const;
    void noteMenu();
    /// Looks at the orders in the app's registry, after every command, answer and step.
    void noteOrdersUnderWay();
    void checkBasket();

    // The payment page.
    void noteAcceptance(const ApiClientEvent &event);
    void checkWayOnFromPayment();
    void checkNoCancelledOrderAccepted();

    // Across sign-ins.
    /// The account that the app shows as signed in, as the server knows its token; empty for none.
    QString accountNow();
    /// Whether the account is a number, and none that stood signed in when the guest sent the order.
    bool isAnotherNumber(const QString &account, const QString &order) const;
    void noteAccount();
    /// Takes note of the requests that have joined the registry since the last look, and of what they were made for.
    /// `answeredOrder` is the id of the order whose answer has just been handled.
    void noteNewRequests(const QString &answeredOrder = {});
    void noteCodeAnswer(const ApiClientEvent &event);
    void noteBorrowedCode(const ApiClientEvent &event);
    void noteFarewellAnswer(const ApiClientEvent &event);
    void noteCodeTry();
    void noteWonToken(const ApiClientEvent &event);
    /// An order's number as the server knows it, from an id or an external id.
    QString orderNumber(const QJsonValue &id);
    /// The sign-in whose request placed the order of this id, by its session; empty for none or an unsigned request.
    QString senderOf(const QJsonValue &id);
    void checkOrderAccounts();
    void checkAddress(const Request &request);
    void checkFollowUp(const Request &request);
    void checkFarewell(const Request &request);
    void checkCodeTry(const Request &request);
    void checkSignedInToken();

    Journey &m_journey;
    const RandomGuest &m_guest;
    const Kills &m_kills;
    ConfirmedOrders m_confirmedOrders;
    /// The tap that sent the order or asked the question that the guest answers; empty where the guest's finger did
    /// not leave on Send or Repeat.
    ConfirmingTap m_askingTap;
    PaymentWayOn m_wayOn;
    LivePairs m_pairs;
    QMap<QString, int> m_readings;
    QPointer<QObject> m_watchedApp;
    int m_launches = 0;
    int m_confirmations = 0;
    int m_personalDiscounts = 0;
    /// The personal discounts that the answers have brought, by the number that they were asked for.
    QHash<QString, QSet<int>> m_discountsHeard;
    // Ids of CreateOrder requests; the confirmed ones with the launch of the app in which they were confirmed.
    QHash<QString, int> m_confirmed;
    QSet<QString> m_received;
    QSet<QString> m_accepted;
    QSet<QString> m_told;
    QSet<QString> m_replaced;
    /// The orders in the registry at the last look.
    QSet<QString> m_ordersUnderWay;
    QMap<QString, int> m_requests;
    /// The numbers of the orders that the guest has been told are accepted.
    QSet<QString> m_acceptedNumbers;

    Tries m_tries;
    /// Found where the app was acting, and reported at the end of the step.
    QString m_breach;
    QString m_account;
    /// Whether the app has signed out since the last command, answer or step.
    bool m_signedOut = false;
    /// The last token that the app held, and the one that it held when it last let a sign-in go, which a farewell
    /// ends: a new sign-in may have won its own token before the farewell of the one it replaces goes out.
    QString m_token;
    QString m_endedToken;
    /// Every token that the app has let go, and those that sign-ins won once they had ended.
    QSet<QString> m_letGo;
    QSet<QString> m_unclaimed;
    /// Every request by the order in which it was first seen in the registry.
    QHash<QString, int> m_seen;
    /// Orders: the accounts that were signed in at each Send; those in which another number signed in on their way;
    /// those placed.
    QHash<QString, QSet<QString>> m_accountsAtSend;
    QSet<QString> m_crossedOrders;
    QSet<QString> m_placed;
    /// Addresses to save: the order of each.
    QHash<QString, QString> m_addressOrders;
    /// Farewells: the token that each ends, and those that are late.
    QHash<QString, QString> m_farewells;
    QSet<QString> m_lateFarewells;
    /// Orders that the guest has cancelled, by number, with the place in `m_seen` of the cancellation; and the orders
    /// with a request about their payment in the registry at the last look.
    QHash<QString, int> m_cancelledAt;
    QSet<QString> m_paymentsOut;
    /// Codes: the sessions of the answers that the app has had, with the place in `m_seen` of their requests; and that
    /// place of the newest code request answered.
    QHash<QString, int> m_heardSessions;
    int m_newestCodeAnswered = 0;
    int m_codeAnswers = 0;
    bool m_codesCameLate = false;
    /// The tries with the last code: the session of that code, and `m_newestCodeRequest` at the try.
    struct CodeTry {
        QString session;
        int newestCodeRequest = 0;
    };
    QHash<QString, CodeTry> m_lastCodeTries;
    /// The place in `m_seen` of the newest code request.
    int m_newestCodeRequest = 0;
};
