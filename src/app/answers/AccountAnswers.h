#pragma once

#include "app/answers/AnswerHandler.h"
#include "views/account/AccountList.h"

/// The answers about the guest's favourites, saved addresses and past orders.
class AccountAnswers : Area
{
public:
    AccountAnswers(const Context &context, AnswerHandler &handler);

private:
    void favoritesRead(const QJsonObject &payload);
    void markFavorite(const RequestObject &request, bool accepted);
    void addressesRead(const QJsonObject &payload);
    void addressDeleted(const RequestObject &request);
    /// A saving or a removal that was refused or went unanswered. One that reached the server may have been made.
    void addressNotChanged(const ApiClientEvent &event, const QString &toast);
    /// The server may hold other addresses than the list here, which is fetched again.
    void addressesInDoubt();
    void ordersRead(const ApiClientEvent &event);
    void ordersNotRead(const ApiClientEvent &event, AccountList::State why);
    void orderRead(const QJsonObject &payload);
};
