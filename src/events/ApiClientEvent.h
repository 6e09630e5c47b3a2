#pragma once

#include "models/Requests.h"

/// The outcome of one request or of one connection probe.
struct ApiClientEvent {
    enum Type { API_REQUEST_SUCCESS, API_REQUEST_ERROR, API_REQUEST_FAIL, API_INTERNET_CONNECTION_STATUS };

    Type type = API_REQUEST_FAIL;
    AnswerObject data;
    QString mUid;
    RequestObject request; ///< As it was sent.
    QByteArray rawData;
    QString errorText;
    QString errorID; ///< "format_error", "undefined_error" or "fault_error"; only with API_REQUEST_FAIL.
    bool wasSent = false; ///< Whether the request left the device, so that it may have taken effect.
    bool status = false; ///< Whether the probe reached the web.

    QString toString() const;
};
