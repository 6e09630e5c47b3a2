#pragma once

#include "models/Requests.h"

#include <QStringList>

#include <functional>

class ApiClient;
struct Stores;

/// The requests that have not had their last answer yet. It gives each its id and common fields, signs it, and keeps
/// it while it waits to be sent again. An id that it does not hold is ignored everywhere.
class RequestRegistry
{
public:
    using Waiting = RespondObject::Waiting;
    /// Whether a request goes out signed. For some kinds that is whether the guest is signed in as it goes out, so a
    /// request that is sent again after the guest has signed in or out goes as that guest would send it.
    enum class Signing { Never, IfSignedIn, Always };
    /// A request that changes the venue's order may have done so by the time the guest stops waiting for it.
    enum class Effect { Other, ChangesOrder };

    struct Entry {
        RequestObject request; ///< As last sent.
        RespondObject respond;
        bool running = false; ///< Sent, with its answer still out.
        bool refreshed = false; ///< The token has been refreshed for it.
        Signing signing = Signing::Never;
        Effect effect = Effect::Other;
    };

    RequestRegistry(Stores &stores, ApiClient &apiClient);

    /// Returns the new request id.
    QString registerNewRequest(RequestObject request, Signing signing = Signing::Never, Effect effect = Effect::Other,
                               const QString &frame = {});
    /// Sends the request, signed or not as its kind and the guest's sign-in at this moment say, which ends its waiting.
    void apiRequest(const QString &mUid);
    /// Whether the request went out signed with a sign-in token. Only the signature's `token` is that token: the push
    /// requests carry the device's push token in a field of the same name.
    static bool carriedSignIn(const RequestObject &request);

    /// Good until the registry next changes.
    const Entry *find(const QString &mUid) const;
    const Entry *findMethod(const QString &method) const;
    const Entry *findIf(const std::function<bool(const Entry &)> &condition) const;

    void hold(const QString &mUid, Waiting reason);
    /// Writes the fields into the request's data, for a held request whose fields changed while it waited.
    void update(const QString &mUid, const QJsonObject &fields);
    /// The ids of the requests that wait for this, the oldest first.
    QStringList waiting(Waiting reason) const;
    void resendAfterConnect();
    /// For a renewed token, and for a sign-in that has ended, after which they go out without it.
    void resendAfterRefresh();

    /// Runs `handleAnswer`, and drops the request unless that has held it or sent it again.
    void settle(const QString &mUid, const std::function<void()> &handleAnswer);
    /// No answer follows.
    void cancel(const QString &mUid);
    /// The guest has stopped waiting. A request that changes the venue's order is not cancelled, since it may have
    /// reached the venue: its answer is handled when it comes.
    void cancelWait(const QString &mUid);
    void cancelIf(const std::function<bool(const Entry &)> &condition);
    /// For a new start, which only held push messages outlive. Answers that are still out will arrive all the same.
    void forgetAllButHeld();

private:
    Entry *entry(const QString &mUid);
    void remove(const QString &mUid);
    bool signsNow(Signing signing) const;
    void sign(RequestObject &request) const;

    Stores &m_stores;
    ApiClient &m_apiClient;
    QList<Entry> m_entries;
};
