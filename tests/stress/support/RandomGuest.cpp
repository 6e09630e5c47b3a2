#include "stress/support/RandomGuest.h"

#include "server/services/Account.h"
#include "stress/support/Kills.h"
#include "stress/support/OrderAgain.h"
#include "stress/support/PaymentRequests.h"
#include "stress/support/Trail.h"
#include "support/ui/Journey.h"

#include <QScopedValueRollback>

namespace {

constexpr int ERRAND_STEPS = 80;
constexpr double ERRAND_APPEAL = 100;
/// A sign-in that takes longer is given up.
constexpr int SIGN_IN_STEPS = 60;
/// The same for a Repeat after a change of the basket.
constexpr int REPEAT_STEPS = 100;

/// The requests during which the guest switches numbers: an order, a change to cash, a payment, a code, a farewell, a
/// renewal, and the confirmation of a sign-in kept from the last run.
bool isSwitchMoment(const RequestRegistry::Entry &entry)
{
    static const QStringList methods{"CreateOrder",     "ChangePaySystem", "GetPaymentInfo", "GetPaymentForm",
                                     "SendCodeToPhone", "DeleteToken",     "RefreshToken",   "GetAccountData"};
    return methods.contains(entry.request.method);
}

/// The families of the targets that lead on, and how often the errand comes up.
struct Errand {
    QString targets;
    double weight = 1;
};

/// The first three order, which is what most of the checks are about, and so they come up more often; most often the
/// second, which pays by card and saves its address, and then the first, whose cash order is told in a message.
QList<Errand> errands()
{
    const QString onwards = "RootAlert/button1|RootPopup/.*row$|RootIndicator/repeat|RootNotify/close|";
    const QString order = onwards
        + "RootPlace/.*(tab:0|section)$|RootItems/.*(section|add)$|RootHeader/basket|(Split|Modifiers|Picker)/ok|"
          "option$|checkout|toMenu|RootOrder/send|RootSearch/.*row$|RootButtonsMenu/SEND_|RootPay/";
    return {
        {order + "|pay:1|delivery:2|myAddresses", 3},
        {order + "|pay:2|delivery:1|myAddresses|city|area|street|house|fields .swipe|PAY_BY_MONEY", 8},
        {order + "|pay:2|delivery:2", 2},
        {onwards
         + "RootHeader/options|RootSide/(CABINET|SHOW_MY_)|RootAuth/.*(phone|getPin|pin|send)$|"
           "RootMyOrders/.*(order|load)$|RootMyOrder/repeat|RootMyAddresses/.*remove"},
        {onwards + "RootItems/.*(section|dish|add|recommendation)$|star|quantity|RootHeader/back"},
        {onwards + "RootHeader/back|RootPlace/"},
        {"^$"},
    };
}

/// The regular guest's number with the country code, as the checkout form takes it, and the slips of a hand that is
/// changing it there: a digit wrong, one short, the code left out; or someone else's number.
QStringList checkoutPhones()
{
    const QString regular = '7' + QString(Account::regularPhone);
    return {regular, regular, regular.chopped(1) + '1', regular.chopped(1), Account::regularPhone, "9990000021"};
}

/// The state of the form field that the item is a part of, or null.
const QObject *fieldOf(const Target &target)
{
    const QQuickItem *input = target.item ? target.item->parentItem() : nullptr;
    return input ? input->property("field").value<QObject *>() : nullptr;
}

} // namespace

RandomGuest::RandomGuest(Journey &journey, const Dice &dice, Trail &trail, Kills *kills)
    : m_journey(journey)
    , m_dice(dice)
    , m_trail(trail)
    , m_kills(kills)
    , m_releases([this](QPointF point) { noteConfirmingTap(point); })
{
}

void RandomGuest::walk(int steps)
{
    for (int taken = 0; taken < steps && !QTest::currentTestFailed(); ++taken) {
        step();
    }
}

