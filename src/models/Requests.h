#pragma once

#include <QJsonObject>
#include <QString>

/// What a request was made under. It never goes to the server: the answer is compared with what stands when it
/// comes, and acts only if that has not ended.
struct RequestOrigin {
    /// The sign-in under which it was made, by its serial; 0 when it goes unsigned.
    quint64 signIn = 0;
    /// Whether it is that sign-in's own, one of its account or of signing in: only while the sign-in stands does its
    /// answer count, and it is signed by that sign-in however long it waits.
    bool ofSignIn = false;
    /// The order whose payment it is about, by its serial; 0 when it is about none.
    quint64 order = 0;
    /// Whether it follows the order that the guest holds or has just let go. It is then made under the sign-in that
    /// sent that order, whichever stands now: signed by it while it stands, and by no other.
    bool followsOrder = false;
};

/// One request to the venue API.
struct RequestObject {
    QString service;
    QString method;
    QJsonObject data;
    RequestOrigin origin;

    QJsonObject toJson() const { return {{"service", service}, {"method", method}, {"data", data}}; }
};

/// One answer of the venue API.
struct AnswerObject {
    QString resultCode;
    QJsonObject data;
};

/// The app's own note on a pending request.
struct RespondObject {
    enum class Waiting { No, ForInternet, ForRefresh, ForGetData, ForPushToken };

    QString mUid;
    QString frame; ///< The screen on whose behalf the request is made, where there is one.
    Waiting comment = Waiting::No;
    qint32 timestamp = 0;
};
