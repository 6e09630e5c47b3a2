#include "stress/support/Auditor.h"

#include "stress/support/BorrowedCodes.h"
#include "stress/support/DueSums.h"
#include "stress/support/Kills.h"
#include "stress/support/OrderAgain.h"
#include "stress/support/PaymentRequests.h"
#include "stress/support/RandomGuest.h"
#include "stress/support/YesNo.h"
#include "support/ui/Journey.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace {

/// The delivery system whose discount stands in for the venue's.
constexpr int pickUpId = 2;

qint64 hundredths(const QVariant &sum)
{
    return qRound64(sum.toDouble() * 100);
}

/// The sum in a text such as "420.50 ₽"; 0 for no text.
qint64 hundredthsIn(const QString &text)
{
    return hundredths(text.section(' ', 0, 0));
}

/// Walks the app's registry, oldest request first.
void forEachRequest(const RequestRegistry &registry, const std::function<void(const RequestRegistry::Entry &)> &visit)
{
    registry.findIf([&visit](const RequestRegistry::Entry &entry) {
        visit(entry);
        return false;
    });
}

} // namespace

Auditor::Auditor(Journey &journey, const RandomGuest &guest, const Kills &kills)
    : m_journey(journey)
    , m_guest(guest)
    , m_kills(kills)
    , m_pairs(journey)
{
    journey.checksProtocol = false; // Done here, at the step that breaks it.
}

void Auditor::check()
{
    if (!m_watchedApp) {
        watch(m_journey.app());
    }
    DemoServer &server = m_journey.server;
    QVERIFY2(m_breach.isEmpty(), qUtf8Printable(m_breach));
    for (const Request &request : server.requests()) {
        ++m_requests[request.name];
        if (request.name == u"CreateOrder") {
            checkOrder(request);
        } else if (request.name == u"SaveAddress") {
            checkAddress(request);
        } else if (request.name == u"DeleteToken" && !m_kills.isDue()) {
            // A killed app's farewell never arrives, and the pair that it carries may be one that the app never kept.
            m_tries.expiredFarewells += request.resultCode == u"s152" ? 1 : 0;
            checkFarewell(request);
        } else if (request.name == u"CreateTokenBySession") {
            checkCodeTry(request);
        } else if (followsOrder(request.name)) {
            checkFollowUp(request);
        }
        QVERIFY2(request.name != u"RefreshToken" || !request.data["refreshToken"].toString().isEmpty(),
                 "The sign-in was to be renewed without a refresh token");
    }
    server.clearRequests();

    QVERIFY(server.orders().placed().size() <= ordersReceived());
    // Pressing Send again while the order is under way only shows its wait box: it confirms no second order.
    QVERIFY(ordersReceived() <= m_confirmed.size());
    for (const Order &placed : server.orders().placed()) {
        // Only an order that never left can give way to a newer one.
        const Heard heard = heardOf(placed.request["mUid"].toString());
        QVERIFY2(heard != Heard::Nothing && heard != Heard::Replaced,
                 "An order was placed of which the guest has heard nothing");
    }
    for (auto confirmed = m_confirmed.cbegin(); confirmed != m_confirmed.cend(); ++confirmed) {
        QVERIFY2(heardOf(confirmed.key()) != Heard::Nothing,
                 qUtf8Printable("An order that the guest confirmed has ended without a word to the guest: "
                                + confirmed.key()));
    }
    for (const QString &complaint : server.malformedRequests()) {
        // A late answer may end the order while a menu about it is open; its buttons then ask without a number.
        QVERIFY2(complaint.endsWith("orderId is missing"), qUtf8Printable(complaint));
    }
    checkBasket();
    checkWayOnFromPayment();
    checkNoCancelledOrderAccepted();
    checkOrderAccounts();
    checkSignedInToken();
    m_confirmedOrders.check(m_journey);
    m_wayOn.check(m_journey);
    if (!m_kills.isDue()) {
        m_pairs.check();
    }
    noteNewRequests();
    noteOrdersUnderWay();
    m_signedOut = false;
}

void Auditor::checkEnd()
{
    check();
    m_pairs.checkEnd();
}

Auditor::Outcomes Auditor::placedOrders() const
{
    QStringList mUids;
    for (const Order &placed : m_journey.server.orders().placed()) {
        mUids.append(placed.request["mUid"].toString());
    }
    return outcomesOf(mUids);
}

Auditor::Outcomes Auditor::confirmedOrders() const
{
    return outcomesOf(m_confirmed.keys());
}

Auditor::Outcomes Auditor::outcomesOf(const QStringList &mUids) const
{
    Outcomes counts;
    for (const QString &mUid : mUids) {
        switch (heardOf(mUid)) {
        case Heard::Told:
            ++counts.told;
            break;
        case Heard::Replaced:
            ++counts.replaced;
            break;
        case Heard::UnderWay:
            ++counts.underWay;
            break;
        default:
            ++counts.closed;
        }
    }
    return counts;
}