void RandomGuest::step()
{
    if (m_steps++ % ERRAND_STEPS == 0) {
        const QList<Errand> all = errands();
        QList<double> weights;
        for (const Errand &errand : all) {
            weights.append(errand.weight);
        }
        m_errand.setPattern(all.at(m_dice.weighted(weights)).targets);
        m_triesOnErrand.clear();
    }
    if (!takeAwayKilled() && m_journey.window() && m_journey.window()->isVisible()) {
        act();
    } else {
        // Long enough, often, for the sign-in to have run out, which the app renews as it starts.
        if (m_dice.chance(0.3)) {
            note("let the tokens expire");
            m_journey.server.auth().expireTokens();
        }
        restart();
    }
    QCoreApplication::processEvents();
    // Most steps find the screen at rest, as a person's would; some come in the middle of a slide or a fling.
    m_animations.skip(m_dice.chance(0.8) ? 2000 : m_dice.below(200));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_journey.drawNow();

    Screens &screens = m_journey.screens();
    for (const QVariant &each : screens.pages() + screens.overlays()) {
        const auto *frame = each.value<Frame *>();
        m_reached[frame->name()] |= frame->isVisible();
    }
    for (const Frame *frame : std::initializer_list<Frame *>{&screens.RootSide, &screens.RootMessenger}) {
        m_reached[frame->name()] |= frame->isVisible();
    }
}

void RandomGuest::rest()
{
    if (takeAwayKilled() || !m_journey.window() || !m_journey.window()->isVisible()) {
        restart();
    }
    QTest::qWait(10);
}

void RandomGuest::restart()
{
    note("launch");
    ++m_launches;
    m_journey.launch();
    m_journey.window()->installEventFilter(&m_releases);
    if (m_kills) {
        m_kills->watch(m_journey.app());
    }
}

bool RandomGuest::takeAwayKilled()
{
    if (!m_kills) {
        return false;
    }
    m_kills->settle();
    if (!m_kills->isDue()) {
        return false;
    }
    note("the killed app is gone");
    m_kills->carryOut();
    return true;
}

QStringList RandomGuest::screensReached() const
{
    return m_reached.keys(true);
}

QStringList RandomGuest::screensMissed() const
{
    return m_reached.keys(false);
}

void RandomGuest::act()
{
    const Screens &screens = m_journey.screens();
    const QSize size = m_journey.window()->size();
    if (m_repeat != Repeat::None && goOnRepeating()) {
        return;
    }
    // Also while the wait box is up, whose Cancel comes first then.
    if (switchNumbers(0.1)) {
        return;
    }
    // An impatient guest leaves the payment page while the answer that decides what it offers is still to come, also
    // from under the wait box; and then answers the question whether to cancel.
    const bool paymentOnItsWay = m_journey.app().services().pages.isCurrent(screens.RootPay)
        && m_journey.app().services().registry.findIf(isPaymentRequest) && !screens.RootAlert.isVisible();
    if (paymentOnItsWay && m_dice.chance(0.2)) {
        note("press Back while the payment is on its way");
        m_journey.back();
        return;
    }
    // The bank keeps the guest waiting more often than anything else.
    const RequestRegistry::Entry *waited = m_journey.app().services().registry.find(screens.RootBusy.frameData().mUid);
    const bool waitsForBank =
        waited && (waited->request.method == u"GetPaymentInfo" || waited->request.method == u"GetPaymentForm");
    if (screens.RootBusy.isVisible() && m_dice.chance(waitsForBank ? 0.5 : 0.05)) {
        m_paymentWaitsCancelled += waitsForBank ? 1 : 0;
        giveUpWaiting();
        return;
    }
    if ((screens.RootBusy.isVisible() || screens.RootIndicator.isVisible()) && m_dice.chance(0.8)) {
        wait();
        return;
    }
    if (m_dice.chance(0.01)) {
        meetSurprise();
        return;
    }
    if (!m_signingInAs.isEmpty() && m_dice.chance(m_hurries ? 0.97 : 0.85) && goOnSigningIn()) {
        return;
    }
    // Now and then, unless it is ordering, the guest changes numbers for a reason of its own, which leaves a farewell
    // on its way; and it may sign in before it orders, for the discount.
    const User &user = m_journey.stores().user;
    const bool checksOut = m_journey.app().services().pages.isCurrent(screens.RootOrder) && !user.isAuthorized();
    const bool orders = m_errand.pattern().contains("RootOrder/send");
    if (m_signingInAs.isEmpty() && m_dice.chance(checksOut ? 0.15 : orders ? 0.002 : 0.02)) {
        const QString number = user.isAuthorized() ? user.clientId : QString();
        if (!user.isAuthorized() || signOut()) {
            setOutToSignIn(number.isEmpty() ? anyNumber() : otherNumber(number));
            return;
        }
    }
    if (m_dice.chance(screens.RootHeader.canBack() ? 0.03 : 0.01)) {
        note("press Back");
        m_journey.back();
        return;
    }
    if (m_dice.chance(0.02)) {
        const QPointF anywhere(m_dice.below(size.width()), m_dice.below(size.height()));
        tap({.path = "anywhere", .point = anywhere});
        return;
    }
    useScreen();
}

