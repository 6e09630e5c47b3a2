#pragma once

#include <QHash>
#include <QObject>
#include <QSet>
#include <QString>

class Journey;
class RequestRegistry;
struct ApiClientEvent;

/// Every pair of tokens that the server has issued to the app is the sign-in's that stands, or one that the app still
/// holds to end: a farewell kept, or a renewal or a farewell under way. The app lets none go before the server has
/// ended it, whatever answers are lost, expired or late.
///
/// The app has had a pair when its answer came, or when the app dropped the request whose answer was to bring it. A
/// pair whose answer was lost on its way, or came to an app that had been killed, is beyond its reach; so is one whose
/// renewal the server refused, which signs the guest out as it stands.
class LivePairs : public QObject
{
public:
    explicit LivePairs(Journey &journey);

    /// After the app has dealt with the answer.
    void noteAnswer(const ApiClientEvent &event);
    /// After every command, answer and step: the token requests that have left the registry without an answer.
    void noteRequests(const RequestRegistry &registry);
    /// For a new launch, whose registry starts empty.
    void forgetRequests() { m_asking.clear(); }
    /// Fails the test on a live pair that the app has had and holds no more.
    void check();
    /// At the end of a run, once every answer has come and the farewells have had their chance: the server holds no
    /// live pair that the app has had, but the sign-in's that stands.
    void checkEnd();

    /// The pairs that the server holds live and that the app has never had.
    int untold() const;
    /// The token requests that the app dropped while the server had taken them.
    int dropped() const;
    /// Whether the app has had the pair of this token, and the server has not refused to renew it.
    bool hasHad(const QString &token) const;

private:
    /// The tokens that the app holds: the sign-in's, those of its farewells, and those of its renewals and farewells
    /// under way.
    QSet<QString> held() const;
    void noteIssued(const QString &request);

    Journey &m_journey;
    QSet<QString> m_had;
    QSet<QString> m_refused;
    /// The request that issued each token, by its id; and the requests that the app dropped before their answer came.
    QHash<QString, QString> m_issuedBy;
    QSet<QString> m_live;
    QSet<QString> m_asking;
    QSet<QString> m_answered;
    QSet<QString> m_dropped;
};
