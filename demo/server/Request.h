#pragma once

#include <QJsonObject>
#include <QString>
#include <QUrl>

/// A request as the demo server received it.
struct Request {
    // The names of what is not an API call.
    static constexpr auto probe = "probe";
    static constexpr auto venuePackage = "venuePackage";
    static constexpr auto themePackage = "themePackage";
    static constexpr auto picture = "picture";
    /// The payment form, the addresses behind its two buttons, and the bank's information pages.
    static constexpr auto bankPage = "bankPage";
    /// The success and failure addresses at which a payment ends.
    static constexpr auto bankResult = "bankResult";

    /// The API method, or one of the names above.
    QString name;
    /// Path and query.
    QUrl url;

    bool isApiCall = false;
    QString service;
    QJsonObject data;
    /// Empty when a fault kept the call from being answered with a code.
    QString resultCode;
    /// The ten digits of the account for which the call took effect; empty for a guest who was not signed in, and for
    /// a call that took no effect.
    QString account;
};
