#pragma once

#include <QJsonObject>
#include <QString>

/// One request to the venue API.
struct RequestObject {
    QString service;
    QString method;
    QJsonObject data;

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
