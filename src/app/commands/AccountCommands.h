#pragma once

#include "app/Area.h"
#include "app/commands/CommandHandler.h"

class Page;
struct AccountAddressObject;
struct FavoriteChangeObject;
struct HistoryOrderObject;

/// The commands about the guest's past orders, saved addresses and favourites, and the review of an order.
class AccountCommands : Area
{
public:
    AccountCommands(const Context &context, CommandHandler &handler);

private:
    void openPage(Page &page, const QString &header);
    void repeatOrder(const HistoryOrderObject &order);
    void changeFavorite(const FavoriteChangeObject &change);
    /// Tells the guest again how the removal of this address that is under way stands, if there is one.
    bool showRemovalUnderWay(const AccountAddressObject &address);
    /// Once the account has gone, nothing of it stays in sight: its pages, their questions, and its promises.
    void closeAccount();
};
