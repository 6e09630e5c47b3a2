/*
 * Signs guests in with an SMS code, renews and ends their tokens, and tells who signed a call.
 * sendCode() opens a session, createToken() turns it into a token once the signature proves the
 * code, refreshToken() swaps that token for another of the same session, and deleteToken() ends
 * the session with all its tokens. The code is worked out from the session, and the token carries
 * its own facts, so checking a signature needs no stored record of either.
 */
#include "server/services/AuthService.h"

#include "server/services/Account.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QRegularExpression>
#include <QUuid>

#include <optional>

namespace {

constexpr qint64 tokenLifeSeconds = 15LL * 60;
constexpr auto countryPrefix = "+7";

struct Token {
    QString phone;
    QString session;
    qint64 endOfLife = 0;
};

QString sha256(const QString &text)
{
    return QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha256).toHex();
}

QString randomId()
{
    // Id128 gives 32 hexadecimal digits without braces or hyphens, and above all without the dot
    // that separates a token's parts.
    return QUuid::createUuid().toString(QUuid::Id128);
}

QString smsCodeOf(const QString &session)
{
    constexpr int hexadecimal = 16;
    // Six hexadecimal digits are at most 16777215 and fit an int; the sum then lies between 1000
    // and 9999, so the code has four digits. A hash that starts with 00ffff gives 65535, and 65535
    // % 9000 = 2535 makes the code 3535.
    return QString::number(1000 + sha256(session).left(6).toInt(nullptr, hexadecimal) % 9000);
}

QString refreshTokenOf(const QString &token)
{
    return sha256("refresh" + token);
}

bool isSignedBy(const Call &call, const QString &phone, const QString &session)
{
    // The app must join the same parts in the same order. The code enters only as a hash, made
    // anew from the session, and the token is whatever the call carries.
    const QString signedText = call.service + call.method + QString::number(call.data["time"].toInteger())
        + call.text("token") + sha256(countryPrefix + phone) + session + sha256(smsCodeOf(session));
    return call.text("signature") == sha256(signedText);
}

/// The call's token, provided that its owner signed the call and has not signed out.
std::optional<Token> provenToken(const Call &call, const QSet<QString> &endedSessions)
{
    const QStringList fields = call.text("token").split('.');
    // value() gives an empty string for a missing part, so a token without a session is turned
    // away below. The end of life is left to signerOf(), because an expired token may still be
    // renewed or signed out.
    const Token token{.phone = fields.value(0), .session = fields.value(1), .endOfLife = fields.value(2).toLongLong()};
    if (token.session.isEmpty() || endedSessions.contains(token.session)
        || !isSignedBy(call, token.phone, token.session)) {
        return std::nullopt;
    }
    return token;
}

QJsonObject tokensOf(const Credentials &credentials)
{
    return {{"token", credentials.token}, {"refreshToken", credentials.refreshToken}};
}

} // namespace

bool AuthService::signsFor(const QString &token, const QString &phone, const QString &session, const QString &code)
{
    return token.section('.', 0, 0) == phone && token.section('.', 1, 1) == session && smsCodeOf(session) == code;
}

AuthService::AuthService(Reporter reporter)
    : m_report(std::move(reporter))
    , m_knownPhones{Account::regularPhone}
{
}

Methods AuthService::methods()
{
    return {{"SendCodeToPhone", std::bind_front(&AuthService::sendCode, this)},
            {"CreateTokenBySession", std::bind_front(&AuthService::createToken, this)},
            {"RefreshToken", std::bind_front(&AuthService::refreshToken, this)},
            {"DeleteToken", std::bind_front(&AuthService::deleteToken, this)}};
}

AuthService::Signer AuthService::signerOf(const Call &call) const
{
    const std::optional<Token> token = provenToken(call, m_endedSessions);
    if (!token) {
        return {};
    }
    // A token ends at the very second it names: issued at 1000, it is expired at 1900. Renewal and
    // expireTokens() expire it earlier.
    const bool isExpired =
        token->endOfLife <= QDateTime::currentSecsSinceEpoch() || m_expiredTokens.contains(call.text("token"));
    return {.standing = isExpired ? Standing::Expired : Standing::Valid, .phone = token->phone};
}

