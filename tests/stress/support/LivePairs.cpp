/*
 * Keeps a ledger of the tokens that the server issues and sets it against what the app still
 * holds. noteIssued() ties each new token to the request that won it, while noteAnswer() and
 * noteRequests() sort those requests into answered, refused and dropped. From these sets hasHad()
 * decides whether the app answers for a token, and check() and checkEnd() fail the test on a live
 * one that it has let go. An answer has to be noted before the registry is next compared, or its
 * request would count as dropped.
 */
#include "stress/support/LivePairs.h"

#include "support/ui/Journey.h"

namespace {

bool winsToken(const QString &method)
{
    return method == u"CreateTokenBySession" || method == u"RefreshToken";
}

} // namespace

LivePairs::LivePairs(Journey &journey)
    : m_journey(journey)
{
    connect(&journey.server, &DemoServer::requestReceived, this, &LivePairs::noteIssued);
}

// The server has answered by now, and the pair that it issued is among the live ones.
void LivePairs::noteIssued(const QString &request)
{
    if (!winsToken(request)) {
        return;
    }
    const QStringList live = m_journey.server.auth().liveTokens();
    const QString mUid = m_journey.server.requests().last().data["mUid"].toString();
    // The new token is found by difference: with A live before and A and B now, only B is put down
    // to this request.
    for (const QString &token : live) {
        if (!m_live.contains(token)) {
            m_issuedBy.insert(token, mUid);
        }
    }
    m_live = QSet<QString>(live.begin(), live.end());
}

void LivePairs::noteAnswer(const ApiClientEvent &event)
{
    const QString &method = event.request.method;
    const QString &code = event.data.resultCode;
    // Answers of every method and code are noted, since a refused request has not been dropped
    // either.
    m_answered.insert(event.mUid);
    if ((method == u"CreateTokenBySession" && code == u"cas300") || (method == u"RefreshToken" && code == u"cas400")) {
        if (const QString token = event.data.data["token"].toString(); !token.isEmpty()) {
            m_had.insert(token);
        }
    }
    static const QStringList refusals{"cas401", "cas402", "cas403", "s152"};
    if (method == u"RefreshToken" && refusals.contains(code)) {
        // This is the old token that the request sent for renewal, not one from the answer.
        m_refused.insert(event.request.data["token"].toString());
    }
}

void LivePairs::noteRequests(const RequestRegistry &registry)
{
    QSet<QString> asking;
    // The predicate is false for every entry, so that the search walks the whole registry.
    registry.findIf([&asking](const RequestRegistry::Entry &entry) {
        if (winsToken(entry.request.method)) {
            asking.insert(entry.respond.mUid);
        }
        return false;
    });
    for (const QString &mUid : std::as_const(m_asking)) {
        if (!asking.contains(mUid) && !m_answered.contains(mUid)) {
            m_dropped.insert(mUid);
        }
    }
    m_asking = asking;
}

QSet<QString> LivePairs::held() const
{
    const User &user = m_journey.stores().user;
    QSet<QString> tokens{user.authToken};
    for (const SignIn &farewell : user.farewells) {
        tokens.insert(farewell.token);
    }
    m_journey.app().services().registry.findIf([&tokens](const RequestRegistry::Entry &entry) {
        if (entry.request.method == u"DeleteToken" || entry.request.method == u"RefreshToken") {
            tokens.insert(entry.signIn.token);
            tokens.insert(entry.request.data["token"].toString());
        }
        return false;
    });
    tokens.remove({});
    return tokens;
}

bool LivePairs::hasHad(const QString &token) const
{
    // A refusal outweighs the rest, even for a token that was held before.
    return !m_refused.contains(token) && (m_had.contains(token) || m_dropped.contains(m_issuedBy.value(token)));
}

void LivePairs::check()
{
    const QSet<QString> holds = held();
    // Whatever is held now counts as had from here on, so a later check notices its loss.
    m_had += holds;
    for (const QString &live : m_journey.server.auth().liveTokens()) {
        QVERIFY2(!hasHad(live) || holds.contains(live),
                 qUtf8Printable(QString("The app has let go of the token \"%1\", which the server still holds live%2")
                                    .arg(live, m_had.contains(live) ? "" : ", and whose answer it dropped")));
    }
}

void LivePairs::checkEnd()
{
    // The check goes first, as it adds the tokens held now to those had.
    check();
    const QString standing = m_journey.stores().user.authToken;
    for (const QString &live : m_journey.server.auth().liveTokens()) {
        QVERIFY2(!hasHad(live) || live == standing,
                 qUtf8Printable(QString("At the end the server still holds live the token \"%1\", which the app has "
                                        "had, beside the sign-in's \"%2\"")
                                    .arg(live, standing)));
    }
}

int LivePairs::dropped() const
{
    // Counts issued tokens, so a dropped request that won none adds nothing.
    return int(std::ranges::count_if(m_issuedBy, [this](const QString &mUid) { return m_dropped.contains(mUid); }));
}

int LivePairs::untold() const
{
    const QStringList live = m_journey.server.auth().liveTokens();
    // Live tokens whose renewal was refused count here too.
    return int(std::ranges::count_if(live, [this](const QString &token) { return !hasHad(token); }));
}