void RandomGuest::useScreen()
{
    const QList<Target> targets = Target::allIn(*m_journey.window(), m_dice);
    if (targets.isEmpty()) {
        wait();
        return;
    }
    // Twenty rows are no more tempting than one button.
    QStringList families;
    QList<double> weights;
    for (const Target &target : targets) {
        families.append(target.family());
    }
    for (qsizetype index = 0; index < targets.size(); ++index) {
        weights.append(appealOf(targets[index]) / families.count(families[index]));
    }

    const Target &target = targets[m_dice.weighted(weights)];
    ++m_tries[target.family()];
    ++m_triesOnErrand[target.family()];
    target.kind == Target::Kind::Scroller ? swipe(target) : tap(target);
}

double RandomGuest::appealOf(const Target &target) const
{
    if (const QObject *field = fieldOf(target); field && field->property("error").toBool()) {
        return 2 * ERRAND_APPEAL;
    }
    const QString family = target.family();
    const double novelty = 1 + 10.0 / (1 + m_tries.value(family));
    // What has not led on so far loses its appeal, or the guest would go to and fro between two screens.
    return family.contains(m_errand) ? novelty + ERRAND_APPEAL / (1 + m_triesOnErrand.value(family)) : novelty;
}

void RandomGuest::tap(const Target &target)
{
    QPointF point = target.point;
    if (target.kind == Target::Kind::WebPage) {
        // As a person waits for the bank's page to show, for a while.
        wait();
        for (int waits = 0; waits < 250 && target.item && target.item->property("loading").toBool(); ++waits) {
            wait();
        }
        const QPointF button = m_dice.oneOf<QPointF>({BankSite::payButton, BankSite::declineButton});
        point = target.area.topLeft() + QPointF(button.x() * target.area.width(), button.y() * target.area.height());
    }
    // A button that sends, or the answer to a question that the checkout form asks before it sends.
    const bool sends = target.path.contains("send", Qt::CaseInsensitive)
        || (target.path == u"RootAlert/button1"
            && m_journey.app().services().pages.isCurrent(m_journey.screens().RootOrder));
    const bool mayOrder = sends && m_journey.stores().user.isAuthorized();
    if (mayOrder && m_dice.chance(0.4)) {
        note("the sign-in runs out");
        m_journey.server.auth().expireTokens();
    }
    if (target.path == u"RootOrder/send" && m_dice.chance(0.5)) {
        editPhone();
    }
    // With a time to pick the order up, the phone may lie aside before Send until that time is just past.
    const User &user = m_journey.stores().user;
    const QTime pickUp = QTime::fromString(user.deliveryTime, "HH:mm");
    const QDateTime now = m_journey.platform.clock.time;
    if (target.path == u"RootOrder/send" && pickUp.isValid() && pickUp > now.time() && !user.byCourier()
        && m_dice.chance(0.6)) {
        ++m_pickUpsPutAside;
        putAside(int(now.time().secsTo(pickUp)) + 60 * (1 + m_dice.below(30)));
    }
    touch(target, point);
    // Before the answer has come, the guest may go back to change the basket, and press Repeat when the order is
    // refused. Or it may hand the phone over: it signs out, or signs in at last.
    const bool orderOut = sends && !isSigningIn() && m_journey.app().services().registry.findMethod("CreateOrder");
    if (orderOut && m_repeat == Repeat::None && m_dice.chance(0.6)) {
        // Most often after an order in cash, whose message is the one that could tell of another order than the last.
        m_sendsAgain = m_dice.chance(m_journey.stores().user.paySystem == PaySystemObject::Cash ? 0.9 : 0.6);
        note(m_sendsAgain ? "set out to change the basket and send again while the order is out"
                          : "set out to change the basket before the order is refused");
        m_repeat = Repeat::Leave;
        m_repeatSteps = 0;
        m_emptying.clear();
        m_edits = 0;
    } else if (sends && !m_handsOver && !isSigningIn() && m_repeat == Repeat::None
               && m_dice.chance(mayOrder ? 0.9 : 0.8)) {
        const QScopedValueRollback handing(m_handsOver, true);
        switchNumbers(1);
    }
    if (hasFocused(target)) {
        typeIn(textFor(target.path));
    }
}

