#pragma once

#include "server/Fault.h"
#include "stress/support/Dice.h"

class Journey;
class Kills;
class RandomGuest;
class Trail;
struct Request;

/// A server that delays, drops, refuses and garbles its answers, and answers a request with a code of another
/// request's, behind a connection that comes and goes. It holds an order's answer while the guest signs in as another
/// number, and sends it once that number stands; it refuses an order once the guest has gone back to change the
/// basket, so that the guest presses Repeat, or accepts it once the guest has sent again from the form. It holds the
/// answers about discounts, and sends them while a question of the form's is open. It writes its yes and no as numbers
/// and texts, and its bank allows less now and then. What a killed app sends never arrives.
class Mischief
{
public:
    Mischief(Journey &journey, const RandomGuest &guest, const Kills &kills, const Dice &dice, Trail &trail);
    ~Mischief();
    Q_DISABLE_COPY_MOVE(Mischief)

    /// Between two steps of the guest.
    void step();
    /// For the end of a run: no more faults, every answer held goes, and the connection comes back.
    void stop();

    int faults() const { return m_faults; }
    int outages() const { return m_outages; }
    /// The discount answers sent while a question of the form's was open, and of them those that changed its sums.
    int discountsAtQuestions() const { return m_discountsAtQuestions; }
    int discountsChangingSums() const { return m_discountsChangingSums; }
    /// The answers whose yes and no went as numbers and texts, by method.
    const QMap<QString, int> &spellings() const { return m_spellings; }
    /// Of the farewells: those whose answer was lost, and those answered with a code of another request's.
    int farewellsLost() const { return m_farewellsLost; }
    int farewellsMisanswered() const { return m_farewellsMisanswered; }

private:
    void releaseOrders();
    /// While the checkout form asks a question, the discount answers that it waits for come.
    void releaseDiscounts();
    /// Writes the answer's yes and no in one of the ways that the server guide allows, and of the payment state's
    /// steps lets some be off.
    Fault spelt(const Request &request, Fault fault);
    /// Whether an order's answer is held while the guest is signing in, or changing the basket before a Repeat.
    bool ordersAwaitGuest() const;
    Fault faultFor(const Request &request);
    Fault chooseFault(const Request &request);

    Journey &m_journey;
    const RandomGuest &m_guest;
    const Kills &m_kills;
    Dice m_dice;
    Trail &m_trail;
    bool m_away = false;
    bool m_cutsOffOrder = false;
    /// The accounts whose tokens the orders of the held answers carried; empty for an order sent unsigned.
    QStringList m_heldOrderAccounts;
    int m_faults = 0;
    int m_outages = 0;
    int m_discountsAtQuestions = 0;
    int m_discountsChangingSums = 0;
    QMap<QString, int> m_spellings;
    int m_farewellsLost = 0;
    int m_farewellsMisanswered = 0;
};