QString AuthService::accountOf(const QString &token) const
{
    // Knows only tokens issued since this object was made, although signerOf() also accepts older
    // ones.
    return m_issuedTokens.contains(token) ? token.section('.', 0, 0) : QString();
}

QString AuthService::sessionOf(const QString &token) const
{
    return m_issuedTokens.contains(token) ? token.section('.', 1, 1) : QString();
}

QStringList AuthService::liveTokens() const
{
    QStringList tokens(m_liveTokens.cbegin(), m_liveTokens.cend());
    tokens.sort();
    return tokens;
}

bool AuthService::hasEnded(const QString &token) const
{
    return m_endedSessions.contains(token.section('.', 1, 1));
}

Credentials AuthService::signIn(const QString &phone)
{
    return issue(phone, randomId());
}

// The signature cannot be checked here: the app makes it from whatever it still holds of an earlier sign-in.
Answer AuthService::sendCode(const Call &call)
{
    static const QRegularExpression fullNumber(R"(^\+7(\d{10})$)");
    const QString phone = fullNumber.match(call.text("phone")).captured(1);
    if (phone.isEmpty()) {
        return Answer::error("cas201");
    }
    const QString session = randomId();
    m_openSessions.insert(session, phone);
    m_lastSmsPhone = phone;
    m_lastSmsSession = session;
    m_lastSmsCode = smsCodeOf(session);
    m_report(QString("SMS code for %1: %2").arg(countryPrefix + phone, m_lastSmsCode));
    return Answer::success("cas200", {{"session", session}});
}

// The code never travels: the signature shows whether the guest typed the right one.
Answer AuthService::createToken(const Call &call)
{
    const QString session = call.text("session");
    const QString phone = m_openSessions.value(session);
    if (phone.isEmpty()) {
        return Answer::error("cas301");
    }
    // A wrong code leaves the session open, so the guest can try again.
    if (!isSignedBy(call, phone, session)) {
        return Answer::error("cas302");
    }
    // Must come before issue(), which adds the phone to the known ones and would leave nobody new.
    const bool isNewUser = !m_knownPhones.contains(phone);
    m_usedSessions.insert(session);
    QJsonObject data = tokensOf(issue(phone, session));
    data.insert("isNewUser", isNewUser);
    return Answer::success("cas300", data);
}

Answer AuthService::refreshToken(const Call &call)
{
    const std::optional<Token> token = provenToken(call, m_endedSessions);
    if (!token) {
        return Answer::error("cas401");
    }
    if (m_refusesRefresh || call.text("refreshToken") != refreshTokenOf(call.text("token"))) {
        return Answer::error("cas402");
    }
    // The old token is retired only once both checks have passed; a refusal leaves the pair as it
    // was.
    m_expiredTokens.insert(call.text("token"));
    m_liveTokens.remove(call.text("token"));
    return Answer::success("cas400", tokensOf(issue(token->phone, token->session)));
}

// A sign-out ends the sign-in's session, renewals and all. Signed with an expired token it is taken, unless the server
// is told to answer "s152", as the guide's server does; the app then renews the pair to end the new one.
Answer AuthService::deleteToken(const Call &call)
{
    const std::optional<Token> token = provenToken(call, m_endedSessions);
    if (!token) {
        return Answer::error("cas501");
    }
    if (m_expiresFarewells && signerOf(call).standing == Standing::Expired) {
        return Answer::error("s152");
    }
    m_openSessions.remove(token->session);
    // Expired and renewed tokens of this session are refused from here on too, since provenToken()
    // looks up the session and not the token.
    m_endedSessions.insert(token->session);
    m_liveTokens.removeIf([&token](const QString &live) { return live.section('.', 1, 1) == token->session; });
    return Answer::success("cas500");
}

Credentials AuthService::issue(const QString &phone, const QString &session)
{
    const QString endOfLife = QString::number(QDateTime::currentSecsSinceEpoch() + tokenLifeSeconds);
    // The random part keeps apart two tokens that are issued for one session within the same
    // second.
    const QString token = QStringList{phone, session, endOfLife, randomId()}.join('.');
    m_issuedTokens.insert(token);
    m_liveTokens.insert(token);
    m_knownPhones.insert(phone);
    return {.session = session, .code = smsCodeOf(session), .token = token, .refreshToken = refreshTokenOf(token)};
}