void RandomGuest::touch(const Target &target, QPointF point)
{
    note(QString("tap %1 at %2,%3").arg(target.path).arg(qRound(point.x())).arg(qRound(point.y())));
    const QScopedValueRollback touching(m_touching, true);
    ++m_touches;
    m_journey.touch(point.toPoint());
    if (m_dice.chance(0.05)) {
        note("tap there again at once");
        ++m_touches;
        m_journey.touch(point.toPoint());
    }
}

// What the guest sees as the finger leaves Send is what it confirms, since an answer may change the form while the
// finger is down; a Repeat confirms the order refused.
void RandomGuest::noteConfirmingTap(QPointF point)
{
    // The item that takes the tap: the topmost at that point.
    QQuickItem *hit = m_journey.window()->contentItem();
    while (QQuickItem *child = hit->childAt(hit->mapFromScene(point).x(), hit->mapFromScene(point).y())) {
        hit = child;
    }
    const auto isIn = [hit](const QQuickItem *button) {
        return button && (button == hit || button->isAncestorOf(hit));
    };
    Screens &screens = m_journey.screens();
    const ButtonsMenuFrame &menu = screens.RootButtonsMenu;
    const bool onRepeat = menu.isVisible() && offersOrderAgain(menu.frameData())
        && std::ranges::any_of(m_journey.findAll("RootButtonsMenu/SEND_REQUEST_AGAIN"), isIn);
    if (isIn(m_journey.find("RootOrder/send")) || onRepeat) {
        m_lastConfirmingTap = {.shown = ShownSums::onForm(*m_journey.window()),
                               .time = m_journey.platform.clock.time,
                               .isRepeat = onRepeat,
                               .cost = ShownSums::ofCost(screens.RootOrder.sums()),
                               .touch = m_touches};
    }
}

bool RandomGuest::hasFocused(const Target &target) const
{
    const QQuickItem *focused = m_journey.window() ? m_journey.window()->activeFocusItem() : nullptr;
    return focused && focused->flags().testFlag(QQuickItem::ItemAcceptsInputMethod) && target.item
        && target.item->parentItem() && target.item->parentItem()->isAncestorOf(focused);
}

void RandomGuest::fill(const Target &field, const QString &text)
{
    touch(field, field.point);
    if (hasFocused(field)) {
        typeIn(text);
    }
}

void RandomGuest::swipe(const Target &target)
{
    const bool sideways = target.item->property("contentWidth").toDouble() > target.item->width();
    const double share = m_dice.between(-0.9, 0.6);
    const QPointF by = sideways ? QPointF(share * target.area.width(), 0) : QPointF(0, share * target.area.height());
    note(QString("swipe %1 by %2,%3").arg(target.path).arg(qRound(by.x())).arg(qRound(by.y())));

    constexpr int moves = 4;
    QQuickWindow *window = m_journey.window();
    const QScopedValueRollback touching(m_touching, true);
    QTest::touchEvent(window, m_journey.finger()).press(0, target.point.toPoint());
    for (int move = 1; move <= moves; ++move) {
        QTest::touchEvent(window, m_journey.finger()).move(0, (target.point + by * move / moves).toPoint());
        m_journey.drawNow(); // Moves are delivered with the next frame.
    }
    QTest::touchEvent(window, m_journey.finger()).release(0, (target.point + by).toPoint());
}

void RandomGuest::typeIn(const QString &text, bool mayLeave)
{
    note(QString("type \"%1\"").arg(text));
    if (m_dice.chance(mayLeave ? 0.9 : 1)) {
        QTest::keySequence(m_journey.window(), QKeySequence::SelectAll);
    }
    m_journey.press(Qt::Key_Backspace);
    m_journey.type(text);
    if (mayLeave && m_dice.chance(0.3)) {
        const auto key = m_dice.oneOf<Qt::Key>({Qt::Key_Return, Qt::Key_Return, Qt::Key_Home, Qt::Key_Tab});
        note("press " + QKeySequence(key).toString());
        m_journey.press(key);
    }
}

