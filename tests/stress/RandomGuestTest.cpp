#include "stress/support/RandomGuest.h"
#include "server/services/Account.h"
#include "stress/support/Auditor.h"
#include "stress/support/Kills.h"
#include "stress/support/Mischief.h"
#include "stress/support/Trail.h"
#include "support/ui/Journey.h"

/// VENUE_SEED and VENUE_STEPS choose another run. The seed fixes the guest's and the server's dice, but not which of
/// the two is quicker, so a failure may take a few runs to come again.
class RandomGuestTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void appWithstandsGuestAndServer()
    {
        const int seed = Dice::chosenSeed();
        const int steps = Dice::setting("VENUE_STEPS", 3000);
        Dice dice(seed);
        Trail trail(seed);
        Journey journey;
        journey.server.setVenueSetting("ENABLE_PERSONS_CHOICE", "Y");
        // Prices in kopecks, of which a discount leaves a fraction of a kopeck: the steak less the regular guest's 15 %
        // comes within a kopeck of the free delivery from 1200.
        for (const auto &[dish, price] : {std::pair{"borscht", 199.95}, {"pirozhki", 333.33}, {"steak", 1411.76}}) {
            journey.server.venue().setValue({"modules", "C", "elements", dish, "price"}, price);
        }
        // So that courier orders get through the form more often: the numbers that the guest signs in as again and
        // again have addresses saved.
        const auto saved = [](const QString &city, const QString &area, const QString &street) {
            QJsonObject address{{"city", city}, {"street", street}, {"house", "7"}};
            if (!area.isEmpty()) {
                address["area"] = area;
            }
            return address;
        };
        for (const QString &known : {QString(Account::regularPhone), QString("9990000021"), QString("9990000022")}) {
            journey.server.accounts().account(known).addresses = {
                saved("Ярославль", "Кировский", "улица Андропова"),
                saved("Ярославль", "Ленинский", "проспект Ленина"),
                saved("Тутаев", {}, "Лесная"),
            };
        }
        // A second number with a discount of its own, so that editing the form's phone changes its sums either way.
        journey.server.orderService().setDiscount("9990000021", 20);
        // A server that checks every token alike, also that of a sign-out.
        journey.server.auth().setExpiresFarewells(true);
        Kills kills(journey, dice.split(), trail);
        RandomGuest guest(journey, dice.split(), trail, &kills);
        Mischief mischief(journey, guest, kills, dice.split(), trail);
        Auditor auditor(journey, guest, kills);
        const QList<Order> &orders = journey.server.orders().placed();

        // A run that timing has kept from ordering goes on for a while, rather than fail by bad luck.
        const auto isDone = [&] { return guest.steps() >= (orders.isEmpty() ? steps + 10'000 : steps); };
        QElapsedTimer time;
        time.start();
        while (!isDone() && !QTest::currentTestFailed()) {
            guest.step();
            auditor.check();
            mischief.step();
        }
        kills.stop();
        settle(journey, guest, mischief, auditor);

        qInfo("Seed %d: %d steps in %lld s, %d launches, %d faults, %d outages", seed, guest.steps(),
              time.elapsed() / 1000, guest.launches(), mischief.faults(), mischief.outages());
        qInfo("Orders: %d confirmed, %d received, %lld placed, %lld paid by card, %d requests with a personal discount",
              auditor.confirmations(), auditor.ordersReceived(), orders.size(),
              std::ranges::count(orders, Order::Payment::Paid, &Order::payment), auditor.personalDiscounts());
        const Auditor::Outcomes placed = auditor.placedOrders();
        qInfo("Placed orders: %d told by number or error menu, %d under way, %d lost with the closed app", placed.told,
              placed.underWay, placed.closed);
        const Auditor::Outcomes confirmed = auditor.confirmedOrders();
        qInfo("Confirmed orders: %d told by number or error menu, %d replaced by a newer one, %d under way, %d lost "
              "with the closed app",
              confirmed.told, confirmed.replaced, confirmed.underWay, confirmed.closed);
        qInfo("Repeats of a refused order: %d after a change of the basket, %d of them with a line at 0",
              guest.repeatsAfterEdit(), guest.repeatsAfterEmptying());
        qInfo().noquote() << QString("Sign-ins: %1 on the sign-in screen, %2 second codes, %3 presses of the sign-in "
                                     "button with the code of a number edited since; %4 switches of the number, %5 of "
                                     "them while waiting for the connection, while these were on their way:")
                                 .arg(guest.signIns())
                                 .arg(guest.secondCodes())
                                 .arg(guest.strays())
                                 .arg(std::accumulate(guest.switches().begin(), guest.switches().end(), 0))
                                 .arg(guest.switchesOffline())
                          << guest.switches();
        const Auditor::Tries tried = auditor.tries();
        qInfo("Tried across sign-ins: %d orders and %d addresses that met another number's sign-in on their way, "
              "%d late farewells, %d sign-ins while a farewell was out and %d farewells answered after one, %d cancels "
              "while a payment request was out, %d requests about an order made under another sign-in than its own, "
              "%d sign-ins with the last of several codes (%d after an older code's answer came last), %d tokens won "
              "after their sign-in had ended or by a second try",
              tried.orders, tried.addresses, tried.farewells, tried.signIns, tried.farewellAnswers, tried.cancels,
              tried.followUps, tried.lastCodes, tried.lateCodes, tried.unclaimedTokens);
        qInfo("Answers with a code of another request's while signed in: %d", tried.borrowedCodes);
        const ConfirmedOrders &sums = auditor.confirmed();
        qInfo("What was confirmed: %d orders compared with the form at the tap that confirmed them, %d without such a "
              "tap, %d of them for a pick-up time; %d Sends right after editing the phone, %d after the phone had lain "
              "aside until just past the pick-up time; %d discount answers while the form asked a question, %d of them "
              "changing its sums; %d Sends while an order was out after a change of the basket, %d of them confirming "
              "other sums than it, %d still waiting when it was accepted",
              sums.compared(), sums.uncompared(), sums.pickUpsTimed(), guest.phonesEditedAtSend(),
              guest.pickUpsPutAside(), mischief.discountsAtQuestions(), mischief.discountsChangingSums(),
              guest.sendsWhileOut(), sums.waited(), sums.outlasted());
        qInfo("Card orders: %d Cancels on the wait box of the bank, %d requests about a held card order ended with "
              "something else leading on",
              guest.paymentWaitsCancelled(), auditor.paymentWayOn().followed());
        qInfo().noquote() << "Yes and no written as numbers and texts:" << mischief.spellings()
                          << "and read by the auditor after the app had acted on them:" << auditor.readings();
        qInfo(
            "Tokens: %d presses of the sign-in button again after Cancel on its wait box, %d switches while a "
            "renewal was on its way; %d farewells refused for an expired token, %d with their answer lost, %d "
            "answered with a code not their own; %d token requests dropped by the app after the server had taken them, "
            "%d live pairs that no answer brought to the app",
            guest.signInsPressedAgain(), guest.switches().value("RefreshToken"), tried.expiredFarewells,
            mischief.farewellsLost(), mischief.farewellsMisanswered(), auditor.livePairs().dropped(),
            auditor.livePairs().untold());
        qInfo().noquote() << QString("Kills while the sign-in was saved, %1 of them before all of the store's writes, "
                                     "after:")
                                 .arg(kills.early())
                          << kills.kills();
        qInfo().noquote() << "Screens reached:" << guest.screensReached().join(' ');
        qInfo().noquote() << "Screens missed:" << guest.screensMissed().join(' ');
        qInfo().noquote() << "Requests:" << auditor.requests();
        QVERIFY2(QTest::currentTestFailed() || !orders.isEmpty(), "The guest never got as far as an order");
    }

private:
    /// The end of a run: the server stops its mischief and sends what it has held, the connection comes back, and the
    /// app is given the time to send what it keeps, and a new start for the farewells that wait for one.
    static void settle(Journey &journey, RandomGuest &guest, Mischief &mischief, Auditor &auditor)
    {
        const auto isSettled = [&journey] {
            const Services &services = journey.app().services();
            const auto ofSignIn = [](const RequestRegistry::Entry &entry) {
                return entry.request.method.contains("Token") || entry.request.method == u"GetAccountData";
            };
            return services.startUp.isOver() && journey.server.faults().heldCount() == 0
                && !services.registry.findIf(ofSignIn);
        };
        for (int start = 0; start < 2 && !QTest::currentTestFailed(); ++start) {
            if (start > 0) {
                if (journey.stores().user.farewells.isEmpty()) {
                    break;
                }
                guest.restart();
            }
            for (QDeadlineTimer deadline(5000); !deadline.hasExpired() && !QTest::currentTestFailed();) {
                guest.rest();
                mischief.stop();
                auditor.check();
                if (isSettled()) {
                    break;
                }
            }
        }
        if (!QTest::currentTestFailed()) {
            auditor.checkEnd();
        }
    }
};

int main(int argc, char *argv[])
{
    // A run is as long as it is asked to be; the trail watches each step for a hang.
    qputenv("QTEST_FUNCTION_TIMEOUT", "2000000000");
    RandomGuestTest test;
    return Journey::run(test, argc, argv);
}

#include "RandomGuestTest.moc"