void Auditor::watch(Main &app)
{
    m_watchedApp = &app;
    ++m_launches;
    connect(&app.dispatcher(), &MainEventDispatcher::command, this, &Auditor::noteCommand);
    // Connected after the app's own handler, so the answer has been dealt with when it comes here.
    connect(&app.services().apiClient, &ApiClient::apiEvent, this, &Auditor::noteAnswer);
    connect(&app.screens().RootButtonsMenu, &ButtonsMenuFrame::changed, this, &Auditor::noteMenu);
    connect(&app.stores().user, &User::accountChanged, this, &Auditor::noteAccount);
    m_confirmedOrders.forgetUnsent();
    m_pairs.forgetRequests();
    noteAccount();
    noteNewRequests();
    noteOrdersUnderWay();
}

// The app has handled the command by now. The guest has confirmed an order when a tap on one of the buttons that send
// it is followed by the order's wait box, rather than by a further question.
void Auditor::noteCommand(const MainEvent &command)
{
    const bool sends = (command.operation.endsWith("SEND_AN_ORDER") && !command.operation.startsWith("NO_"))
        || (command.operation == u"SEND_REQUEST_AGAIN" && command.value == "CreateOrder");
    // Send on the form and Repeat confirm an order, or ask a question first; the guest's yes to it confirms the order
    // of that tap. A Send that the guest's finger did not leave on confirms nothing that can be compared.
    const bool asks = (command.mType == u"ROOT_ORDER" && sends) || command.operation.startsWith("NOT_ENOUGH_PRICE")
        || (command.operation == u"SEND_REQUEST_AGAIN" && command.value == "CreateOrder");
    if (const ConfirmingTap tap = m_guest.confirmingTapNow(); tap.touch != 0 || asks) {
        m_askingTap = tap;
    }
    const BusyFrame &waitBox = m_journey.screens().RootBusy;
    // The box of another request may be up: an order that has gone through meanwhile sends nothing more.
    const RequestRegistry::Entry *waitedFor = m_journey.app().services().registry.find(waitBox.frameData().mUid);
    const bool waitsForOrder = waitBox.isVisible() && waitedFor && waitedFor->request.method == u"CreateOrder";
    if (sends && m_guest.isTouching() && waitsForOrder) {
        ++m_confirmations;
        // A newer order takes the place of one that waited to be sent again.
        for (auto confirmed = m_confirmed.cbegin(); confirmed != m_confirmed.cend(); ++confirmed) {
            if (heardOf(confirmed.key()) == Heard::Nothing) {
                m_replaced.insert(confirmed.key());
            }
        }
        m_confirmed.insert(waitBox.frameData().mUid, m_launches);
        m_accountsAtSend[waitBox.frameData().mUid].insert(accountNow());
        m_confirmedOrders.noteConfirmation(waitBox.frameData().mUid, m_askingTap);
    }
    if (m_guest.isTouching()) {
        m_confirmedOrders.noteBasket(m_journey.stores().basket.kopecks());
    }
    m_confirmedOrders.notePickUp(m_journey.stores().user.deliveryTime, m_journey.platform.clock.time);
    if (command.mType == u"ROOT_AUTH" && command.operation == u"GET_TOKEN") {
        noteCodeTry();
    }
    noteNewRequests();
    noteOrdersUnderWay();
    m_signedOut = false;
}

void Auditor::noteAnswer(const ApiClientEvent &event)
{
    noteOrderAnswer(event);
    noteAcceptance(event);
    noteCodeAnswer(event);
    noteBorrowedCode(event);
    noteFarewellAnswer(event);
    checkPaymentState(event);
    checkWelcome(event);
    if (event.request.method == u"GetDiscount" && event.data.resultCode == u"dgs_700") {
        m_discountsHeard[event.request.data["phone"].toString()].insert(event.data.data["discount"].toInt());
    }
    if (m_kills.keeps()) {
        m_pairs.noteAnswer(event);
    }
    m_wayOn.noteAnswer(event);
    m_wayOn.look(m_journey);
    const bool ofOrder = event.request.method == u"CreateOrder";
    // Whose address, if any, goes into the account that stood when the guest sent it.
    const bool courier = event.request.data["deliveryService"]["deliveryId"] == 1;
    if (ofOrder && courier && event.data.resultCode == u"dgs_500" && isAnotherNumber(accountNow(), event.mUid)) {
        ++m_tries.addresses;
    }
    noteNewRequests(ofOrder ? event.mUid : QString());
    noteOrdersUnderWay();
}

// A code of another request's is its own request's answer without a usable code, which ends no sign-in.
void Auditor::noteBorrowedCode(const ApiClientEvent &event)
{
    const QString &code = event.data.resultCode;
    const QString owner = BorrowedCode::methodOf(code);
    if (owner.isEmpty() || owner == event.request.method || (!m_signedOut && m_account.isEmpty())) {
        return;
    }
    ++m_tries.borrowedCodes;
    if (m_signedOut && m_breach.isEmpty()) {
        m_breach = QString("The answer to %1 with %2, a code of %3, signed the guest out")
                       .arg(event.request.method, code, owner);
    }
}

