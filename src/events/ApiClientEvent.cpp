/*
 * Renders an event as one line of text, with the fields that matter for its type; a connection
 * probe gives its type alone.
 */
#include "events/ApiClientEvent.h"

#include <QJsonDocument>

QString ApiClientEvent::toString() const
{
    const QString raw = QString::fromUtf8(rawData);
    switch (type) {
    case API_REQUEST_SUCCESS:
    case API_REQUEST_ERROR: {
        const QJsonDocument answer(QJsonObject{{"resultCode", data.resultCode}, {"data", data.data}});
        // One arg() call fills the places in a single pass, so a "%2" inside the raw answer is not
        // replaced.
        return QString("[ApiClientEvent type=%1 rawData=%2 data=%3]")
            .arg(type == API_REQUEST_SUCCESS ? "apiRequestSuccess" : "apiRequestError", raw,
                 answer.toJson(QJsonDocument::Compact));
    }
    case API_REQUEST_FAIL:
        return QString("[ApiClientEvent type=apiRequestFail rawData=%1 errorText=%2 errorID=%3]")
            .arg(raw, errorText, errorID);
    case API_INTERNET_CONNECTION_STATUS:
        break;
    }
    return "[ApiClientEvent type=apiInternetConnectionStatus]";
}
