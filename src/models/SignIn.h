#pragma once

#include <QString>

/// One sign-in: the number, what signs its requests and renews its token, and the account's name. Its serial tells it
/// apart from every other sign-in of this run, so that a request can tell whether the sign-in under which it was made
/// still stands.
struct SignIn {
    quint64 serial = 0; ///< 0 for none.
    QString clientId;
    QString session;
    QString pin;
    QString token;
    QString refreshToken; ///< The other half of the token's pair, which the server renews it with.
    QString name; ///< As kept for the number, or as typed for a new sign-in; empty for none.
};