// The farewell's sign-in has ended when it goes out, so its answer has nothing left to end; and any sign-in that stands
// by then is a later one.
void Auditor::noteFarewellAnswer(const ApiClientEvent &event)
{
    if (event.request.method == u"DeleteToken" && (m_signedOut || !m_account.isEmpty())) {
        ++m_tries.farewellAnswers;
        if (m_signedOut && m_breach.isEmpty()) {
            m_breach = "The answer to a farewell signed out the sign-in that came after it";
        }
    }
    m_signedOut = false;
}

// The guest hears of an order by its number, in the message that it is sent or as the order that the payment steps
// are about, or by the menu that offers to send it again.
void Auditor::noteOrderAnswer(const ApiClientEvent &event)
{
    Main &app = m_journey.app();
    if (event.request.method != u"CreateOrder" || app.services().registry.find(event.mUid)) {
        return;
    }
    const Screens &screens = app.screens();
    const QString number = event.data.data["item"]["orderId"].toVariant().toString();
    const bool toldNumber = !number.isEmpty()
        && ((screens.RootAlert.isVisible() && screens.RootAlert.message().contains("№" + number))
            || QString(app.stores().order.data.orderId) == number);
    const ButtonsMenuFrame &menu = screens.RootButtonsMenu;
    if (toldNumber || (menu.isVisible() && offersOrderAgain(menu.frameData()))) {
        m_told.insert(event.mUid);
    }
    if (!toldNumber && menu.isVisible() && offersOrderAgain(menu.frameData())) {
        m_confirmedOrders.noteRefused(event.mUid);
    }
    // The message of a placed order; a card order goes on to its payment instead.
    const bool byCard = event.request.data["paySystem"]["id"] == 2;
    if (toldNumber && event.data.resultCode == u"dgs_500" && !byCard) {
        m_confirmedOrders.noteAccepted(event.mUid);
    }
}

// An order that is given up while it waits for a renewed token has no answer of its own, and the guest may close its
// error menu within the same step. The menu is that order's, which has left the registry since the last look.
void Auditor::noteMenu()
{
    if (!offersOrderAgain(m_journey.screens().RootButtonsMenu.frameData())) {
        return;
    }
    for (const QString &mUid : std::as_const(m_ordersUnderWay)) {
        if (heardOf(mUid) == Heard::Nothing) {
            m_told.insert(mUid);
            m_confirmedOrders.noteRefused(mUid);
        }
    }
}

void Auditor::noteOrdersUnderWay()
{
    m_ordersUnderWay.clear();
    m_journey.app().services().registry.findIf([this](const RequestRegistry::Entry &entry) {
        if (entry.request.method == u"CreateOrder") {
            m_ordersUnderWay.insert(entry.respond.mUid);
        }
        return false;
    });
}

void Auditor::checkOrder(const Request &request)
{
    const QString id = request.data["mUid"].toString();
    m_received.insert(id);
    QVERIFY2(m_confirmed.contains(id), "An order has come that the guest has not confirmed");
    // The demo server knows a request that it has seen before; a venue's server need not.
    QVERIFY2(!m_accepted.contains(id), "An order that was placed has come again");
    if (request.resultCode == u"dgs_500") {
        m_accepted.insert(id);
    }

    // Also where it does not land: a later sign-in of another number must not sign it.
    const QString signer = m_journey.server.auth().accountOf(request.data["token"].toString());
    const QStringList accounts = m_accountsAtSend.value(id).values();
    QVERIFY2(signer.isEmpty() || accounts.contains(signer),
             qUtf8Printable(QString("An order went signed by the account of %1, but was sent from that of \"%2\"")
                                .arg(signer, accounts.join("\", \""))));

    qint64 sum = 0;
    for (const QJsonValue product : request.data["products"].toArray()) {
        sum += hundredths(product["price"].toVariant()) * product["amount"].toInt();
    }
    QCOMPARE(hundredths(request.data["order"]["appPriceWODiscount"].toVariant()), sum);
    checkDiscount(request.data);
    m_confirmedOrders.checkOrder(request.data);
    if (request.resultCode == u"dgs_500") {
        checkSums(request.data);
    }
}

