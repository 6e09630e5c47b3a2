#include "stress/support/Mischief.h"

#include "server/services/Account.h"
#include "stress/support/BorrowedCodes.h"
#include "stress/support/Kills.h"
#include "stress/support/RandomGuest.h"
#include "stress/support/Trail.h"
#include "stress/support/YesNo.h"
#include "support/ui/Journey.h"

namespace {

/// A code of another request's, or one that no request has.
Fault misanswer(const Request &request, Dice &dice, QString &named)
{
    QList<BorrowedCode> others;
    std::ranges::copy_if(BorrowedCode::all(), std::back_inserter(others),
                         [&request](const BorrowedCode &code) { return code.method != request.name; });
    others.append(BorrowedCode{.code = "unheard_of", .method = "no request"});
    const BorrowedCode code = dice.oneOf(others);
    named = QString("%1, a code of %2").arg(code.code, code.method);
    return code.isSuccess ? Fault::succeed(code.code) : Fault::refuse(code.code);
}

} // namespace

Mischief::Mischief(Journey &journey, const RandomGuest &guest, const Kills &kills, const Dice &dice, Trail &trail)
    : m_journey(journey)
    , m_guest(guest)
    , m_kills(kills)
    , m_dice(dice)
    , m_trail(trail)
{
    journey.server.faults().setChooser([this](const Request &request) { return faultFor(request); });
}

Mischief::~Mischief()
{
    m_journey.server.faults().clear();
}

void Mischief::step()
{
    DemoServer &server = m_journey.server;
    releaseOrders();
    releaseDiscounts();
    if (m_dice.chance(0.05) && server.faults().heldCount() > 0) {
        if (ordersAwaitGuest()) {
            m_trail.note("server: sends the answers that it has held, but the orders'");
            server.faults().releaseOthers("CreateOrder");
        } else {
            m_trail.note("server: sends the answers that it has held");
            server.faults().release();
            m_heldOrderAccounts.clear();
        }
    }
    // So that the form's sums may change when a discount comes that the app had before.
    if (m_dice.chance(0.1)) {
        const QString number = m_dice.oneOf<QString>({Account::regularPhone, "9990000021"});
        const int percent = m_dice.oneOf<int>({5, 15, 20, 25});
        m_trail.note(QString("server: gives %1 a discount of %2 %").arg(number).arg(percent));
        server.orderService().setDiscount(number, percent);
    }
    if (m_dice.chance(0.001)) {
        m_trail.note("server: new packages");
        server.venue().bumpVersion();
        server.theme().bumpVersion();
    }
    if (!std::exchange(m_cutsOffOrder, false) && !m_dice.chance(m_away ? 0.04 : 0.004)) {
        return;
    }

    if (m_away) {
        m_away = !server.comeBack(); // Another program may be using the port for a moment.
    } else {
        server.goAway();
        m_away = true;
        ++m_outages;
    }
    m_trail.note(m_away ? "server: away" : "server: back");
    // Not every platform tells of a change.
    if (m_dice.chance(0.8)) {
        m_journey.app().onNetworkChange();
    }
}

void Mischief::stop()
{
    Faults &faults = m_journey.server.faults();
    faults.clear();
    faults.release();
    m_heldOrderAccounts.clear();
    if (m_away && m_journey.server.comeBack()) {
        m_away = false;
        m_journey.app().onNetworkChange();
    }
}

// One number's order answered, or sent again, once another number has signed in; an order refused once the guest has
// changed the basket. A sign-in takes many steps, so the answers held for orders wait while the guest signs in or
// changes the basket, and come soon once a number other than the order's stands, or the guest waits for them.
void Mischief::releaseOrders()
{
    Faults &faults = m_journey.server.faults();
    if (faults.heldCount("CreateOrder") == 0) {
        m_heldOrderAccounts.clear();
        return;
    }
    const User &user = m_journey.stores().user;
    const QString now = user.isAuthorized() ? m_journey.server.auth().accountOf(user.authToken) : QString();
    const bool overtaken =
        !now.isEmpty() && std::ranges::any_of(m_heldOrderAccounts, [&now](const QString &sent) { return sent != now; });
    const bool guestDone = m_guest.awaitsRefusal() || m_guest.awaitsEarlierOrder();
    if ((overtaken || guestDone) && m_dice.chance(0.5)) {
        m_trail.note(overtaken ? "server: sends the orders' answers, now that another number has signed in"
                               : "server: sends the orders' answers, now that the guest has changed the basket");
        faults.release("CreateOrder");
        m_heldOrderAccounts.clear();
    }
}

