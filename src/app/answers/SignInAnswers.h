#pragma once

#include "app/answers/AnswerHandler.h"

/// The answers of signing in and out, and the refreshing of a token that has expired.
class SignInAnswers : Area
{
public:
    SignInAnswers(const Context &context, AnswerHandler &handler);

private:
    void accountRead(const QJsonObject &payload);
    void codeSent(const QJsonObject &payload);
    void tokenCreated(const QJsonObject &payload);
    void refuse(const QString &toast);

    void tokenExpired(const ApiClientEvent &event);
    void tokenRefreshed(const QJsonObject &payload);
    void refreshRefused();
    void dropWaitingRequests();

    const AnswerHandler &m_handler;
};