// Worked out anew, from the order's own lines and discount and the venue's terms for its area or city.
void Auditor::checkSums(const QJsonObject &order)
{
    const Order *placed = placedOrder(order["mUid"].toString());
    const QString name = placed ? QString("Order %1").arg(placed->id) : QString("An order");
    for (const QJsonValue product : order["products"].toArray()) {
        QVERIFY2(product["amount"].toInt() >= 1,
                 qUtf8Printable(QString("%1 landed with %2 units of \"%3\"")
                                    .arg(name)
                                    .arg(product["amount"].toInt())
                                    .arg(product["id"].toString())));
    }
    const DueSums due = DueSums::of(order, m_journey.server.venue().document());
    const QJsonObject sums = order["order"].toObject();
    const double deliveryPrice = order["deliveryService"]["deliveryPrice"].toDouble(-1);
    const QString sent = QString("\"appPriceWODiscount\" %1, \"appPaymentAmount\" %2, \"appSumToPay\" %3, delivery %4")
                             .arg(sums["appPriceWODiscount"].toString(), sums["appPaymentAmount"].toString(),
                                  sums["appSumToPay"].toString())
                             .arg(due.byCourier ? QString::number(deliveryPrice) : QString("none"));
    const QString owed =
        QString(
            "goods %1 less %2 % make %3; by the terms of %4 (minimum %5, delivery %6) delivery costs %7 and the sum "
            "to pay is %8")
            .arg(DueSums::twoDecimals(due.goods))
            .arg(due.discount)
            .arg(DueSums::twoDecimals(due.discounted), due.byCourier ? due.terms : QString("pick-up"),
                 DueSums::twoDecimals(due.minimum), DueSums::twoDecimals(due.price), DueSums::twoDecimals(due.delivery),
                 DueSums::priceText(due.sumToPay));
    QVERIFY2(!due.isBelowMinimum,
             qUtf8Printable(QString("%1 landed below its minimum, with %2, where %3").arg(name, sent, owed)));
    const bool matches = sums["appPriceWODiscount"] == DueSums::twoDecimals(due.goods)
        && sums["appPaymentAmount"] == DueSums::twoDecimals(due.discounted)
        && sums["appSumToPay"] == DueSums::priceText(due.sumToPay)
        && (!due.byCourier || qRound64(deliveryPrice * 100) == due.delivery);
    QVERIFY2(matches, qUtf8Printable(QString("%1 landed with %2, where %3").arg(name, sent, owed)));
}

// A payment state read as the bank wrote it, where the answer acts: about the order that the guest holds.
void Auditor::checkPaymentState(const ApiClientEvent &event)
{
    Main &app = m_journey.app();
    const OrderData &order = app.stores().order;
    if (event.request.method != u"GetPaymentInfo" || event.data.resultCode != u"ps_alfabank_100" || !order.isHeld()
        || event.request.origin.order != order.serial()) {
        return;
    }
    ++m_readings["GetPaymentInfo"];
    const QJsonObject &state = event.data.data;
    bool hasStatus = false;
    const bool paid = state["status"].toVariant().toString().toInt(&hasStatus) == 0 && hasStatus;
    const bool canPay = YesNo::meansYes(state["can_pay"]);
    const QString said = QString::fromUtf8(QJsonDocument(state).toJson(QJsonDocument::Compact));
    const bool asksForm = app.services().registry.findIf([this](const RequestRegistry::Entry &entry) {
        return entry.request.method == u"GetPaymentForm" && !m_seen.contains(entry.respond.mUid);
    });
    QVERIFY2(!asksForm || (canPay && !paid),
             qUtf8Printable("The bank's page was asked for after the payment state " + said));
    Screens &screens = app.screens();
    if (paid) {
        // On the payment page its menu says so, as soon as nothing else leads on.
        const bool told = screens.RootPay.isVisible()
            ? screens.RootPay.message() == u"RootAlert.text.alreadyPayed"
            : screens.RootAlert.isVisible() && screens.RootAlert.message() == u"RootAlert.text.alreadyPayed";
        QVERIFY2(told,
                 qUtf8Printable("The guest was not told that the order is paid, after the payment state " + said));
    } else if (screens.RootPay.isVisible() && screens.RootPay.isMenuShown()) {
        const bool asAllowed = screens.RootPay.canRepeat() == canPay
            && screens.RootPay.canCancel() == YesNo::meansYes(state["can_cancel"])
            && screens.RootPay.canChange() == YesNo::meansYes(state["can_change_paysystem"]);
        QVERIFY2(asAllowed,
                 qUtf8Printable(QString("The payment page offers to pay %1, to cancel %2 and to switch to cash "
                                        "%3, after the payment state %4")
                                    .arg(screens.RootPay.canRepeat() ? "again" : "no more")
                                    .arg(screens.RootPay.canCancel() ? "yes" : "no")
                                    .arg(screens.RootPay.canChange() ? "yes" : "no")
                                    .arg(said)));
    }
}

// The welcome of a new account follows the answer's own word, where that answer signs the guest in.
void Auditor::checkWelcome(const ApiClientEvent &event)
{
    const QString token = event.data.data["token"].toString();
    if (event.request.method != u"CreateTokenBySession" || event.data.resultCode != u"cas300" || token.isEmpty()
        || token != m_journey.stores().user.authToken) {
        return;
    }
    ++m_readings["CreateTokenBySession"];
    const AlertFrame &alert = m_journey.screens().RootAlert;
    const bool welcomed = alert.isVisible() && alert.message() == u"RootAlert.text.auth.first";
    const QJsonValue isNew = event.data.data["isNewUser"];
    QVERIFY2(
        welcomed == YesNo::meansYes(isNew),
        qUtf8Printable(QString("The app %1 the guest as a new account after an \"isNewUser\" of %2")
                           .arg(welcomed ? "welcomed" : "did not welcome")
                           .arg(QString::fromUtf8(QJsonDocument(QJsonArray{isNew}).toJson(QJsonDocument::Compact)))));
}