// Before the guest can answer: a person reads the question first.
void Mischief::releaseDiscounts()
{
    Faults &faults = m_journey.server.faults();
    Main &app = m_journey.app();
    const Screens &screens = app.screens();
    // A question has a yes and a no; the shortfall menu offers to go back to the basket.
    const auto backToBasket = [](const MenuButtonObject &button) { return button.operation == u"BACK_TO_BASKET"; };
    const bool asks = app.services().pages.isCurrent(screens.RootOrder)
        && ((screens.RootAlert.isVisible() && !screens.RootAlert.button2().isEmpty())
            || (screens.RootButtonsMenu.isVisible()
                && std::ranges::any_of(screens.RootButtonsMenu.frameData().buttons, backToBasket)));
    if (!asks || faults.heldCount("GetDiscount") == 0 || m_kills.isDue()) {
        return;
    }
    m_trail.note("server: sends the discounts that it has held, while the form asks a question");
    const ShownSums before = ShownSums::onForm(*m_journey.window());
    faults.release("GetDiscount");
    const RequestRegistry &registry = app.services().registry;
    for (QDeadlineTimer deadline(500); registry.findMethod("GetDiscount") && !deadline.hasExpired();) {
        QTest::qWait(2);
    }
    ++m_discountsAtQuestions;
    m_discountsChangingSums += ShownSums::onForm(*m_journey.window()) != before ? 1 : 0;
}

bool Mischief::ordersAwaitGuest() const
{
    return !m_heldOrderAccounts.isEmpty() && (m_guest.isSigningIn() || m_guest.editsBeforeRepeat());
}

Fault Mischief::faultFor(const Request &request)
{
    if (m_kills.isDue()) {
        return Fault::drop();
    }
    const Fault fault = spelt(request, chooseFault(request));
    if (fault.isHeld && request.name == u"CreateOrder") {
        m_heldOrderAccounts.append(m_journey.server.auth().accountOf(request.data["token"].toString()));
    }
    return fault;
}