QString RandomGuest::textFor(const QString &path)
{
    const QString field = path.section('/', -1);
    if (m_dice.chance(0.15)) {
        return m_dice.oneOf<QString>(
            {"", " ", "-1", "+7 (999", "<b>%1</b>", "\"\\[%COUNT%]", "(.*", "مرحبا", QString(80, '9'), "ёЁ й"});
    }
    if (path == u"RootOrder/fields/phone") {
        return m_dice.oneOf(checkoutPhones());
    }
    if (field == u"phone") {
        return m_dice.oneOf<QString>({Account::regularPhone, "9990000021", "9990000022"});
    }
    if (field == u"pin") {
        return m_dice.chance(0.8) ? m_journey.server.auth().lastSmsCode() : "0000";
    }
    if (field == u"input" || field == u"street") {
        return m_dice.oneOf<QString>({"улица", "сво", "Лен", "Новая"});
    }
    return field == u"name" || field == u"comment" ? m_dice.oneOf<QString>({"Анна", "Пётр Ильич", "Без лука"})
                                                   : QString::number(m_dice.below(200));
}

// The regular guest's number with its personal discount, or another without one, whichever the form does not hold.
void RandomGuest::editPhone()
{
    const std::optional<Target> field = reachable("RootOrder/fields/phone");
    if (!field) {
        return;
    }
    const QString regular = '7' + QString(Account::regularPhone);
    const bool isRegular = m_journey.stores().user.phone.endsWith(Account::regularPhone);
    touch(*field, field->point);
    if (hasFocused(*field)) {
        note("edit the phone, and press Send without leaving the field");
        ++m_phonesEditedAtSend;
        typeIn(isRegular ? m_dice.oneOf<QString>({"79990000021", regular.chopped(1) + '1'}) : regular, false);
    }
}

/// What happens to a phone, whatever its owner is doing.
void RandomGuest::meetSurprise()
{
    switch (m_dice.weighted({3, 3, 3, 3, 1})) {
    case 0: {
        const auto params = m_dice.oneOf<QString>({"1", "2", "3", "404", "review_5001"});
        note("push " + params);
        Q_EMIT m_journey.platform.push.notificationReceived({{"params", params}});
        break;
    }
    case 1: {
        const auto size = m_dice.oneOf<QSize>({{360, 640}, {360, 640}, {360, 800}, {320, 480}, {360, 380}, {540, 960}});
        note(QString("resize to %1x%2").arg(size.width()).arg(size.height()));
        m_journey.window()->resize(size);
        break;
    }
    case 2:
        putAside(m_dice.below(24 * 3600));
        break;
    case 3:
        note("let the tokens expire");
        m_journey.server.auth().expireTokens();
        break;
    default:
        note("close the app");
        m_journey.window()->close();
    }
}

void RandomGuest::putAside(int seconds)
{
    QDateTime &time = m_journey.platform.clock.time;
    time = time.addSecs(seconds);
    note("put the app aside until " + time.toString(Qt::ISODate));
    m_journey.app().onDeactivateEvent();
    m_journey.app().onActivateEvent();
}

bool RandomGuest::switchNumbers(double chance)
{
    Main &app = m_journey.app();
    const RequestRegistry &registry = app.services().registry;
    const User &user = app.stores().user;
    // During a sign-in, the number changes on the sign-in screen while its code is on its way.
    const RequestRegistry::Entry *underWay = m_signingInAs.isEmpty() || user.isAuthorized()
        ? registry.findIf(isSwitchMoment)
        : registry.findMethod("SendCodeToPhone");
    if (!underWay) {
        return false;
    }
    const QString method = underWay->request.method;
    // A code is on its way through most of a sign-in, which would hardly ever end.
    if (!m_dice.chance(method == u"SendCodeToPhone" ? chance / 10 : chance)) {
        return false;
    }
    const bool offline = !registry.waiting(RequestRegistry::Waiting::ForInternet).isEmpty();
    const QString number = user.isAuthorized() ? user.clientId : m_signingInAs;
    if (user.isAuthorized() ? !signOut() : !leaveWaitBox()) {
        return false;
    }
    setOutToSignIn(number.isEmpty() ? anyNumber() : otherNumber(number));
    note(QString("switch from %1 to %2 while %3 is on its way%4")
             .arg(number.isEmpty() ? "no sign-in" : number, m_signingInAs, method, offline ? ", offline" : ""));
    ++m_switches[method];
    m_switchesOffline += offline ? 1 : 0;
    return true;
}