// The number's own discount counts only when it is larger, and only once the server's answer for that very number has
// come; before that, the order carries the venue's. The venue changes the numbers' discounts now and then, so any that
// an answer has brought will do.
void Auditor::checkDiscount(const QJsonObject &order)
{
    const QString phone = order["client"]["clientPhone"].toString();
    const int discount = order["order"]["discount"].toInt(-1);
    const int venue = venueDiscount(order["deliveryService"]["deliveryId"].toInt());
    QStringList due{QString::number(venue)};
    for (const int personal : m_discountsHeard.value(phone)) {
        due.append(personal > venue ? QString::number(personal) : QString());
    }
    due.removeAll(QString());
    QVERIFY2(discount == venue || (discount > venue && m_discountsHeard.value(phone).contains(discount)),
             qUtf8Printable(QString("An order for the number \"%1\" carries a discount of %2, where %3 is due")
                                .arg(phone)
                                .arg(discount)
                                .arg(due.join(" or "))));
    m_personalDiscounts += discount > venue ? 1 : 0;
}

/// As the server's venue data has it: the order discount, or for pick-up the pick-up system's.
int Auditor::venueDiscount(int deliveryId) const
{
    const QJsonObject venue = m_journey.server.venue().document();
    if (deliveryId != pickUpId) {
        return qRound(venue["settings"]["MODE_DRULIO_HALL_ORDER_DISCOUNT"].toVariant().toDouble());
    }
    for (const QJsonValue system : venue["deliveriesData"].toArray()) {
        if (system["id"] == pickUpId) {
            return system["discount"].toInt();
        }
    }
    return 0;
}

Auditor::Heard Auditor::heardOf(const QString &mUid) const
{
    if (m_told.contains(mUid)) {
        return Heard::Told;
    }
    if (m_replaced.contains(mUid)) {
        return Heard::Replaced;
    }
    if (m_confirmed.value(mUid) != m_launches) {
        return Heard::Closed;
    }
    return m_journey.app().services().registry.find(mUid) ? Heard::UnderWay : Heard::Nothing;
}

void Auditor::checkBasket()
{
    const BasketData &basket = m_journey.stores().basket;
    qint64 sum = 0;
    int units = 0;
    for (const BasketLineObject &line : basket.dataAsArray()) {
        QVERIFY(line.amount >= 0);
        sum += line.price * line.amount;
        units += line.amount;
    }
    QCOMPARE(basket.kopecks(), sum);
    QCOMPARE(basket.totalAmount(), units);

    Screens &screens = m_journey.screens();
    QCOMPARE(hundredthsIn(screens.RootHeader.property("sum").toString()), sum);
    if (screens.RootBasket.isVisible()) {
        const RecordModel &rows = *screens.RootBasket.rows();
        qint64 sumOfRows = 0;
        for (int row = 0; row < rows.count(); ++row) {
            const auto record = rows.data(rows.index(row), rows.roleNames().key("record")).value<BasketRow>();
            sumOfRows += record.amount > 0 ? hundredthsIn(record.cost) : 0;
        }
        QCOMPARE(sumOfRows, sum);
        QCOMPARE(hundredthsIn(screens.RootBasket.sum()), sum);
    }
}

// The guest is told that an order is accepted by the message of a placed cash order, which names it, and by the
// message that it now goes by cash.
void Auditor::noteAcceptance(const ApiClientEvent &event)
{
    const AlertFrame &alert = m_journey.screens().RootAlert;
    if (!alert.isVisible() || m_journey.app().services().registry.find(event.mUid)) {
        return;
    }
    const QString &method = event.request.method;
    if (method == u"ChangePaySystem" && alert.message() == u"RootAlert.text.paySystem.change") {
        m_acceptedNumbers.insert(event.request.data["orderId"].toVariant().toString());
    } else if (method == u"CreateOrder") {
        const QString number = event.data.data["item"]["orderId"].toVariant().toString();
        if (!number.isEmpty() && alert.message().contains("№" + number)) {
            m_acceptedNumbers.insert(number);
        }
    }
}

// While the payment page is the top screen and nothing is under way for it, neither a request nor a page of the bank,
// the guest can pay in the bank's form, or reach a button that pays again, switches to cash, cancels or closes.
void Auditor::checkWayOnFromPayment()
{
    Main &app = m_journey.app();
    Screens &screens = app.screens();
    const auto isUp = [](const QVariant &overlay) { return overlay.value<Frame *>()->isVisible(); };
    if (!screens.RootPay.isVisible() || !app.services().pages.isCurrent(screens.RootPay) || screens.RootSide.isVisible()
        || std::ranges::any_of(screens.overlays(), isUp)) {
        return;
    }
    if (app.services().registry.findIf(isPaymentRequest)) {
        return;
    }
    const QQuickItem *page = m_journey.find("RootPay");
    const auto *pane = page ? page->findChild<QQuickItem *>("web") : nullptr;
    const QObject *view = pane ? pane->property("item").value<QObject *>() : nullptr;
    if (view && view->property("loading").toBool()) {
        return;
    }
    // A page of the bank's own leads on, as far as the app can know; its explanation of an outcome does not.
    const QUrl address = view ? view->property("url").toUrl() : QUrl();
    const bool shown = pane && pane->isVisible();
    const bool inBank = shown && address.path().startsWith("/bank/");
    const bool offered =
        std::ranges::any_of(QStringList{"repeat", "money", "cancel", "close"},
                            [this](const QString &button) { return m_journey.shows("RootPay/" + button); });
    QVERIFY2(inBank || offered,
             qUtf8Printable(QString("The payment page offers no way on; its web view is %1 on %2")
                                .arg(shown ? "shown" : "hidden", address.toString())));
}

