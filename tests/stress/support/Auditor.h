#pragma once

#include <QHash>
#include <QJsonObject>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QSet>

class Journey;
class Main;
class RandomGuest;
struct ApiClientEvent;
struct ButtonsMenuObject;
struct MainEvent;
struct Order;
struct Request;

/// Checks, from outside, what must hold after every step: no order that the guest has not confirmed, none twice, none
/// placed of which the guest never hears, none confirmed that ends without a word, sums that equal their lines, no
/// discount that the order's number lacks, and no renewal of the sign-in without the token that renews it. On the
/// payment page: a way on whenever nothing is under way for it, and no cancelled order that the guest was last told is
/// accepted.
class Auditor : public QObject
{
public:
    Auditor(Journey &journey, const RandomGuest &guest);

    /// Fails the test on a breach. It uses up the server's list of requests.
    void check();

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

private:
    void watch(Main &app);
    void noteCommand(const MainEvent &command);
    void noteAnswer(const ApiClientEvent &event);
    void noteOrderAnswer(const ApiClientEvent &event);
    void checkOrder(const Request &request);
    void checkDiscount(const QJsonObject &order);
    int venueDiscount(int deliveryId) const;
    int personalDiscount(const QString &phone) const;
    enum class Heard { Told, Replaced, UnderWay, Closed, Nothing };
    Heard heardOf(const QString &mUid) const;
    Outcomes outcomesOf(const QStringList &mUids) const;
    void noteMenu();
    /// Looks at the orders in the app's registry, after every command, answer and step.
    void noteOrdersUnderWay();
    /// Whether it is the error menu that sends an order again.
    static bool offersOrderAgain(const ButtonsMenuObject &menu);
    void checkBasket();

    // The payment page.
    void noteAcceptance(const ApiClientEvent &event);
    void checkWayOnFromPayment();
    void checkNoCancelledOrderAccepted();

    Journey &m_journey;
    const RandomGuest &m_guest;
    QPointer<QObject> m_watchedApp;
    int m_launches = 0;
    int m_confirmations = 0;
    int m_personalDiscounts = 0;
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
};