bool RandomGuest::signOut()
{
    Screens &screens = m_journey.screens();
    // The side menu keeps its account entries shut on the payment page.
    if (m_journey.app().services().pages.isCurrent(screens.RootPay)) {
        return false;
    }
    if (!leaveWaitBox() || !reachesSideMenu() || !m_journey.stores().user.isAuthorized()) {
        return false;
    }
    // As the side menu's entry does it, without the taps that lead there.
    note("sign out");
    m_journey.app().dispatcher().dispatch("ROOT_SIDE", "QUIT_FROM_CABINET");
    return true;
}

bool RandomGuest::leaveWaitBox()
{
    const BusyFrame &waitBox = m_journey.screens().RootBusy;
    if (!waitBox.isVisible()) {
        return true;
    }
    // Cancel on the wait box would drop anything but a change of the order or a try of a code, which then would not be
    // on its way.
    using Effect = RequestRegistry::Effect;
    const RequestRegistry::Entry *waited = m_journey.app().services().registry.find(waitBox.frameData().mUid);
    if (!waited || (waited->effect != Effect::ChangesOrder && waited->effect != Effect::WinsToken)) {
        return false;
    }
    const std::optional<Target> cancel = reachable("RootBusy/cancel");
    if (cancel) {
        tap(*cancel);
    }
    return cancel.has_value();
}

bool RandomGuest::openSignIn()
{
    if (!reachesSideMenu() || m_journey.app().services().pages.isCurrent(m_journey.screens().RootPay)) {
        return false;
    }
    note("open the sign-in screen");
    m_journey.app().dispatcher().dispatch("ROOT_SIDE", "CABINET");
    return true;
}

bool RandomGuest::reachesSideMenu() const
{
    const auto isUp = [](const QVariant &overlay) { return overlay.value<Frame *>()->isVisible(); };
    return !std::ranges::any_of(m_journey.screens().overlays(), isUp);
}

void RandomGuest::setOutToSignIn(const QString &number)
{
    note("set out to sign in as " + number);
    m_signingInAs = number;
    // Whoever the phone is handed to signs in at once, while what was sent is still on its way.
    m_hurries = m_handsOver;
    m_signInSteps = 0;
    m_asksForCode = true;
    m_retypes = false;
    m_hasSent = false;
    m_pressesAgain = false;
    m_strayCode.clear();
}

