#pragma once

#include "events/ApiClientEvent.h"

#include <QObject>

class QNetworkAccessManager;

/// Talks JSON over HTTP to the venue's server, and probes the connection.
/// Every request that is not cancelled ends in exactly one event, never before `apiRequest` has returned.
class ApiClient : public QObject
{
    Q_OBJECT

public:
    ApiClient(QNetworkAccessManager &network, const QString &url, const QString &probeUrl);

    void setUrl(const QString &url);
    void apiRequest(const RequestObject &request);
    void cancelRequest(const QString &mUid);

    /// Runs one probe in place of any that is still running.
    void checkInternetStatus();
    void stopMonitoring();
    bool internetConnectionAvailable() const;

Q_SIGNALS:
    void apiEvent(const ApiClientEvent &event);
};
