/*
 * Plays whole guest journeys through the app's pages, from the menu by way of the basket to a sent
 * order, and checks both what the screens say and what the server was sent. Guest bundles the
 * steps that several journeys share; CheckoutTest holds the journeys, some of them run once for
 * each row of a table. A journey sets up venue settings, clock, window size or server faults,
 * starts the app, then taps and types by item name. At the end it usually reads the last
 * CreateOrder request and compares its sections with expected JSON. Faults that hold an answer
 * back let a journey act while a request is still out, so the order of hold, step and release is
 * what such a test is about.
 */
#include "support/ui/Journey.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>

namespace {

/// A guest on the way from the basket to an order.
class Guest : public Journey
{
public:
    // Calls start() itself, so whatever must be in force from the beginning, such as venue
    // settings, the window size or the hour, is set on the guest before this. It ends on the order
    // form with nothing filled in by this helper.
    void checkOut(int borschts, Caller caller = {})
    {
        start(caller);
        putInBasket("borscht", borschts);
        tap("RootHeader/basket", caller);
        tap("RootBasket/checkout", caller);
    }

    // This number carries no personal discount: ordersByCourier() sends it and expects a discount
    // of 0. Filling the name second also moves the guest out of the phone field, and the discount
    // tests then wait for a GetDiscount answer before they count requests.
    void introduce(Caller caller = {})
    {
        fill("RootOrder/phone", "79990000001", caller);
        fill("RootOrder/name", "Олег", caller);
    }

    // Rows count from 0 in the popup's own order, so pick("area", 1) takes the second area. It
    // ends by checking that the popup has gone, so that the next tap meets the form.
    void pick(const QString &field, int row, Caller caller = {})
    {
        tap("RootOrder/" + field, caller);
        tap("RootPopup/row:" + QString::number(row), caller);
        seeNo("RootPopup", caller);
    }

    // Takes the first result, so the part typed must bring the wanted street to the top. Case and
    // the rest of the name don't matter: "кирова" finds "улица Кирова". It ends back on the form.
    void pickStreet(const QString &part, Caller caller = {})
    {
        tap("RootOrder/street", caller);
        fill("RootSearch/input", part, caller);
        tap("RootSearch/row:0", caller);
        see("RootOrder", caller);
    }

    /// Everything that a courier order in the first city needs.
    void fillIn(int area, Caller caller = {})
    {
        introduce(caller);
        // The city goes before the area and the street, because it decides what those rows are:
        // the second city has no area row and lets the street be typed straight into the form.
        pick("city", 0, caller);
        pick("area", area, caller);
        pickStreet("свобод", caller);
        fill("RootOrder/house", "5", caller);
        tap("RootOrder/pay:1", caller);
    }

    // Return commits the number, which is when its discount is looked up. A test that needs a
    // number still being typed uses fill() alone and leaves Return out.
    void enterPhone(const QString &digits, Caller caller = {})
    {
        fill("RootOrder/phone", digits, caller);
        press(Qt::Key_Return);
    }

    // Holds for Account::regularPhone, whose discount is 15%. The notice is closed here because an
    // accepted order is told in the same RootAlert, and seeAccepted() would otherwise meet the
    // wrong text.
    void seeDiscountAnnounced(Caller caller = {})
    {
        see("RootAlert/message", "15%", caller);
        tap("RootAlert/button1", caller);
        seeNo("RootAlert", caller);
    }

    // Checks the refusal that the guest reads, not the traffic. A test that must know that no
    // order went out adds its own check, with server.count("CreateOrder") or sendsNothing().
    void sendInVain(const QString &messageKey, Caller caller = {})
    {
        tap("RootOrder/send", caller);
        see("RootMessenger/message", textOf(messageKey), caller);
        tap("RootMessenger/close", caller);
        seeNo("RootMessenger", caller);
    }

    // 5001 is the number of the first order that the server accepts. Refused attempts don't use
    // one up, so a repeated order still reads 5001, while a second accepted order reads 5002 and
    // needs its own check.
    void seeAccepted(Caller caller = {}) { see("RootAlert/message", "заказ №5001 успешно", caller); }

    // One section of the latest CreateOrder request. A section that isn't there, or isn't an
    // object, comes out as an empty object, so a comparison fails instead of crashing.
    QJsonObject ordered(const QString &key) const { return server.last("CreateOrder").data[key].toObject(); }

    /// No order is under way, nor waits to be sent.
    bool sendsNothing() { return !app().services().registry.findMethod("CreateOrder"); }

    /// The titles of the outlined fields.
    QStringList outlined()
    {
        // Walks the properties of the fields object through Qt's meta-object system, so a new
        // field is covered without a change here. The titles come in the order in which the
        // properties are declared, and the expected lists must keep that order.
        QStringList titles;
        const OrderFields *fields = screens().RootOrder.fields();
        for (int i = 0; i < fields->metaObject()->propertyCount(); ++i) {
            // Properties of other types, such as QObject's own objectName, convert to a null
            // pointer and are passed over.
            const auto *field = fields->metaObject()->property(i).read(fields).value<InputObject *>();
            if (field && field->hasError()) {
                // Keeps what follows the last dot of the title, so "a.b.point" would give "point".
                // These are titles, not item names: the tests expect "region" here, though the row
                // on the page is called "area".
                titles.append(field->title().section('.', -1));
            }
        }
        return titles;
    }

    /// Waits until the item lies wholly within the scrolling part of the form.
    void seeInView(const QString &name, Caller caller = {})
    {
        // Both items are looked up anew at each try, and one that isn't found counts as not in
        // view, so the wait goes on. The item's rectangle is mapped into the coordinates of the
        // scrolling area, which makes the current scroll position count; a field cut off at an
        // edge does not pass.
        const auto isInView = [&] {
            const QQuickItem *area = find("RootOrder/fields");
            const QQuickItem *item = find("RootOrder/" + name);
            return area && item && area->boundingRect().contains(item->mapRectToItem(area, item->boundingRect()));
        };
        waitFor(isInView, name + " to come into view", caller);
    }
};

// Text that doesn't parse gives an empty object and no error, so a slip in an expected literal
// shows up as a comparison with {}.
QJsonObject json(const char *text)
{
    return QJsonDocument::fromJson(text).object();
}

} // namespace