// A step at a time, so that answers come and the server goes away in between, and with the code that the demo server
// has sent last, as a person reads it off the phone.
bool RandomGuest::goOnSigningIn()
{
    Main &app = m_journey.app();
    const User &user = app.stores().user;
    if (user.isAuthorized() || ++m_signInSteps > SIGN_IN_STEPS) {
        m_signIns += user.isAuthorized() && m_hasSent ? 1 : 0;
        m_signingInAs.clear();
        return false;
    }
    Screens &screens = app.screens();
    if (!screens.RootAuth.isVisible()) {
        return openSignIn();
    }
    const QList<Target> targets = Target::allIn(*m_journey.window(), m_dice);
    const auto reach = [&targets](const QString &screen, const QString &name) -> const Target * {
        const auto found = std::ranges::find_if(targets, [&](const Target &target) {
            return target.path.startsWith(screen + '/') && target.path.endsWith('/' + name);
        });
        return found != targets.end() ? &*found : nullptr;
    };
    // Types into a field of the sign-in screen; false where it is out of reach.
    const auto fillIn = [this, &reach](const QString &name, const QString &text) {
        const Target *field = reach("RootAuth", name);
        if (field) {
            fill(*field, text);
        }
        return field != nullptr;
    };
    if (screens.RootAlert.isVisible()) {
        const Target *yes = reach("RootAlert", "button1");
        if (screens.RootAlert.message() != u"RootAlert.text.sendSms" || !yes) {
            return false;
        }
        ++m_secondCodes;
        tap(*yes);
        return true;
    }

    AuthFrame &screen = screens.RootAuth;
    // Reopened, or the question whether to send another code was declined.
    m_asksForCode |= screen.step() < AuthFrame::PinStep;
    if (m_retypes || screen.phone()->input() != m_signingInAs) {
        // Typing the number again lets the screen ask for another code at once.
        m_asksForCode = true;
        if (const Target *edit = reach("RootAuth", "edit")) {
            tap(*edit);
            return true;
        }
        if (!fillIn("phone", m_signingInAs)) {
            return false;
        }
        m_retypes = false;
        return true;
    }
    if (!m_strayCode.isEmpty()) {
        // The code of the number as it was, beside the number as it is now; the name field enables the button.
        if (screen.pin()->input() != m_strayCode) {
            return fillIn("pin", m_strayCode);
        }
        const bool presses = screen.canSignIn();
        const Target *field = reach("RootAuth", presses ? "send" : "name");
        if (!field) {
            return false;
        }
        tap(*field);
        if (presses) {
            note("press the sign-in button with the code of the number as it was");
            ++m_strays;
            m_strayCode.clear();
        }
        return true;
    }
    if (m_asksForCode) {
        const Target *getPin = reach("RootAuth", "getPin");
        if (!getPin) {
            m_retypes = true; // The button is off for a moment after each code, unless the number is typed again.
            return false;
        }
        tap(*getPin);
        m_asksForCode = false;
        return true;
    }

    const RequestRegistry &registry = app.services().registry;
    if (registry.findMethod("CreateTokenBySession")) {
        // The guest may stop waiting for the sign-in, and ask a code for another number, while the token is on its way;
        // or press the sign-in button again.
        if (screens.RootBusy.isVisible() && m_dice.chance(0.2) && leaveWaitBox()) {
            const QString number = std::exchange(m_signingInAs, otherNumber(m_signingInAs));
            note(QString("switch from %1 to %2 while CreateTokenBySession is on its way").arg(number, m_signingInAs));
            ++m_switches["CreateTokenBySession"];
            m_retypes = true;
            m_hasSent = false;
            return true;
        }
        if (screens.RootBusy.isVisible() && m_dice.chance(0.6) && leaveWaitBox()) {
            m_pressesAgain = true;
            return true;
        }
        const Target *send = reach("RootAuth", "send");
        if (std::exchange(m_pressesAgain, false) && send && !screens.RootBusy.isVisible()) {
            note("press the sign-in button again while its first press is on its way");
            ++m_signInsPressedAgain;
            tap(*send);
            return true;
        }
        wait();
        return true;
    }
    const bool codeOnItsWay = registry.findMethod("SendCodeToPhone");
    // Another code while the first is on its way or after it has come, and after a refusal.
    if (m_hasSent || m_dice.chance(codeOnItsWay ? 0.03 : 0.01)) {
        note("ask for another code");
        m_retypes = true;
        m_hasSent = false;
        return goOnSigningIn();
    }
    if (codeOnItsWay) {
        wait();
        return true;
    }
    const QString code = m_journey.server.auth().lastSmsCode();
    if (screen.pin()->input() != code) {
        return fillIn("pin", code);
    }
    if (m_dice.chance(0.25)) {
        m_strayCode = code;
        m_signingInAs = otherNumber(m_signingInAs);
        note("edit the number to " + m_signingInAs + " after its code has come");
        return goOnSigningIn();
    }
    const Target *send = reach("RootAuth", "send");
    if (!send) {
        return false;
    }
    tap(*send);
    m_hasSent = true;
    return true;
}

