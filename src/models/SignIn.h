#pragma once

#include <QString>

/// One sign-in: the number and what signs its requests. Its serial tells it apart from every other sign-in of this
/// run, so that a request can tell whether the sign-in under which it was made still stands.
struct SignIn {
    quint64 serial = 0; ///< 0 for none.
    QString clientId;
    QString session;
    QString pin;
    QString token;
};