Fault Mischief::chooseFault(const Request &request)
{
    // An order that the guest leaves, to change the basket and send again from the form, goes through once it has.
    if (request.name == u"CreateOrder" && m_guest.sendsAgain() && m_dice.chance(0.9)) {
        ++m_faults;
        m_trail.note("server: holds back the answer to CreateOrder while the guest changes the basket");
        return Fault::hold();
    }
    // An order that the guest leaves, to change the basket and press Repeat, is refused once it has changed it.
    if (request.name == u"CreateOrder" && m_guest.editsBeforeRepeat() && m_dice.chance(0.8)) {
        ++m_faults;
        m_trail.note("server: refuses CreateOrder, late, while the guest changes the basket");
        return Fault::refuse(m_dice.oneOf<QString>({"dgs_502", "dgs_511", "dgs_541"})).held();
    }
    // An order that the guest has left, to sign in as another number, waits for that sign-in most of the time. A signed
    // one may find its token run out, so that the app sends it again once the other number stands.
    if (request.name == u"CreateOrder" && (m_guest.isSigningIn() || m_guest.handsOver()) && m_dice.chance(0.8)) {
        ++m_faults;
        if (request.data["isSigned"].toBool() && m_dice.chance(0.6)) {
            m_trail.note("server: refuses the token of CreateOrder, late, while the guest signs in");
            return Fault::refuse("s152").held();
        }
        m_trail.note("server: holds back the answer to CreateOrder while the guest signs in");
        return Fault::hold();
    }
    // The worst moment for the connection to go: the order is placed, and the app cannot know.
    if (request.name == u"CreateOrder" && m_dice.chance(0.25)) {
        m_cutsOffOrder = true;
        ++m_faults;
        m_trail.note("server: places the order without an answer");
        return Fault::hold();
    }
    // A farewell whose answer is lost, or that is answered with a code that is not a farewell's.
    if (request.name == u"DeleteToken" && m_dice.chance(0.15)) {
        ++m_faults;
        ++m_farewellsLost;
        const bool late = m_dice.chance(0.5);
        m_trail.note(late ? "server: loses, late, the answer to DeleteToken"
                          : "server: loses the answer to DeleteToken");
        return late ? Fault::loseAnswer().held() : Fault::loseAnswer();
    }
    if (request.name == u"DeleteToken" && m_dice.chance(0.15)) {
        ++m_faults;
        ++m_farewellsMisanswered;
        QString code;
        const Fault fault = misanswer(request, m_dice, code);
        m_trail.note("server: answers DeleteToken with " + code);
        return fault;
    }
    // An answer that comes after the guest has moved on: signed out, asked for another code, left the payment. The
    // state that the payment page asks for after the bank's page has no wait box, so the guest may leave meanwhile. A
    // renewal under way while the guest signs out or in; a discount that comes while the form asks a question.
    static const QHash<QString, double> outlived{
        {"CreateOrder", 0.3},    {"SendCodeToPhone", 0.3}, {"DeleteToken", 0.5},     {"GetAccountData", 0.3},
        {"GetPaymentInfo", 0.3}, {"GetPaymentForm", 0.3},  {"ChangePaySystem", 0.3}, {"CreateTokenBySession", 0.5},
        {"RefreshToken", 0.4},   {"GetDiscount", 0.85},
    };
    const bool fromPayment = request.name == u"GetPaymentInfo" && m_journey.screens().RootPay.isVisible();
    if (m_dice.chance(fromPayment ? 0.6 : outlived.value(request.name))) {
        ++m_faults;
        m_trail.note("server: holds back, for a while, the answer to " + request.name);
        return Fault::hold();
    }
    // A code of another request's, which the app reads as its own request's answer without a usable code: an order's
    // error menu, and no sign-out.
    if (request.isApiCall && m_dice.chance(request.name == u"CreateOrder" ? 0.35 : 0.06)) {
        ++m_faults;
        QString code;
        const Fault fault = misanswer(request, m_dice, code);
        m_trail.note(QString("server: answers %1 with %2").arg(request.name, code));
        return fault;
    }
    if (m_dice.chance(0.75)) {
        return {};
    }
    const QString refusal = request.data["isSigned"].toBool() ? "s152" : m_dice.oneOf<QString>({"s102", "unheard_of"});
    const auto [name, fault] = m_dice.oneOf<std::pair<QString, Fault>>({
        {"delays", Fault::delay(1 + m_dice.below(200))},
        {"holds back", Fault::hold()},
        {"drops", Fault::drop()},
        {"loses the answer to", Fault::loseAnswer()},
        {"loses, late, the answer to", Fault::loseAnswer().held()},
        {"hangs up on", Fault::hangUp()},
        {"garbles", Fault::garble(m_dice.oneOf<QByteArray>({"", "null", "[]", R"({"result":1,"da)", "\xff\xfe<p>"}))},
        {"fails on", Fault::httpStatus(m_dice.oneOf<int>({404, 500, 503}))},
        {"refuses", Fault::refuse(refusal)},
    });
    ++m_faults;
    if (request.name != Request::picture) {
        m_trail.note(QString("server: %1 %2").arg(name, request.name));
    }
    return fault;
}

Fault Mischief::spelt(const Request &request, Fault fault)
{
    const bool answers = fault.takesEffect && !fault.answer && !fault.response && !fault.rewriter;
    if (!answers || (request.name != u"GetPaymentInfo" && request.name != u"CreateTokenBySession")
        || !m_dice.chance(0.7)) {
        return fault;
    }
    ++m_spellings[request.name];
    fault.rewriter = [this](QJsonObject &answer) {
        QJsonObject data = answer["data"].toObject();
        if (data.contains("isNewUser")) {
            data["isNewUser"] = YesNo::spelt(YesNo::meansYes(data["isNewUser"]), m_dice);
        }
        // A bank may let the guest pay but not switch to cash, or the other way round.
        for (const char *step : {"can_pay", "can_cancel", "can_change_paysystem"}) {
            if (data.contains(step)) {
                data[step] = YesNo::spelt(YesNo::meansYes(data[step]) && !m_dice.chance(0.2), m_dice);
            }
        }
        if (data.contains("status") && m_dice.chance(0.5)) {
            data["status"] = QString::number(data["status"].toInt());
        }
        answer["data"] = data;
    };
    return fault;
}
