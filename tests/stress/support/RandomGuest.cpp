#include "stress/support/RandomGuest.h"

#include "server/services/Account.h"
#include "stress/support/Trail.h"
#include "support/ui/Journey.h"

#include <QScopedValueRollback>

namespace {

constexpr int ERRAND_STEPS = 80;
constexpr double ERRAND_APPEAL = 100;

/// Each errand is the families of the targets that lead on.
QStringList errands()
{
    const QString onwards = "RootAlert/button1|RootPopup/.*row$|RootIndicator/repeat|RootNotify/close|";
    const QString order = onwards
        + "RootPlace/.*(tab:0|section)$|RootItems/.*(section|add)$|RootHeader/basket|(Split|Modifiers|Picker)/ok|"
          "option$|checkout|toMenu|RootOrder/send|RootSearch/.*row$|RootButtonsMenu/SEND_|RootPay/";
    return {
        order + "|pay:1|delivery:2|myAddresses",
        order + "|pay:2|delivery:1|city|street|fields .swipe|PAY_BY_MONEY",
        onwards
            + "RootHeader/options|RootSide/(CABINET|SHOW_MY_)|RootAuth/.*(phone|getPin|pin|send)$|"
              "RootMyOrders/.*(order|load)$|RootMyOrder/repeat|RootMyAddresses/.*remove",
        onwards + "RootItems/.*(section|dish|add|recommendation)$|star|quantity|RootHeader/back",
        onwards + "RootHeader/back|RootPlace/",
        "^$",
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

RandomGuest::RandomGuest(Journey &journey, const Dice &dice, Trail &trail)
    : m_journey(journey)
    , m_dice(dice)
    , m_trail(trail)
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
        m_errand.setPattern(m_dice.oneOf(errands()));
        m_triesOnErrand.clear();
    }
    if (m_journey.window() && m_journey.window()->isVisible()) {
        act();
    } else {
        note("launch");
        ++m_launches;
        m_journey.launch();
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
    if (screens.RootBusy.isVisible() && m_dice.chance(0.05)) {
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
    if (m_dice.chance(0.15) && signOutMidOrder()) {
        return;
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
        wait();
        const QPointF button = m_dice.oneOf<QPointF>({BankSite::payButton, BankSite::declineButton});
        point = target.area.topLeft() + QPointF(button.x() * target.area.width(), button.y() * target.area.height());
    }
    const bool mayOrder = target.path.contains("send", Qt::CaseInsensitive) && m_journey.stores().user.isAuthorized();
    if (mayOrder && m_dice.chance(0.2)) {
        note("the sign-in runs out");
        m_journey.server.auth().expireTokens();
    }
    note(QString("tap %1 at %2,%3").arg(target.path).arg(qRound(point.x())).arg(qRound(point.y())));
    {
        const QScopedValueRollback touching(m_touching, true);
        m_journey.touch(point.toPoint());
        if (m_dice.chance(0.05)) {
            note("tap there again at once");
            m_journey.touch(point.toPoint());
        }
    }
    // Before the order's answer has come.
    if (mayOrder && m_dice.chance(0.3)) {
        signOutMidOrder();
    }
    const QQuickItem *focused = m_journey.window()->activeFocusItem();
    if (focused && focused->flags().testFlag(QQuickItem::ItemAcceptsInputMethod) && target.item
        && target.item->parentItem() && target.item->parentItem()->isAncestorOf(focused)) {
        typeInto(target.path);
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

void RandomGuest::typeInto(const QString &path)
{
    const QString text = textFor(path);
    note(QString("type \"%1\"").arg(text));
    if (m_dice.chance(0.9)) {
        QTest::keySequence(m_journey.window(), QKeySequence::SelectAll);
    }
    m_journey.press(Qt::Key_Backspace);
    m_journey.type(text);
    if (m_dice.chance(0.3)) {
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
    case 2: {
        QDateTime &time = m_journey.platform.clock.time;
        time = time.addSecs(m_dice.below(24 * 3600));
        note("put the app aside until " + time.toString(Qt::ISODate));
        m_journey.app().onDeactivateEvent();
        m_journey.app().onActivateEvent();
        break;
    }
    case 3:
        note("let the tokens expire");
        m_journey.server.auth().expireTokens();
        break;
    default:
        note("close the app");
        m_journey.window()->close();
    }
}

bool RandomGuest::signOutMidOrder()
{
    Main &app = m_journey.app();
    if (!app.stores().user.isAuthorized() || !app.services().registry.findMethod("CreateOrder")) {
        return false;
    }
    // As the side menu's entry does it, without the three taps that lead there.
    note("sign out while the order is on its way");
    ++m_signOutsMidOrder;
    app.dispatcher().dispatch("ROOT_SIDE", "QUIT_FROM_CABINET");
    return true;
}

void RandomGuest::giveUpWaiting()
{
    const QList<Target> targets = Target::allIn(*m_journey.window(), m_dice);
    const auto cancel = std::ranges::find(targets, QString("RootBusy/cancel"), &Target::path);
    cancel != targets.end() ? tap(*cancel) : wait();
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