void Auditor::checkNoCancelledOrderAccepted()
{
    for (const Order &placed : m_journey.server.orders().placed()) {
        QVERIFY2(
            placed.status != Order::Status::Cancelled || !m_acceptedNumbers.contains(QString::number(placed.id)),
            qUtf8Printable(QString("Order %1 is cancelled, but the guest was told it is accepted").arg(placed.id)));
    }
}

QString Auditor::accountNow()
{
    const User &user = m_journey.stores().user;
    return user.isAuthorized() ? m_journey.server.auth().accountOf(user.authToken) : QString();
}

// A sign-out alone is no change to another number: what it leaves signs nothing.
bool Auditor::isAnotherNumber(const QString &account, const QString &order) const
{
    return !account.isEmpty() && !m_accountsAtSend.value(order).contains(account);
}

// After every sign-in, renewal and sign-out, also those that no command of the guest's has caused.
void Auditor::noteAccount()
{
    if (const QString &token = m_journey.stores().user.authToken; !token.isEmpty()) {
        m_token = token;
    } else {
        m_endedToken = m_token;
        m_letGo.insert(m_token);
    }
    const QString account = accountNow();
    if (account == m_account) {
        return;
    }
    m_signedOut |= account.isEmpty();
    m_account = account;
    bool farewellOut = false;
    forEachRequest(m_journey.app().services().registry, [&](const RequestRegistry::Entry &entry) {
        if (entry.request.method == u"CreateOrder") {
            if (isAnotherNumber(account, entry.respond.mUid)) {
                m_crossedOrders.insert(entry.respond.mUid);
            }
        } else if (entry.request.method == u"DeleteToken" && !account.isEmpty()) {
            m_lateFarewells.insert(entry.respond.mUid);
            farewellOut = true;
        }
    });
    m_tries.signIns += farewellOut ? 1 : 0;
}

// Each request joins the registry within a command or an answer, and is seen here as that ends, before any answer of
// its own. So the order of `m_seen` is the order in which the app made them.
void Auditor::noteNewRequests(const QString &answeredOrder)
{
    const RequestRegistry &registry = m_journey.app().services().registry;
    if (m_kills.keeps()) {
        m_pairs.noteRequests(registry);
    }
    // Cancelling may drop what was asked about the order's payment before the cancellation is seen here.
    const QSet<QString> paidFor = std::exchange(m_paymentsOut, {});
    QList<RequestRegistry::Entry> fresh;
    forEachRequest(registry, [&](const RequestRegistry::Entry &entry) {
        const QString &method = entry.request.method;
        if (isPaymentRequest(entry)) {
            m_paymentsOut.insert(orderNumber(entry.request.data["orderId"]));
        }
        if (method == u"DeleteToken" && entry.respond.comment == RequestRegistry::Waiting::ForInternet) {
            m_lateFarewells.insert(entry.respond.mUid);
        }
        if (!m_seen.contains(entry.respond.mUid)) {
            fresh.append(entry);
        }
    });

    const User &user = m_journey.stores().user;
    for (const RequestRegistry::Entry &entry : std::as_const(fresh)) {
        const QString &mUid = entry.respond.mUid;
        const QString &method = entry.request.method;
        m_seen.insert(mUid, int(m_seen.size()) + 1);
        const QString number = orderNumber(entry.request.data["orderId"]);
        if (followsOrder(method) && user.isAuthorized()
            && user.authSession != senderOf(entry.request.data["orderId"])) {
            ++m_tries.followUps;
        }
        if (method == u"DiscardOrder" && !number.isEmpty() && !m_cancelledAt.contains(number)) {
            m_cancelledAt.insert(number, m_seen.value(mUid));
            m_tries.cancels += paidFor.contains(number) ? 1 : 0;
        } else if (isPaymentRequest(entry) && m_cancelledAt.contains(number) && m_breach.isEmpty()) {
            m_breach = QString("%1 went out for order %2 after the guest had cancelled it").arg(method, number);
        } else if (method == u"SaveAddress" && !answeredOrder.isEmpty()) {
            m_addressOrders.insert(mUid, answeredOrder);
        } else if (method == u"DeleteToken") {
            // Or the token that a sign-in won once it had ended, or one let go before the app was last closed.
            const QString &carried = entry.signIn.token;
            const bool kept = entry.request.origin.signIn == 0 && m_letGo.contains(carried);
            // Or the renewal of a pair let go, which its farewell ends in the old one's place.
            const AuthService &auth = m_journey.server.auth();
            const auto ofItsSession = [&](const QString &token) {
                return !token.isEmpty() && auth.sessionOf(token) == auth.sessionOf(carried);
            };
            const bool renewed = ofItsSession(m_endedToken) || std::ranges::any_of(m_letGo, ofItsSession);
            m_farewells.insert(mUid, m_unclaimed.contains(carried) || kept || renewed ? carried : m_endedToken);
        } else if (method == u"SendCodeToPhone") {
            m_newestCodeRequest = m_seen.value(mUid);
            // A new sign-in is under way while the farewell of the last is still out.
            forEachRequest(registry, [this](const RequestRegistry::Entry &other) {
                if (other.request.method == u"DeleteToken") {
                    m_lateFarewells.insert(other.respond.mUid);
                }
            });
        }
    }
}

