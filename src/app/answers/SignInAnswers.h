#pragma once

#include "app/answers/AnswerHandler.h"

#include <QSet>

struct SignIn;

/// The answers of signing in and out, and the refreshing of a token that has expired.
class SignInAnswers : Area
{
public:
    SignInAnswers(const Context &context, AnswerHandler &handler);

private:
    void accountRead(const QJsonObject &payload);
    void codeSent(const ApiClientEvent &event);
    void tokenCreated(const ApiClientEvent &event);
    /// A token won by a new sign-in that has ended meanwhile goes to nobody, and is ended by a farewell of its own.
    void tokenOutlived(const ApiClientEvent &event);
    /// A pair that no sign-in takes is kept among the farewells, and ended.
    void letGo(const SignIn &pair);
    /// The server has ended the farewell's pair: only the sign-out's own answers, or a renewal of the pair that it
    /// refuses, forget a farewell.
    void farewellEnded(const ApiClientEvent &event);
    /// The server has let the farewell's token expire: the farewell renews its pair, and ends the new one.
    void farewellExpired(const ApiClientEvent &event);
    /// The renewal of a farewell's pair, or of a sign-in that ended while it was out, whose farewell waits for it:
    /// the farewell ends the new pair in its place.
    void renewalOutlived(const ApiClientEvent &event);
    /// Tells the guest of a refusal that the new sign-in under way has met.
    void tellRefusal(const ApiClientEvent &event, const QString &toast);

    void tokenExpired(const ApiClientEvent &event);
    void tokenRefreshed(const QJsonObject &payload);
    void refreshRefused();
    void dropWaitingRequests();

    const AnswerHandler &m_handler;
    /// The tokens of the pairs that renewals have brought to farewells in this run.
    QSet<QString> m_renewedPairs;
};
