#pragma once

#include "server/api/Call.h"

#include <QSet>

/// What an app holds once its guest has signed in.
struct Credentials {
    QString session;
    QString code;
    QString token;
    QString refreshToken;
};

/// Sign-in by SMS code, tokens, and the check of signatures.
/// A token spells out its phone, session and end of life, so that a guest stays signed in when the demo server is
/// restarted. That suits a demo only: anybody can forge one.
class AuthService
{
public:
    enum class Standing { Unknown, Expired, Valid };
    struct Signer {
        Standing standing = Standing::Unknown;
        QString phone;
    };

    explicit AuthService(Reporter reporter);

    Methods methods();
    Signer signerOf(const Call &call) const;

    QString lastSmsCode() const { return m_lastSmsCode; }
    /// The number and the session that the last code was sent for.
    QString lastSmsPhone() const { return m_lastSmsPhone; }
    QString lastSmsSession() const { return m_lastSmsSession; }
    /// The number that this session's code was sent to, while the session is open.
    QString phoneOf(const QString &session) const { return m_openSessions.value(session); }
    /// Whether a code was sent for this session, and the guest has not signed out of it since.
    bool isSessionOpen(const QString &session) const { return m_openSessions.contains(session); }
    /// Whether the code of this session has already won a token.
    bool isSessionUsed(const QString &session) const { return m_usedSessions.contains(session); }
    /// Whether a request signed with this number, session and code would be taken for this token's owner.
    static bool signsFor(const QString &token, const QString &phone, const QString &session, const QString &code);
    /// The ten digits of the account for which this token was issued; empty for a token that never was.
    QString accountOf(const QString &token) const;
    /// The session of the sign-in to which this token belongs, which its renewals keep; empty for a token that never
    /// was.
    QString sessionOf(const QString &token) const;
    /// Whether the guest has signed out of the sign-in to which this token belongs.
    bool hasEnded(const QString &token) const;
    /// Signs the account with these ten digits in, without any request.
    Credentials signIn(const QString &phone);
    /// Every token given out so far meets "s152" from now on.
    void expireTokens() { m_expiredTokens += m_issuedTokens; }
    void setRefusesRefresh(bool refuses) { m_refusesRefresh = refuses; }
    /// Whether a sign-out signed with an expired token meets "s152", as it does on a server that checks every token
    /// alike; by default it is taken.
    void setExpiresFarewells(bool expires) { m_expiresFarewells = expires; }
    /// The tokens of the pairs that are still live: issued, neither renewed since nor signed out of.
    QStringList liveTokens() const;

private:
    Answer sendCode(const Call &call);
    Answer createToken(const Call &call);
    Answer refreshToken(const Call &call);
    Answer deleteToken(const Call &call);
    Credentials issue(const QString &phone, const QString &session);

    Reporter m_report;
    QString m_lastSmsCode;
    QString m_lastSmsPhone;
    QString m_lastSmsSession;
    /// The phone of each session for which a code was sent.
    QHash<QString, QString> m_openSessions;
    QSet<QString> m_endedSessions;
    QSet<QString> m_usedSessions;
    QSet<QString> m_issuedTokens;
    QSet<QString> m_expiredTokens;
    /// Each live pair's token; a renewal replaces it, and signing out of its session ends it.
    QSet<QString> m_liveTokens;
    QSet<QString> m_knownPhones;
    bool m_refusesRefresh = false;
    bool m_expiresFarewells = false;
};