// The answers to two code requests may come in either order.
void Auditor::noteCodeAnswer(const ApiClientEvent &event)
{
    const QString &method = event.request.method;
    if (method == u"CreateTokenBySession" && event.data.resultCode == u"cas300") {
        m_codeAnswers = 0;
        m_codesCameLate = false;
        noteWonToken(event);
    }
    if (method != u"SendCodeToPhone" || event.data.resultCode != u"cas200") {
        return;
    }
    const int place = m_seen.value(event.mUid);
    m_heardSessions.insert(event.data.data["session"].toString(), place);
    ++m_codeAnswers;
    m_codesCameLate |= place < m_newestCodeAnswered;
    m_newestCodeAnswered = std::max(m_newestCodeAnswered, place);
}

// A token that the app does not take is nobody's, also a second one of the sign-in that stands, which another press of
// the sign-in button has won: unless it goes with a farewell of its own, the server keeps it live.
void Auditor::noteWonToken(const ApiClientEvent &event)
{
    const QString token = event.data.data["token"].toString();
    if (token.isEmpty() || token == m_journey.stores().user.authToken) {
        return;
    }
    m_unclaimed.insert(token);
    ++m_tries.unclaimedTokens;
    const auto endsIt = [&token](const RequestRegistry::Entry &entry) {
        return entry.request.method == u"DeleteToken" && entry.signIn.token == token;
    };
    if (!m_journey.app().services().registry.findIf(endsIt) && m_breach.isEmpty()) {
        m_breach =
            QString("The token \"%1\" that a token request won, and the app did not take, is left live").arg(token);
    }
}

// The guest holds the code of the last SMS when it has typed it beside the number that the SMS went to, and the app
// has had every answer to a code request, that SMS's among them. That SMS must answer the guest's latest request: an
// older request that waited for the connection may bring the last SMS, and the latest may bring none. A code that has
// already signed the guest in is spent: a sign-in that has ended since asks for a new one.
void Auditor::noteCodeTry()
{
    const RequestRegistry &registry = m_journey.app().services().registry;
    const RequestRegistry::Entry *sent = registry.findIf([this](const RequestRegistry::Entry &entry) {
        return entry.request.method == u"CreateTokenBySession" && !m_seen.contains(entry.respond.mUid);
    });
    const AuthService &auth = m_journey.server.auth();
    AuthFrame &screen = m_journey.screens().RootAuth;
    // A code signs in only the number that it was sent to, which is the one that the screen shows.
    const QString codeFor = sent ? auth.phoneOf(sent->request.data["session"].toString()) : QString();
    if (!codeFor.isEmpty() && codeFor != screen.phone()->input() && m_breach.isEmpty()) {
        m_breach = QString("The sign-in button beside %1 sent the code of %2").arg(screen.phone()->input(), codeFor);
    }
    const QString session = auth.lastSmsSession();
    if (!sent || registry.findMethod("SendCodeToPhone") || screen.pin()->input() != auth.lastSmsCode()
        || screen.phone()->input() != auth.lastSmsPhone() || m_heardSessions.value(session, -1) != m_newestCodeRequest
        || !auth.isSessionOpen(session) || auth.isSessionUsed(session)) {
        return;
    }
    m_lastCodeTries.insert(sent->respond.mUid, {session, m_newestCodeRequest});
    if (m_codeAnswers > 1) {
        ++m_tries.lastCodes;
        m_tries.lateCodes += m_codesCameLate ? 1 : 0;
    }
}

QString Auditor::orderNumber(const QJsonValue &id)
{
    const QString text = id.toVariant().toString();
    const Order *order = text.isEmpty() ? nullptr : m_journey.server.orders().find(text);
    return order ? QString::number(order->id) : text;
}

QString Auditor::senderOf(const QJsonValue &id)
{
    const QString text = id.toVariant().toString();
    const Order *order = text.isEmpty() ? nullptr : m_journey.server.orders().find(text);
    return order ? m_journey.server.auth().sessionOf(order->request["token"].toString()) : QString();
}

