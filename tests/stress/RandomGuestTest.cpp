#include "stress/support/RandomGuest.h"
#include "server/services/Account.h"
#include "stress/support/Auditor.h"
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
        RandomGuest guest(journey, dice.split(), trail);
        Mischief mischief(journey, guest, dice.split(), trail);
        Auditor auditor(journey, guest);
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
              "after their sign-in had ended",
              tried.orders, tried.addresses, tried.farewells, tried.signIns, tried.farewellAnswers, tried.cancels,
              tried.followUps, tried.lastCodes, tried.lateCodes, tried.unclaimedTokens);
        qInfo("Answers with a code of another request's while signed in: %d", tried.borrowedCodes);
        qInfo().noquote() << "Screens reached:" << guest.screensReached().join(' ');
        qInfo().noquote() << "Screens missed:" << guest.screensMissed().join(' ');
        qInfo().noquote() << "Requests:" << auditor.requests();
        QVERIFY2(QTest::currentTestFailed() || !orders.isEmpty(), "The guest never got as far as an order");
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