/// A for any other number, and for A one of the others: an account that the venue knows already, or a new one.
QString RandomGuest::otherNumber(const QString &number)
{
    if (number != Account::regularPhone) {
        return Account::regularPhone;
    }
    return m_dice.oneOf<QString>({"9990000021", "9990000022", QString::number(9'990'000'100LL + m_dice.below(900))});
}

QString RandomGuest::anyNumber()
{
    return m_dice.chance(0.5) ? Account::regularPhone : otherNumber(Account::regularPhone);
}

bool RandomGuest::goOnRepeating()
{
    Main &app = m_journey.app();
    const Screens &screens = app.screens();
    const RequestRegistry::Entry *order = app.services().registry.findMethod("CreateOrder");
    const bool refused = screens.RootButtonsMenu.isVisible() && offersOrderAgain(screens.RootButtonsMenu.frameData());
    // The order has gone through, or it is refused before the guest has changed anything.
    if ((!order && !refused) || ++m_repeatSteps > REPEAT_STEPS || (refused && m_repeat != Repeat::Await)) {
        m_repeat = Repeat::None;
        return false;
    }
    switch (m_repeat) {
    case Repeat::Leave:
        if (!leaveWaitBox()) {
            return false;
        }
        m_repeat = Repeat::Back;
        return true;
    case Repeat::Back:
        if (app.services().pages.isCurrent(screens.RootBasket)) {
            m_repeat = Repeat::Edit;
            return editBasket();
        }
        if (!app.services().pages.isCurrent(screens.RootOrder)) {
            m_repeat = Repeat::None;
            return false;
        }
        if (!reachesSideMenu()) {
            return false; // Something covers the form.
        }
        note("press Back to the basket");
        m_journey.back();
        return true;
    case Repeat::Edit:
        if (editBasket()) {
            return true;
        }
        m_repeat = m_sendsAgain ? Repeat::Checkout : Repeat::Await;
        wait();
        return true;
    case Repeat::Checkout:
    case Repeat::SendAgain:
    case Repeat::Confirm:
        return sendAgain();
    case Repeat::Outcome:
        wait();
        return true;
    default:
        if (!refused) {
            wait();
            return true;
        }
        for (const Target &target : Target::allIn(*m_journey.window(), m_dice)) {
            if (target.path.startsWith("RootButtonsMenu/") && target.path.endsWith("/SEND_REQUEST_AGAIN")) {
                const QList<BasketLineObject> lines = m_journey.stores().basket.dataAsArray();
                ++m_repeats;
                m_repeatsAfterEmptying += std::ranges::count(lines, 0, &BasketLineObject::amount) > 0 ? 1 : 0;
                m_repeat = Repeat::None;
                tap(target);
                return true;
            }
        }
        return false;
    }
}

// Mostly one tap on plus or minus; sometimes minus on one line until it is at 0.
bool RandomGuest::editBasket()
{
    QList<Target> buttons;
    for (const Target &target : Target::allIn(*m_journey.window(), m_dice)) {
        const bool ofLine = target.path.startsWith("RootBasket/lines/line:");
        if (ofLine && (target.path.endsWith("/plus") || target.path.endsWith("/minus"))) {
            buttons.append(target);
        }
    }
    if (!m_emptying.isEmpty()) {
        // At 0 the line shows only its button to put it back.
        const auto minus = std::ranges::find(buttons, m_emptying, &Target::path);
        if (minus == buttons.end()) {
            return false;
        }
        tap(*minus);
        return true;
    }
    if (buttons.isEmpty() || (m_edits > 0 && m_dice.chance(0.6))) {
        return false;
    }
    ++m_edits;
    const Target &button = m_dice.oneOf(buttons);
    // While another line keeps the basket from being empty, which would leave nothing to send.
    const bool others =
        std::ranges::count_if(buttons, [](const Target &each) { return each.path.endsWith("/minus"); }) > 1;
    if (button.path.endsWith("/minus") && others && m_dice.chance(0.5)) {
        note("take a line of the basket to 0");
        m_emptying = button.path;
    }
    tap(button);
    return true;
}

bool RandomGuest::sendAgain()
{
    const Screens &screens = m_journey.screens();
    if (m_repeat == Repeat::Checkout) {
        if (m_journey.app().services().pages.isCurrent(screens.RootOrder)) {
            m_repeat = Repeat::SendAgain;
            return sendAgain();
        }
        const std::optional<Target> checkout = reachable("RootBasket/checkout");
        if (!checkout) {
            return false;
        }
        m_repeat = Repeat::SendAgain;
        tap(*checkout);
        return true;
    }
    // Yes to the form's questions: the card notice, the closing time, a shortfall to pay for.
    for (const Target &target : Target::allIn(*m_journey.window(), m_dice)) {
        if (target.path == u"RootAlert/button1" || target.path.endsWith("/SEND_AN_ORDER")) {
            tap(target);
            return true;
        }
    }
    const std::optional<Target> send = reachable("RootOrder/send");
    if (m_repeat == Repeat::Confirm || !send || screens.RootAlert.isVisible() || screens.RootButtonsMenu.isVisible()) {
        m_repeat = Repeat::Outcome;
        return false;
    }
    note("send again while the first order is out");
    ++m_sendsWhileOut;
    m_repeat = Repeat::Confirm;
    tap(*send);
    return true;
}

std::optional<Target> RandomGuest::reachable(const QString &path)
{
    for (const Target &target : Target::allIn(*m_journey.window(), m_dice)) {
        if (target.path == path) {
            return target;
        }
    }
    return std::nullopt;
}

void RandomGuest::giveUpWaiting()
{
    const std::optional<Target> cancel = reachable("RootBusy/cancel");
    cancel ? tap(*cancel) : wait();
}

void RandomGuest::wait()
{
    note("wait");
    QEventLoop loop;
    QTimer::singleShot(8, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

void RandomGuest::note(const QString &what)
{
    m_trail.note(QString("%1: %2").arg(m_steps).arg(what));
}
