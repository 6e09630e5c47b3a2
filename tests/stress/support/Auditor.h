#pragma once

#include <QMap>
#include <QObject>
#include <QPointer>
#include <QSet>

class Journey;
class RandomGuest;
struct MainEvent;
struct Request;

/// Checks, from outside, what must hold after every step: no order that the guest has not confirmed, none twice, and
/// sums that equal their lines.
class Auditor : public QObject
{
public:
    Auditor(Journey &journey, const RandomGuest &guest);

    /// Fails the test on a breach. It uses up the server's list of requests.
    void check();

    int confirmations() const { return m_confirmations; }
    /// The different requests for an order that have reached the server.
    int ordersReceived() const { return static_cast<int>(m_received.size()); }
    /// How many requests of each name have reached the server.
    const QMap<QString, int> &requests() const { return m_requests; }

private:
    void noteCommand(const MainEvent &command);
    void checkOrder(const Request &request);
    void checkBasket();

    Journey &m_journey;
    const RandomGuest &m_guest;
    QPointer<QObject> m_watchedApp;
    int m_confirmations = 0;
    // Ids of CreateOrder requests.
    QSet<QString> m_confirmed;
    QSet<QString> m_received;
    QSet<QString> m_accepted;
    QMap<QString, int> m_requests;
};
