#pragma once

#include <QObject>
#include <QTimer>

class ApiClient;

/// What the probes have found out about the connection.
/// Not every platform tells of network changes, so a connection that is down is probed until it is back.
class Connectivity : public QObject
{
    Q_OBJECT

public:
    enum class Status { Unchecked, Up, Down };

    explicit Connectivity(ApiClient &apiClient);

    Status status() const { return m_status; }
    void checkInternetStatus();
    void takeReport(bool up);

Q_SIGNALS:
    /// For every probe, except a repeated one that finds the connection still down.
    void reported(Connectivity::Status before);

private:
    ApiClient &m_apiClient;
    Status m_status = Status::Unchecked;
    QTimer m_repeat;
    bool m_repeating = false;
};
