#pragma once

#include "server/api/Call.h"
#include "server/services/Account.h"

#include <map>

class OrderBook;

/// What a signed-in guest keeps on the server: name, favourites, addresses and the order history.
class AccountService
{
public:
    explicit AccountService(OrderBook &orders);

    Methods methods();
    /// The account with these ten digits, made at first use.
    Account &account(const QString &phone) { return m_accounts[phone]; }

private:
    Answer accountData(const Call &call);
    Answer setName(const Call &call);
    Answer favorites(const Call &call);
    Answer updateFavorite(const Call &call);
    Answer addresses(const Call &call);
    Answer saveAddress(const Call &call);
    Answer deleteAddress(const Call &call);
    Answer historyPage(const Call &call);
    Answer pastOrder(const Call &call);

    OrderBook &m_orders;
    std::map<QString, Account> m_accounts;
};