void Auditor::checkOrderAccounts()
{
    for (const Order &placed : m_journey.server.orders().placed()) {
        const QString mUid = placed.request["mUid"].toString();
        const QStringList accounts = m_accountsAtSend.value(mUid).values();
        QVERIFY2(placed.phone.isEmpty() || accounts.contains(placed.phone),
                 qUtf8Printable(QString("Order %1 landed in the account of %2, but was sent from that of \"%3\"")
                                    .arg(placed.id)
                                    .arg(placed.phone, accounts.join("\", \""))));
        if (!m_placed.contains(mUid)) {
            m_placed.insert(mUid);
            m_tries.orders += m_crossedOrders.contains(mUid) ? 1 : 0;
        }
    }
}

const Order *Auditor::placedOrder(const QString &mUid) const
{
    const QList<Order> &placed = m_journey.server.orders().placed();
    const auto found =
        std::ranges::find_if(placed, [&mUid](const Order &each) { return each.request["mUid"] == mUid; });
    return mUid.isEmpty() || found == placed.end() ? nullptr : &*found;
}

void Auditor::checkAddress(const Request &request)
{
    const QString mUid = request.data["mUid"].toString();
    const Order *itsOrder = placedOrder(m_addressOrders.value(mUid));
    if (!itsOrder) {
        return;
    }
    // By the token that it carries, whether or not the server took it.
    const QString signer = m_journey.server.auth().accountOf(request.data["token"].toString());
    QVERIFY2(signer.isEmpty() || signer == itsOrder->phone,
             qUtf8Printable(QString("The address of order %1 went signed by the account of %2, but the order went to "
                                    "\"%3\"")
                                .arg(itsOrder->id)
                                .arg(signer, itsOrder->phone)));
}

// By the token that it carries, whether or not the server took it: the order's own sign-in, renewed perhaps, may sign
// it while it stands, and no other ever.
void Auditor::checkFollowUp(const Request &request)
{
    const QString signer = m_journey.server.auth().sessionOf(request.data["token"].toString());
    const QString sender = senderOf(request.data["orderId"]);
    QVERIFY2(signer.isEmpty() || signer == sender,
             qUtf8Printable(QString("%1 for order %2 went signed by a sign-in of the account of %3, but the order was "
                                    "sent %4")
                                .arg(request.name, orderNumber(request.data["orderId"]),
                                     m_journey.server.auth().accountOf(request.data["token"].toString()),
                                     sender.isEmpty() ? QString("unsigned") : "by another sign-in")));
}

void Auditor::checkFarewell(const Request &request)
{
    const QString mUid = request.data["mUid"].toString();
    if (!m_farewells.contains(mUid)) {
        return;
    }
    const QString ends = m_farewells.value(mUid);
    // Or another pair that the app has had and let go, which it ends in turn: one won for nobody, the renewal of one
    // let go, one kept across a restart. Never the pair of the sign-in that stands.
    const QString carried = request.data["token"].toString();
    const bool letGo =
        m_unclaimed.contains(carried) || (m_pairs.hasHad(carried) && carried != m_journey.stores().user.authToken);
    QVERIFY2(carried == ends || letGo,
             qUtf8Printable(QString("A farewell carries the token \"%1\", but the sign-in that it ends had \"%2\"")
                                .arg(request.data["token"].toString(), ends)));
    QVERIFY2(request.resultCode != u"cas501" || m_journey.server.auth().hasEnded(carried),
             "The server refused a farewell, and the sign-in that it was to end goes on");
    m_tries.farewells += m_lateFarewells.remove(mUid) ? 1 : 0;
}

void Auditor::checkCodeTry(const Request &request)
{
    const QString mUid = request.data["mUid"].toString();
    const QString &code = request.resultCode;
    if (!m_lastCodeTries.contains(mUid) || (code != u"cas301" && code != u"cas302")) {
        return;
    }
    const CodeTry tried = m_lastCodeTries.value(mUid);
    const bool itsSession = request.data["session"].toString() == tried.session;
    // It may have waited, and gone out only after the guest had asked for another code.
    const bool late = m_newestCodeRequest > tried.newestCodeRequest;
    QFAIL(qUtf8Printable(QString("The code of the last SMS was refused with %1; the sign-in went with %2%3")
                             .arg(code, itsSession ? "that code's session" : "the session of another code",
                                  late ? ", after the guest had asked for another code" : "")));
}

void Auditor::checkSignedInToken()
{
    const User &user = m_journey.stores().user;
    // Or every request that it signs, the farewell among them, would be refused.
    QVERIFY2(
        user.authToken.isEmpty()
            || AuthService::signsFor(user.authToken, user.clientId, user.authSession, user.authPin),
        qUtf8Printable(QString("The sign-in with the token \"%1\" signs with the number \"%2\", another session or "
                               "another code")
                           .arg(user.authToken, user.clientId)));
    if (!user.isAuthorized()) {
        return;
    }
    const AuthService &auth = m_journey.server.auth();
    QVERIFY2(!auth.accountOf(user.authToken).isEmpty(),
             qUtf8Printable(
                 QString("The app shows a sign-in whose token \"%1\" the server never issued").arg(user.authToken)));
    QVERIFY2(
        !auth.hasEnded(user.authToken),
        qUtf8Printable(QString("The app shows a sign-in whose token \"%1\" the server has ended").arg(user.authToken)));
}
