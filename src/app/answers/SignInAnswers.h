#pragma once

#include "app/answers/AnswerHandler.h"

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
    /// The server has heard the farewell, so it need not wait for the next start.
    void farewellAnswered(const ApiClientEvent &event);
    /// Tells the guest of a refusal that the new sign-in under way has met.
    void tellRefusal(const ApiClientEvent &event, const QString &toast);

    void tokenExpired(const ApiClientEvent &event);
    void tokenRefreshed(const QJsonObject &payload);
    void refreshRefused();
    void dropWaitingRequests();

    const AnswerHandler &m_handler;
};