// Qt Test runs the private slots as test functions, and a slot ending in _data fills the table for
// the one it is named after. Each journey makes its own Guest. The sums follow from the test menu
// and areas: borscht 420, kvass 160, pumpkin soup 350; the first area delivers for 150, or free
// from 800, and the second for 200, with 1200 as its mark. A change to any of these moves expected
// totals throughout the class.
class CheckoutTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void editsAndClearsTheBasket()
    {
        Guest guest;
        // Set before start(), so that the basket page has the venue's 10% from the outset.
        guest.server.setVenueSetting("ORDER_DISCOUNT", "10");
        guest.start();
        guest.putInBasket("borscht");
        guest.putInBasket("kvass");
        const ModifierMapObject pot{{.id = {"takeaway-pot"}, .amount = 1, .name = "takeaway-pot_name"}};
        // Put straight into the store, since this line needs a modifier and putInBasket() is given
        // none. The page shows the modifier's readable title with its amount, hence "x1" below.
        guest.stores().basket.addElement({.id = "golubtsy", .price = 48'000, .modifiers = pot});
        guest.tap("RootHeader/basket");
        guest.see("RootBasket/line:golubtsy/modifiers", "Горшочек с крышкой x1");
        // The line had one portion, so this takes it off. The sum checked below has no part of it:
        // 420 + 3 × 160 = 900, and 10% off makes 810.
        guest.tap("RootBasket/line:golubtsy/minus");
        guest.tap("RootBasket/line:kvass/plus");
        guest.tap("RootBasket/line:kvass/plus"); // Quick enough for a double tap.
        guest.see("RootBasket/line:kvass/cost", "480 ₽");
        guest.see("RootBasket/sum", "900 ₽");
        guest.see("RootBasket/discount", "10%");
        guest.see("RootBasket/paySum", "810 ₽");
        guest.screenshot("basket");

        // A line brought down to nothing stays on the page with a way to put it back: the sum
        // falls by 420 to 480, and putBack restores 900.
        guest.tap("RootBasket/line:borscht/minus");
        guest.see("RootBasket/sum", "480 ₽");
        guest.tap("RootBasket/line:borscht/putBack");
        guest.see("RootBasket/sum", "900 ₽");
        guest.tap("RootBasket/checkout");
        guest.see("RootOrder");
        // Leaving the page and returning is what clears away lines that were taken off: golubtsy
        // is gone afterwards, while kvass is still there.
        guest.back();
        guest.see("RootBasket/line:kvass");
        guest.seeNo("RootBasket/line:golubtsy");

        guest.tap("RootHeader/bucket");
        // Emptying the whole basket asks first, and button1 is the yes.
        guest.tap("RootAlert/button1");
        guest.see("RootBasket/empty");
        guest.screenshot("basket-empty");
        guest.tap("RootBasket/toMenu");
        guest.see("RootPlace");
    }

    void aLinesPictureGetsAnotherTry()
    {
        Guest guest;
        // Fails one picture by its file name and lets every other request through, as a default
        // Fault changes nothing.
        guest.server.faults().setChooser([](const Request &request) {
            return request.url.fileName() == "borscht-small.jpg" ? Fault::httpStatus(500) : Fault();
        });
        guest.start();
        guest.putInBasket("borscht");
        guest.tap("RootHeader/basket");
        const QQuickItem *picture = guest.see("RootBasket/line:borscht/picture");
        // Stops here if the picture wasn't found, since the waits below read through this pointer.
        QVERIFY(picture);
        guest.waitFor([&] { return picture->property("failed").toBool(); }, "the picture to fail");

        guest.server.faults().clear();
        // The retry comes from leaving the page and opening it again, with the server answering
        // properly by then. The same pointer is read afterwards, so the test also relies on the
        // line keeping its picture item while the page is out of sight.
        guest.back();
        guest.tap("RootHeader/basket");
        // Both properties are checked, because a picture that loads must also drop its earlier
        // failure.
        guest.waitFor([&] { return picture->property("ready").toBool() && !picture->property("failed").toBool(); },
                      "the picture");
    }

    void ordersByCourier()
    {
        Guest guest;
        guest.checkOut(1);
        // Added while the form is open, so the form has to follow the basket: 420 becomes 770.
        guest.putInBasket("pumpkin-soup");
        guest.screenshot("order-blank");
        // A pay row reads from the left: its mark, its name and its logo.
        for (const QString row : {"RootOrder/pay:1/", "RootOrder/pay:2/"}) {
            // The gap between name and logo is 20 units, scaled by unit() to the window in use.
            // Two rows are measured, so that names of different length must both keep it.
            QCOMPARE(guest.rect(row + "logo").left(), guest.rect(row + "name").right() + 20 * guest.unit());
        }
        guest.fillIn(0);
        guest.fill("RootOrder/entrance", "2");
        guest.fill("RootOrder/floor", "3");
        guest.fill("RootOrder/flat", "14");
        guest.screenshot("order-address");
        guest.tap("RootOrder/persons:5");
        guest.fill("RootOrder/discont", "777");
        guest.fill("RootOrder/change", "1000");
        guest.fill("RootOrder/comment", "Не звонить в дверь");
        guest.tap("RootOrder/deaf");
        // 770 lies below the 800 of this area, so delivery costs 150 and the total is 920. No
        // question is asked at Send for this shortfall, unlike at 420 or 580 in other tests.
        guest.see("RootOrder/deliveryPrice", "150 ₽");
        guest.see("RootOrder/minPrice", "800 ₽");
        guest.see("RootOrder/total", "920 ₽");
        guest.screenshot("order-end");
        guest.tap("RootOrder/send");
        guest.seeAccepted();

        QCOMPARE(guest.ordered("client"), json(R"({
            "clientName": "Олег", "clientPhone": "79990000001", "clientComment": "Не звонить в дверь", "isDeaf": true,
            "cityId": "yaroslavl", "cityName": "Ярославль", "areaId": "kirovsky", "areaName": "Кировский",
            "streetId": "svobody", "street": "улица Свободы", "house": "5", "entrance": "2", "floor": "3", "flat": "14"
        })"));
        // The payment amount is the goods after discount, without delivery; delivery is added in
        // appSumToPay alone: 770 + 150 = 920.
        QCOMPARE(guest.ordered("order"), json(R"({"currency": "RUB", "appPriceWODiscount": "770.00",
            "appPaymentAmount": "770.00", "discount": 0, "appSumToPay": "920"})"));
        QCOMPARE(guest.ordered("deliveryService"), json(R"({"deliveryId": 1, "deliveryPrice": 150})"));
        QCOMPARE(guest.ordered("params"), json(R"({"personsAmount": 5, "discontCard": "777", "shortChange": "1000"})"));
        QCOMPARE(guest.ordered("paySystem"), json(R"({"id": 1})"));
        QCOMPARE(guest.server.last("CreateOrder").data["products"].toArray().size(), 2);
    }

    void ordersForPickUp()
    {
        Guest guest;
        guest.checkOut(1);
        guest.introduce();
        // Pick-up takes the street row away and asks for a point and a time in its place.
        guest.tap("RootOrder/delivery:2");
        guest.seeNo("RootOrder/street");
        // No way to pay has been chosen either, yet the message is about empty fields: the fields
        // are checked before the payment.
        guest.sendInVain("RootMessenger.text.emptyFields");
        QCOMPARE(guest.outlined(), QStringList({"point", "time"}));

        guest.pick("point", 1);
        guest.tap("RootOrder/map");
        // value(0) gives an empty value when nothing was opened, so a map that doesn't open fails
        // the check instead of crashing.
        QVERIFY(guest.platform.opener.opened.value(0).toString().contains("57.6257"));
        guest.tap("RootOrder/time");
        guest.tap("RootTimePicker/ok");
        guest.see("RootOrder/discountPrice", "10 %");
        guest.screenshot("order-pick-up");

        // Switching to courier and back must take the pick-up discount off and put it on again:
        // 420, then 420 less 10% = 378. No delivery price is added in between, because no area has
        // been chosen yet.
        guest.tap("RootOrder/delivery:1");
        guest.see("RootOrder/total", "420 ₽");
        guest.tap("RootOrder/delivery:2");
        guest.see("RootOrder/total", "378 ₽");
        guest.tap("RootOrder/pay:1");
        // The time picked before the switch has to survive it.
        guest.see("RootOrder/time", "13:00");
        guest.tap("RootOrder/send");
        guest.seeAccepted();

        // A pick-up sends its point and time, and no deliveryPrice at all. The whole object is
        // compared, so an extra key would fail too.
        QCOMPARE(guest.ordered("deliveryService"),
                 QJsonObject({{"deliveryId", 2}, {"pointId", "point-bakery"}, {"deliveryTime", "13:00"}}));
        QCOMPARE(guest.ordered("order"), json(R"({"currency": "RUB", "appPriceWODiscount": "420.00",
            "appPaymentAmount": "378.00", "discount": 10, "appSumToPay": "378"})"));
        // The address fields go out empty, while cityId, cityName and streetId are left out
        // altogether.
        QCOMPARE(guest.ordered("client"), json(R"({
            "clientName": "Олег", "clientPhone": "79990000001", "clientComment": "", "isDeaf": false,
            "areaId": "", "areaName": "", "street": "", "house": "", "entrance": "", "floor": "", "flat": ""})"));
        // Fields the guest never touched, the discount card and the change, are left out rather
        // than sent empty; the number of persons defaults to 1.
        QCOMPARE(guest.ordered("params"), json(R"({"personsAmount": 1})"));
    }

    void saysWhatIsMissingAndLosesNothing()
    {
        Guest guest;
        guest.checkOut(2);
        // Filling these lower fields first takes the form away from its top, so that bringing the
        // phone into view afterwards is a real scroll.
        guest.fill("RootOrder/flat", "14");
        guest.fill("RootOrder/comment", "Без лука");
        guest.sendInVain("RootMessenger.text.wrongPhone");
        // The phone is checked before the rest: the name, city and house are empty as well, but
        // the phone alone is outlined.
        QCOMPARE(guest.outlined(), QStringList{"phone"});
        guest.seeInView("phone");

        // An unfinished number is enough to get past the phone check, and from here on the message
        // is about the other fields.
        guest.fill("RootOrder/phone", "7999");
        guest.fill("RootOrder/name", "Олег");
        guest.tap("RootOrder/comment");
        guest.sendInVain("RootMessenger.text.emptyFields");
        QCOMPARE(guest.outlined(), QStringList({"city", "region", "street", "house"}));
        guest.seeInView("city");
        guest.screenshot("order-refused");

        guest.fill("RootOrder/house", "5");
        guest.pick("city", 0);
        guest.pick("area", 0);
        guest.tap("RootOrder/street");
        // Taken while the street search is open, and compared once a street has been chosen, to
        // show that the detour doesn't move the form.
        const double position = guest.screens().RootOrder.verticalScrollPosition();
        guest.see("RootSearch/hint", guest.textOf("RootSearch.label.text.begin"));
        guest.fill("RootSearch/input", "ъ");
        guest.see("RootSearch/hint", guest.textOf("RootSearch.label.text.noResults"));
        guest.fill("RootSearch/input", "ПРОСПЕКТ");
        guest.screenshot("search");
        // Leaves the search without a choice first, then opens it again, so the scroll position
        // has to outlast both ways out.
        guest.back();
        guest.pickStreet("кирова");
        guest.see("RootOrder/street", "улица Кирова");
        // Without this, a form that had never scrolled would pass the next comparison with 0 on
        // both sides.
        QVERIFY(position > 0);
        QCOMPARE(guest.find("RootOrder/fields")->property("contentY"), position);

        // With every field filled, the payment is next in line, and the form scrolls to the pay
        // rows.
        guest.sendInVain("RootMessenger.text.emptyPayChoice");
        guest.seeInView("pay:2");
        guest.see("RootOrder/phone", "7 (999) ");
        guest.see("RootOrder/name", "Олег");
        guest.see("RootOrder/house", "5");
        guest.see("RootOrder/flat", "14");
        guest.see("RootOrder/comment", "Без лука");

        // The way to pay is still not chosen, but now the empty basket is what the guest is told:
        // it is checked before the payment.
        guest.stores().basket.clear();
        guest.sendInVain("RootMessenger.text.emptyBasket");
        QCOMPARE(guest.server.count("CreateOrder"), 0);
    }

    void keepsAnUnfinishedPhoneAndATypedAddress()
    {
        Guest guest;
        guest.checkOut(1);
        guest.fill("RootOrder/phone", "7999");
        guest.pick("city", 0);
        guest.pickStreet("кирова");
        // The mask shows "7999" as "7 (999) ", trailing space included. Picking a city and a
        // street must not drop the unfinished number.
        guest.see("RootOrder/phone", "7 (999) ");

        guest.pick("city", 1);
        guest.seeNo("RootOrder/area");
        // The second city has no areas, so its delivery price is known as soon as the city is
        // chosen: the total is 350 above the 420 of the borscht.
        guest.see("RootOrder/total", "770 ₽");
        guest.fill("RootOrder/street", "Лесная");
        guest.back();
        guest.see("RootBasket");

        // Goes through start() again, so the half number, the city and the typed street must come
        // from what was kept, not from the form as it stood.
        guest.checkOut(1);
        guest.see("RootOrder/phone", "7 (999) ");
        guest.see("RootOrder/city", "Тутаев");
        guest.see("RootOrder/street", "Лесная");
    }

    void givesTheFlatARowWhenItHasNoNeighbour()
    {
        Guest guest;
        guest.windowSize = {480, 960}; // Here two halves add up to a little more than the whole.
        // With the floor switched off, the flat is left without a neighbour in its row.
        guest.server.setVenueSetting("ENABLE_FLOOR", "N");
        guest.checkOut(1);
        guest.fill("RootOrder/entrance", "2");
        guest.fill("RootOrder/flat", "7");
        // Steps that fail are recorded without ending the function. Stopping here keeps the lines
        // below from reading through an item that find() did not return.
        QVERIFY(!QTest::currentTestFailed());
        QCOMPARE(guest.find("RootOrder/entrance")->y(), guest.find("RootOrder/house")->y());
        // The street fills a row by itself, which makes its width the measure of a whole row.
        QCOMPARE(guest.find("RootOrder/flat")->width(), guest.find("RootOrder/street")->width());
    }

    void fallsShortOfTheMinimum()
    {
        Guest guest;
        guest.checkOut(1);
        // This area has a real minimum: 1500 - 420 = 1080 is short, and the menu offers no way to
        // send the order. No delivery price is shown either.
        guest.fillIn(3);
        guest.see("RootOrder/minPrice", "Минимальная сумма для доставки\n1500 ₽");
        guest.seeNo("RootOrder/deliveryPrice");
        guest.tap("RootOrder/send");
        guest.see("RootButtonsMenu/message", "1080.00");
        QVERIFY(!guest.shows("RootButtonsMenu/SEND_AN_ORDER"));
        guest.tap("RootButtonsMenu/CLOSE");

        // In this area the shortfall is a question, not a refusal: 1200 - 420 = 780 is short, and
        // the guest may send anyway and pay 420 + 200 = 620.
        guest.pick("area", 1);
        guest.pickStreet("свобод");
        guest.tap("RootOrder/send");
        guest.see("RootButtonsMenu/message", "780.00");
        guest.tap("RootButtonsMenu/SEND_AN_ORDER");
        guest.seeAccepted();
        QCOMPARE(guest.ordered("order")["appSumToPay"], "620");
    }

    void asksFirstWhileTheVenueIsClosed()
    {
        Guest guest;
        // Two hours before the venue opens at 10:00, the hour that the question names. Two
        // borschts make 840, past the 800 for free delivery, so no question about a shortfall
        // mixes in.
        guest.platform.clock.time.setTime({8, 0});
        guest.checkOut(2);
        guest.fillIn(0);
        guest.see("RootOrder/deliveryPrice", "Бесплатно");
        guest.tap("RootOrder/send");
        guest.see("RootAlert", "10:00");
        // The first answer is no, and the form must then be able to ask again. The final count of
        // 1 shows that the no sent nothing.
        guest.tap("RootAlert/button2");
        guest.tap("RootOrder/send");
        guest.tap("RootAlert/button1");
        guest.seeAccepted();
        QCOMPARE(guest.server.count("CreateOrder"), 1);
    }

    // Three ways for the first attempt to go wrong: a refusal, an answer that can't be read, and
    // none at all. All of them must lead to the same offer to send again.
    void repeatsAFailedOrder_data()
    {
        QTest::addColumn<Fault>("fault");
        QTest::newRow("refused") << Fault::refuse("dgs_501");
        QTest::newRow("garbled") << Fault::garble();
        QTest::newRow("unanswered") << Fault::drop();
    }

    void repeatsAFailedOrder()
    {
        QFETCH(Fault, fault);
        Guest guest;
        guest.server.faults().once("CreateOrder", fault);
        guest.checkOut(2);
        guest.fillIn(0);
        guest.tap("RootOrder/send");
        guest.tap("RootButtonsMenu/SEND_REQUEST_AGAIN");
        guest.seeAccepted();
        // Whichever way the first attempt failed, the server ends up with a single order, and the
        // repeat carries the same client data as the first request.
        QCOMPARE(guest.server.orders().placed().size(), 1);
        QCOMPARE(guest.ordered("client"), guest.server.requests("CreateOrder").value(0).data["client"].toObject());
    }

    void repeatsARefusedOrderAsTheGuestLastSawIt_data()
    {
        QTest::addColumn<QStringList>("dishes");
        QTest::addColumn<int>("area");
        // While the order is refused: taps, "back", a time of day, "+dish" put in the basket, "field=text" typed.
        QTest::addColumn<QStringList>("meanwhile");
        QTest::addColumn<QString>("told"); // What Repeat says first, if anything.
        QTest::addColumn<QStringList>("form"); // The total and the delivery row, where Repeat brings the form back.
        QTest::addColumn<QStringList>("answers"); // To what is asked next, after Repeat or the form's Send.
        QTest::addColumn<QString>("sumToPay"); // Of the second order; none for none.
        QTest::addColumn<double>("deliveryPrice");
        const QString none;
        const QStringList soups{"borscht", "borscht", "kvass"};
        // Goes back from the form to the basket, then taps one button of a line there.
        const auto inBasket = [](const char *tap) { return QStringList{"back", QString("RootBasket/line:") + tap}; };
        // 2 × 420 + 160 = 1000, which is past the free delivery mark. Same products and same sums,
        // so the repeat goes at once without the form.
        QTest::newRow("nothing changed") << soups << 0 << QStringList{"back"} << none << QStringList{} << QStringList{}
                                         << "1000" << 0.0;
        // 930 had free delivery; without the kvass 770 is left, which costs 150 to deliver: 920.
        QTest::newRow("a line taken off")
            << QStringList{"borscht", "kvass", "pumpkin-soup"} << 0 << inBasket("kvass/minus") << none
            << QStringList{"920 ₽", "150 ₽"} << QStringList{} << "920" << 150.0;
        // 420 + 160 = 580, plus 150 for delivery. At 580 the form's Send asks about the shortfall,
        // which it doesn't at 770 in the row above.
        QTest::newRow("below free delivery")
            << soups << 0 << inBasket("borscht/minus") << none << QStringList{"730 ₽", "150 ₽"}
            << QStringList{"RootButtonsMenu/SEND_AN_ORDER"} << "730" << 150.0;
        // The total stays at 930, so a check of the sums alone would let this one through; the
        // changed products must bring the form back. The brackets matter: without them,
        // "+vareniki-potato" would become a column of its own and shift all that follow.
        QTest::newRow("another dish at the same price")
            << QStringList{"borscht", "kvass", "pumpkin-soup"} << 0
            << (inBasket("pumpkin-soup/minus") << "+vareniki-potato") << none << QStringList{"930 ₽", "Бесплатно"}
            << QStringList{} << "930" << 0.0;
        // The goods are the same, but 1000 lies under this area's 1200, so delivery costs 200.
        QTest::newRow("another area") << soups << 0
                                      << QStringList{"RootOrder/area", "RootPopup/row:1", "RootOrder/street",
                                                     "RootSearch/input=свобод", "RootSearch/row:0"}
                                      << none << QStringList{"1200 ₽", "200 ₽"} << QStringList{} << "1200" << 200.0;
        // 1000 less 15% is 850, still delivered free. The tap on the comment leaves the phone
        // field and so commits the number; button1 closes the notice of the discount.
        QTest::newRow("another number's discount")
            << soups << 0
            << QStringList{QString("RootOrder/phone=7") + Account::regularPhone, "RootOrder/comment",
                           "RootAlert/button1"}
            << none << QStringList{"850 ₽", "Бесплатно"} << QStringList{} << "850" << 0.0;
        // Two taps for the two borschts and one for the kvass. With nothing left to sell, the
        // repeat says so and sends nothing.
        QTest::newRow("emptied basket") << soups << 0
                                        << (inBasket("borscht/minus") << "RootBasket/line:borscht/minus"
                                                                      << "RootBasket/line:kvass/minus")
                                        << "RootMessenger.text.emptyBasket" << QStringList{} << QStringList{} << none
                                        << 0.0;
        // The form comes back with the pick-up discount, 1000 less 10% = 900, but point and time
        // are still to be filled. One entry in the form column means that the delivery row isn't
        // checked.
        QTest::newRow("pick-up without a point")
            << soups << 0 << QStringList{"RootOrder/delivery:2", "back"} << "RootMessenger.text.emptyFields"
            << QStringList{"900 ₽"} << QStringList{} << none << 0.0;
        // Paying by card brings a notice, which is answered with no here, so the second order
        // never goes.
        QTest::newRow("switched to card")
            << soups << 0 << QStringList{"RootOrder/pay:2", "back"} << "RootAlert.text.payMessage.discounts"
            << QStringList{} << QStringList{"RootAlert/button2"} << none << 0.0;
        QTest::newRow("closed meanwhile") << soups << 0 << QStringList{"back", "08:00"} << "RootAlert.text.placeClosed"
                                          << QStringList{} << QStringList{"RootAlert/button2"} << none << 0.0;
    }

    /// The guest stops waiting for an order, changes the basket or the form, and repeats the order when it is refused.
    /// It goes at once only with the products and sums that the guest saw before it was sent.
    void repeatsARefusedOrderAsTheGuestLastSawIt()
    {
        QFETCH(QStringList, dishes);
        QFETCH(int, area);
        QFETCH(QStringList, meanwhile);
        QFETCH(QString, told);
        QFETCH(QStringList, form);
        QFETCH(QStringList, answers);
        QFETCH(QString, sumToPay);
        Guest guest;
        // A refusal that is also held back: the guest can cancel the wait and make changes first,
        // and the refusal arrives at release().
        guest.server.faults().once("CreateOrder", Fault::refuse("dgs_501").held());
        guest.start();
        for (const QString &dish : dishes) {
            guest.putInBasket(dish);
        }
        guest.tap("RootHeader/basket");
        guest.tap("RootBasket/checkout");
        guest.fillIn(area);
        guest.tap("RootOrder/send");
        // Cancel must come after the request has reached the server; otherwise there might be no
        // order out to refuse.
        guest.awaitRequest("CreateOrder");
        guest.tap("RootBusy/cancel");
        for (const QString &step : meanwhile) {
            // Each step is told apart by its form, and a plain tap is what remains, so any new
            // kind of step needs its test before that last branch. "08:00" reads as a time, while
            // names such as "RootPopup/row:1" don't.
            if (const QTime time = QTime::fromString(step, "hh:mm"); time.isValid()) {
                guest.platform.clock.time.setTime(time);
            } else if (step == u"back") {
                guest.back();
            } else if (step.startsWith('+')) {
                guest.putInBasket(step.mid(1));
            } else if (step.contains('=')) {
                // Splits at the first "=" and keeps the rest whole, so the typed text may contain
                // the sign itself.
                guest.fill(step.section('=', 0, 0), step.section('=', 1));
            } else {
                guest.tap(step);
            }
        }

        guest.server.faults().release();
        // A stand-in for the guest's file, which a repeat that sends without a question leaves as it is.
        guest.stores().files.save("USER", QJsonObject{{"name", "kept at Send"}});
        guest.tap("RootButtonsMenu/SEND_REQUEST_AGAIN");
        guest.awaitAnswer("CreateOrder");
        if (!told.isEmpty()) {
            // The first part of the text's key is the window that shows it:
            // "RootAlert.text.placeClosed" is looked for in "RootAlert/message".
            guest.see(told.section('.', 0, 0) + "/message", guest.textOf(told));
            guest.screenshot("order-repeated-asks");
        }
        if (!form.isEmpty()) {
            // It shows the sums that the order would carry now, and the guest sends from there.
            guest.see("RootOrder/total", form[0]);
            if (form.size() > 1) {
                guest.see("RootOrder/deliveryPrice", form[1]);
            }
            QVERIFY(guest.app().services().pages.isCurrent(guest.screens().RootOrder));
            // Still the refused order alone: bringing the form back must not send anything by
            // itself.
            QCOMPARE(guest.server.count("CreateOrder"), 1);
            guest.screenshot("order-repeated-form");
            if (told == u"RootMessenger.text.emptyFields") {
                QCOMPARE(guest.outlined(), QStringList({"point", "time"}));
            }
            if (!sumToPay.isEmpty()) {
                guest.tap("RootOrder/send");
            }
        }
        for (const QString &answer : answers) {
            guest.tap(answer);
        }
        // No second sum means that the guest is stopped or says no. Nothing may be left running,
        // and the count stays at the first attempt.
        if (sumToPay.isEmpty()) {
            guest.seeNo("RootBusy");
            QCOMPARE(guest.server.count("CreateOrder"), 1);
            return;
        }
        guest.seeAccepted();
        QCOMPARE(guest.server.count("CreateOrder"), 2);
        if (form.isEmpty() && answers.isEmpty()) {
            QCOMPARE(guest.stores().files.open("USER")->value("name"), "kept at Send");
        }
        QCOMPARE(guest.ordered("order")["appSumToPay"], sumToPay);
        // QTEST compares with the column of that name in the current row, which is why
        // deliveryPrice isn't fetched above.
        QTEST(guest.ordered("deliveryService")["deliveryPrice"].toDouble(), "deliveryPrice");
        // A line taken off in the basket can linger there with no portions, and it must not travel
        // with the order.
        for (const QJsonValue product : guest.server.last("CreateOrder").data["products"].toArray()) {
            QVERIFY(product["amount"].toInt() >= 1);
        }
    }

    void staysUsableAboveASoftKeyboard()
    {
        Guest guest;
        guest.checkOut(2);
        guest.fillIn(0);
        guest.tap("RootOrder/comment");
        // Half the window's height is what a soft keyboard would leave. The size changes after the
        // comment has been tapped, as it would on a phone.
        guest.window()->resize(guest.windowSize.width(), guest.windowSize.height() / 2);
        guest.see("RootOrder/fields/deaf");
        guest.seeInView("comment");
        // Typed without naming a field, so the text arrives in the comment only if that kept the
        // focus through the resize.
        guest.type("Без лука");
        guest.see("RootOrder/total", "840 ₽");
        guest.screenshot("order-short");
        // The scrolling part must keep over three quarters of the short page, leaving less than a
        // quarter to whatever stays fixed around it.
        QVERIFY(guest.find("RootOrder/fields")->height() > 0.75 * guest.find("RootOrder")->height());

        guest.tap("RootOrder/send");
        guest.seeAccepted();
        QCOMPARE(guest.ordered("client")["clientComment"], "Без лука");
    }

    void appliesThePersonalDiscount()
    {
        Guest guest;
        guest.checkOut(2);
        guest.fillIn(0);
        guest.fill("RootOrder/phone", QString("7") + Account::regularPhone);
        guest.press(Qt::Key_Return);
        guest.see("RootAlert/message", "15%");
        guest.tap("RootAlert/button1");
        guest.see("RootOrder/phone", "7 (999) 000-00-10");

        // The discount takes the basket below the sum for free delivery.
        guest.see("RootOrder/discountPrice", "15 %");
        // 840 less 15% is 714, under the 800 for free delivery, so 150 is added: 864.
        guest.see("RootOrder/total", "864 ₽");
        guest.tap("RootOrder/send");
        guest.seeAccepted();
        QCOMPARE(guest.ordered("order")["discount"], 15);
        QCOMPARE(guest.ordered("order")["appSumToPay"], "864");
    }

    void aSignedInGuestHasThePersonalDiscount()
    {
        Guest guest;
        guest.start();
        guest.signIn();
        guest.putInBasket("borscht", 2);
        guest.tap("RootHeader/basket");
        guest.tap("RootBasket/checkout");
        guest.see("RootOrder/phone", "7 (999) 000-00-10");
        // The account's number is already in the form, so the discount is announced without any
        // typing. Requests are counted from here.
        guest.seeDiscountAnnounced();
        const int asked = guest.server.count("GetDiscount");

        // Opened from the basket, the form asks again; an answer that is no news is neither told nor saved.
        const QString saved = guest.cacheFolder() + "/" + guest.build.PLACE_ID + "/User/user.json";
        guest.back();
        // With the file removed, any later save would bring it back, so its absence after the
        // second answer proves that nothing was written.
        QVERIFY(QFile::remove(saved));
        guest.tap("RootBasket/checkout");
        // Waits for the second request first and for its answer next. Checking the file any
        // earlier would pass before the app had a chance to save.
        guest.awaitRequest("GetDiscount", asked + 1);
        guest.awaitAnswer("GetDiscount");
        QVERIFY(!QFile::exists(saved));

        // Neither the same number again nor coming back from the pickers asks once more.
        guest.enterPhone(QString("7") + Account::regularPhone);
        guest.tap("RootOrder/delivery:2");
        guest.pick("point", 1);
        guest.tap("RootOrder/time");
        guest.tap("RootTimePicker/ok");
        guest.tap("RootOrder/pay:1");
        // For pick-up the personal 15% stands in place of the 10% that ordersForPickUp() gets.
        guest.see("RootOrder/discountPrice", "15 %");
        guest.tap("RootOrder/send");
        guest.seeAccepted();
        QCOMPARE(guest.ordered("order")["discount"], 15);
        QCOMPARE(guest.ordered("client")["clientPhone"], QString("7") + Account::regularPhone);
        QCOMPARE(guest.server.count("GetDiscount"), asked + 1);
    }

    void asksOnceForEachNumber()
    {
        Guest guest;
        guest.checkOut(2);
        guest.fillIn(0);
        // The number typed by fillIn() asks as well, and its request must be over before the count
        // is taken.
        guest.awaitAnswer("GetDiscount");
        const int asked = guest.server.count("GetDiscount");
        const QString regular = QString("7") + Account::regularPhone;

        guest.enterPhone(regular);
        guest.seeDiscountAnnounced();
        guest.pickStreet("мир");
        guest.pick("area", 1);
        // Going to the first number and back to the regular one asks nothing, as both have been
        // answered already. The discount returns to 15% without a second notice, and the count has
        // grown by one, for the regular number's first entry.
        guest.enterPhone("79990000001");
        guest.enterPhone(regular);
        guest.see("RootOrder/discountPrice", "15 %");
        guest.awaitAnswer("GetDiscount");
        QCOMPARE(guest.server.count("GetDiscount"), asked + 1);
        QVERIFY(!guest.shows("RootAlert"));
    }

    void asksOnceForANumberWhoseAnswerIsStillToCome()
    {
        Guest guest;
        guest.checkOut(2);
        guest.introduce();
        guest.awaitAnswer("GetDiscount");
        const int asked = guest.server.count("GetDiscount");

        // Keeps the answer away while the guest goes through popups and the street search. Each
        // return to the form is a chance to ask again, and none may be taken.
        guest.server.faults().always("GetDiscount", Fault::hold());
        guest.enterPhone(QString("7") + Account::regularPhone);
        guest.awaitRequest("GetDiscount", asked + 1);
        guest.pick("city", 0);
        guest.pick("area", 0);
        guest.pickStreet("свобод");
        guest.server.faults().release();
        guest.seeDiscountAnnounced();
        guest.awaitAnswer("GetDiscount");
        QCOMPARE(guest.server.count("GetDiscount"), asked + 1);
    }

    /// The basket page names the discount in force and charges that one, also while it is asked for anew.
    void theBasketChargesTheDiscountItNames()
    {
        Guest guest;
        // The venue's 10% gives the basket something to name while the personal 15% isn't known.
        guest.server.setVenueSetting("ORDER_DISCOUNT", "10");
        guest.windowSize = {360, 760}; // Room for the discount's row below the form.
        guest.checkOut(2);
        guest.fillIn(0);
        guest.enterPhone(QString("7") + Account::regularPhone);
        guest.seeDiscountAnnounced();
        guest.server.faults().once("CreateOrder", Fault::hold());
        guest.tap("RootOrder/send");
        guest.awaitRequest("CreateOrder");
        guest.tap("RootBusy/cancel");
        // Added while the first order is out. That order takes its two borschts with it when
        // accepted, and the pirozhki stay behind to be priced below.
        guest.putInBasket("pirozhki");
        guest.server.faults().release();
        guest.seeAccepted();

        // A paid order forgets the number's answer, which is asked for again.
        guest.server.faults().always("GetDiscount", Fault::hold());
        guest.tap("RootAlert/button1");
        guest.see("RootPlace");
        guest.tap("RootHeader/basket");
        guest.see("RootBasket/discount", "10%");
        // The remaining dish costs 180: 10% off makes 162 while the answer is held, and 15% off
        // makes 153 once it has come. Name and sum must change together.
        guest.see("RootBasket/paySum", "162 ₽");
        guest.server.faults().release();
        guest.see("RootBasket/discount", "15%");
        guest.see("RootBasket/paySum", "153 ₽");
        guest.screenshot("basket-discount");
    }

    void closingTheSignInKeepsThePersonalDiscount()
    {
        Guest guest;
        guest.checkOut(2);
        guest.fillIn(0);
        guest.enterPhone(QString("7") + Account::regularPhone);
        guest.seeDiscountAnnounced();
        guest.awaitAnswer("GetDiscount");
        const int asked = guest.server.count("GetDiscount");

        // Were the discount asked for again, its answer would not come before the order goes.
        guest.server.faults().always("GetDiscount", Fault::hold());
        guest.tap("RootHeader/options");
        // Opens the sign-in from the side menu and closes it without signing in. The number and
        // its discount must come through untouched, with no further request.
        guest.tap("RootSide/CABINET");
        guest.tap("RootAuth/close");
        guest.seeNo("RootAuth");
        guest.see("RootOrder/discountPrice", "15 %");
        guest.tap("RootOrder/send");
        guest.seeAccepted();
        QCOMPARE(guest.ordered("order")["discount"], 15);
        QCOMPARE(guest.server.count("GetDiscount"), asked);
    }

    void theDiscountIsTheNumbersInTheForm_data()
    {
        const QString regular = QString("7") + Account::regularPhone;
        // The sums are those of two borschts in the first area: 840 delivered free with no
        // discount, or 714 + 150 = 864 with the 15%.
        QTest::addColumn<QString>("shown"); // The number whose sums the form shows before the guest types another.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("leaveField");
        QTest::addColumn<int>("discount"); // Of the order that goes, with these.
        QTest::addColumn<QString>("goods");
        QTest::addColumn<QString>("total");
        QTest::newRow("shortened, sent at once") << regular << "7999000001" << false << 0 << "840.00"
                                                 << "840 ₽";
        QTest::newRow("shortened, field left") << regular << "7999000001" << true << 0 << "840.00"
                                               << "840 ₽";
        QTest::newRow("another number, sent before its answer") << regular << "79990000001" << false << 0 << "840.00"
                                                                << "840 ₽";
        // This number was answered during the test's own preparation, so its 15% applies at once,
        // even with all new answers held.
        QTest::newRow("to a number answered already, sent at once")
            << "79990000002" << regular << false << 15 << "714.00"
            << "864 ₽";
    }

    /// The order goes with the discount of the number in the field, and only with sums that the form has shown: Send
    /// commits a number still being typed, and where that changes the sums, it sends nothing.
    void theDiscountIsTheNumbersInTheForm()
    {
        QFETCH(QString, shown);
        QFETCH(QString, typed);
        QFETCH(bool, leaveField);
        QFETCH(QString, total);
        Guest guest;
        guest.checkOut(2);
        guest.fillIn(0);
        const QString regular = QString("7") + Account::regularPhone;

        // The answer for a number that the guest has changed since is that number's alone.
        guest.awaitAnswer("GetDiscount");
        // The answer for this number is kept back until the regular number has had its own. Coming
        // late, it must not replace the 15% on the form.
        guest.server.faults().once("GetDiscount", Fault::hold());
        guest.enterPhone("79990000002");
        // Makes sure that the request is really waiting before the number changes; otherwise there
        // would be no late answer to test.
        guest.waitFor([&] { return guest.server.faults().heldCount() == 1; }, "the held answer");
        guest.enterPhone(regular);
        guest.seeDiscountAnnounced();
        guest.server.faults().release();
        guest.awaitAnswer("GetDiscount");
        guest.see("RootOrder/discountPrice", "15 %");
        guest.enterPhone(shown);

        // From here no new answer arrives, so the sums below come from answers already known or
        // from having none.
        guest.server.faults().always("GetDiscount", Fault::hold());
        // fill() leaves the number uncommitted; the row decides whether Return or Send commits it.
        guest.fill("RootOrder/phone", typed);
        if (leaveField) {
            guest.press(Qt::Key_Return);
        } else {
            guest.tap("RootOrder/send");
            // The first Send commits the number and finds that the sums change, so it only shows
            // the new ones. The second Send below is the one that sends.
            QVERIFY(guest.sendsNothing());
        }
        guest.see("RootOrder/total", total);
        guest.tap("RootOrder/send");
        guest.seeAccepted();
        // The columns "discount" and "goods" are read by name through QTEST; the other columns are
        // fetched above.
        QTEST(guest.ordered("order")["discount"].toInt(), "discount");
        QTEST(guest.ordered("order")["appPaymentAmount"].toString(), "goods");
        QCOMPARE(guest.ordered("client")["clientPhone"], typed);
        QCOMPARE(guest.server.count("CreateOrder"), 1);
    }

    void aQuestionSpeaksOfTheOrderConfirmed_data()
    {
        QTest::addColumn<QString>("question"); // What brings it: "card", "closed" or "short".
        QTest::addColumn<bool>("repeat"); // Asked at the repeat of a refused order, rather than at Send.
        QTest::addColumn<QString>("yes");
        QTest::addColumn<QString>("total"); // On the form, with the discount that has come meanwhile.
        QTest::newRow("the card notice") << "card" << false << "RootAlert/button1"
                                         << "864 ₽";
        QTest::newRow("the closing time") << "closed" << false << "RootAlert/button1"
                                          << "864 ₽";
        // One borscht in the second area: 420 less 15% is 357, and 200 for delivery makes 557.
        QTest::newRow("the shortfall") << "short" << false << "RootButtonsMenu/SEND_AN_ORDER"
                                       << "557 ₽";
        QTest::newRow("the card notice of a repeat") << "card" << true << "RootAlert/button1"
                                                     << "864 ₽";
    }

    /// The number's discount comes while a question about the order is open. The question speaks of the order that
    /// the guest confirmed: its yes sends nothing else, and the form comes back with the new sums.
    void aQuestionSpeaksOfTheOrderConfirmed()
    {
        QFETCH(QString, question);
        QFETCH(bool, repeat);
        QFETCH(QString, yes);
        QFETCH(QString, total);
        const bool isShort = question == u"short";
        Guest guest;
        guest.checkOut(isShort ? 1 : 2);
        // The short order uses the second area, where 420 falls 780 below the mark but may still
        // be sent. The others use the first area and come to 840, so that no shortfall question
        // gets in the way.
        guest.fillIn(isShort ? 1 : 0);
        if (question == u"card") {
            guest.tap("RootOrder/pay:2");
        } else if (question == u"closed") {
            guest.platform.clock.time.setTime({8, 0});
        }
        guest.awaitAnswer("GetDiscount");
        guest.server.faults().once("GetDiscount", Fault::hold());
        guest.enterPhone(QString("7") + Account::regularPhone);
        // The discount has to be on its way and held before Send; if it came earlier, the question
        // would already speak of the new sums.
        guest.waitFor([&] { return guest.server.faults().heldCount("GetDiscount") == 1; }, "the held answer");

        if (repeat) {
            guest.server.faults().once("CreateOrder", Fault::refuse("dgs_501"));
            guest.tap("RootOrder/send");
            // Paying by card asks at the first Send too. This yes sends the order that is then
            // refused, and the repeat brings the same notice again, which is the one under test.
            guest.tap(yes);
            guest.tap("RootButtonsMenu/SEND_REQUEST_AGAIN");
        } else {
            guest.tap("RootOrder/send");
        }
        const QString asked = isShort ? "RootButtonsMenu/message" : "RootAlert/message";
        guest.see(asked);
        const QString text = guest.text(asked);
        // Released by name, while the question is open.
        guest.server.faults().release("GetDiscount");
        guest.awaitAnswer("GetDiscount");
        if (isShort) {
            guest.seeDiscountAnnounced();
            // The shortfall of the order that leaves after the yes, which is still the one confirmed.
            QCOMPARE(guest.text(asked), text);
            // With the discount the shortfall would be 1200 - 357 = 843. The text must stay at
            // 780.00, the figure for the order the question was asked about.
            QVERIFY(text.contains("780.00"));
        }

        guest.tap(yes);
        // The yes was given to sums that no longer hold, so nothing leaves and the form shows the
        // new total. In the repeat's case the server has seen one order, the refused one.
        QVERIFY(guest.sendsNothing());
        guest.see("RootOrder/total", total);
        QVERIFY(guest.app().services().pages.isCurrent(guest.screens().RootOrder));
        QCOMPARE(guest.server.count("CreateOrder"), repeat ? 1 : 0);
    }

    void sendsAgainWhileAnOrderIsOut_data()
    {
        QTest::addColumn<QString>("dish"); // Put in the basket before the second Send; none for none.
        QTest::addColumn<QString>("rest"); // The total on the form once the first is accepted; none for no form.
        // The pumpkin soup is left alone once the first order is accepted: 350 + 150 for delivery
        // = 500.
        QTest::newRow("with a dish added") << "pumpkin-soup"
                                           << "500 ₽";
        QTest::newRow("as it was") << ""
                                   << "";
    }

    /// The guest stops waiting for an order, changes the basket and sends again. Nothing more goes while the first is
    /// out; once it is accepted, what the guest confirmed since is on the form, and goes on the guest's Send.
    void sendsAgainWhileAnOrderIsOut()
    {
        QFETCH(QString, dish);
        QFETCH(QString, rest);
        Guest guest;
        guest.server.faults().once("CreateOrder", Fault::hold());
        guest.checkOut(2);
        guest.fillIn(0);
        guest.tap("RootOrder/send");
        guest.awaitRequest("CreateOrder");
        guest.tap("RootBusy/cancel");
        if (!dish.isEmpty()) {
            guest.putInBasket(dish);
        }
        // The first order is still held, so this second Send can't go. RootBusy shows that the
        // guest is waiting again.
        guest.tap("RootOrder/send");
        guest.see("RootBusy");

        guest.server.faults().release();
        guest.seeAccepted();
        guest.tap("RootAlert/button1");
        guest.seeNo("RootAlert");
        // Nothing was added, so nothing is left to order: the guest lands on the menu, and the
        // second Send has not become a second order.
        if (rest.isEmpty()) {
            guest.see("RootPlace");
            QCOMPARE(guest.server.count("CreateOrder"), 1);
            return;
        }
        guest.see("RootOrder/total", rest);
        QVERIFY(guest.app().services().pages.isCurrent(guest.screens().RootOrder));
        // The form alone is back; the remaining dish waits for a new Send.
        QVERIFY(guest.sendsNothing());
        guest.tap("RootOrder/send");
        guest.tap("RootButtonsMenu/SEND_AN_ORDER"); // On its own it falls short of free delivery.
        guest.see("RootAlert/message", "заказ №5002 успешно");
        QCOMPARE(guest.server.count("CreateOrder"), 2);
        const QJsonArray products = guest.server.last("CreateOrder").data["products"].toArray();
        // The two borschts went with the first order, so the second must carry the added dish and
        // nothing more.
        QCOMPARE(products.size(), 1);
        QCOMPARE(products.first()["id"], dish);
    }

    void aPickUpTimeThatHasPassedIsNone_data()
    {
        QTest::addColumn<QTime>("now"); // When the time is chosen.
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QTime>("later"); // At the tap that sends, when the chosen time has passed.
        QTest::addColumn<QString>("again"); // Chosen next.
        // The picker offers the current minute, so a time chosen at 13:00 has already passed at
        // 13:01.
        QTest::newRow("by Send") << QTime(13, 0) << "13:00" << QTime(13, 1) << "13:01";
        // Before opening time the picker starts at the opening, and the closing-time question comes first.
        QTest::newRow("by the yes") << QTime(8, 0) << "10:00" << QTime(10, 1) << "10:01";
    }

    void aPickUpTimeThatHasPassedIsNone()
    {
        QFETCH(QTime, now);
        QFETCH(QString, chosen);
        QFETCH(QTime, later);
        QFETCH(QString, again);
        // Before 10:00 the venue is closed, and the time runs out while that question is open.
        // Otherwise it runs out on the form, between the choice and Send.
        const bool asked = now.hour() < 10;
        Guest guest;
        guest.platform.clock.time.setTime(now);
        guest.checkOut(1);
        guest.introduce();
        guest.tap("RootOrder/delivery:2");
        guest.pick("point", 1);
        guest.tap("RootOrder/time");
        guest.tap("RootTimePicker/ok");
        guest.see("RootOrder/time", chosen);
        guest.tap("RootOrder/pay:1");
        if (asked) {
            guest.tap("RootOrder/send");
            guest.see("RootAlert/message", guest.textOf("RootAlert.text.placeClosed"));
        }

        guest.platform.clock.time.setTime(later);
        // The check has to be made at the tap that would really send the order, whether that is
        // Send itself or the yes to the question.
        guest.tap(asked ? "RootAlert/button1" : "RootOrder/send");
        guest.see("RootMessenger/message", guest.textOf("RootMessenger.text.emptyFields"));
        // The passed time counts as an empty field, and the point chosen earlier is left alone.
        QCOMPARE(guest.outlined(), QStringList{"time"});
        QVERIFY(guest.sendsNothing());

        guest.tap("RootMessenger/close");
        guest.tap("RootOrder/time");
        guest.tap("RootTimePicker/ok");
        guest.see("RootOrder/time", again);
        // The clock now stands past opening, so this Send goes through without the closing
        // question in both rows.
        guest.tap("RootOrder/send");
        guest.seeAccepted();
        QCOMPARE(guest.ordered("deliveryService")["deliveryTime"], again);
        QCOMPARE(guest.server.count("CreateOrder"), 1);
    }
};

// The class with Q_OBJECT is defined in a .cpp, so the code that moc generates for it has to be
// included here, after the class.
JOURNEY_MAIN(CheckoutTest)
#include "CheckoutTest.moc"
