#include "stress/support/Mischief.h"

#include "stress/support/Trail.h"
#include "support/ui/Journey.h"

Mischief::Mischief(Journey &journey, const Dice &dice, Trail &trail)
    : m_journey(journey)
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
    if (m_dice.chance(0.05) && server.faults().heldCount() > 0) {
        m_trail.note("server: sends the answers that it has held");
        server.faults().release();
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

Fault Mischief::faultFor(const Request &request)
{
    // The worst moment for the connection to go: the order is placed, and the app cannot know.
    if (request.name == u"CreateOrder" && m_dice.chance(0.25)) {
        m_cutsOffOrder = true;
        ++m_faults;
        m_trail.note("server: places the order without an answer");
        return Fault::hold();
    }
    // An answer that comes after the guest has moved on: signed out, asked for another code, left the payment. The
    // state that the payment page asks for after the bank's page has no wait box, so the guest may leave meanwhile.
    static const QHash<QString, double> outlived{
        {"CreateOrder", 0.3},    {"SendCodeToPhone", 0.3}, {"DeleteToken", 0.5},     {"GetAccountData", 0.3},
        {"GetPaymentInfo", 0.1}, {"GetPaymentForm", 0.3},  {"ChangePaySystem", 0.3},
    };
    const bool fromPayment = request.name == u"GetPaymentInfo" && m_journey.screens().RootPay.isVisible();
    if (m_dice.chance(fromPayment ? 0.6 : outlived.value(request.name))) {
        ++m_faults;
        m_trail.note("server: holds back, for a while, the answer to " + request.name);
        return Fault::hold();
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
