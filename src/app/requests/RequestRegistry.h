#pragma once

#include "app/requests/RequestKind.h"
#include "models/Requests.h"
#include "models/SignIn.h"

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
    using Signing = RequestSigning;
    using Effect = RequestEffect;

    struct Entry {
        RequestObject request; ///< As last sent, with what it was made under.
        RespondObject respond;
        bool running = false; ///< Sent, with its answer still out.
        bool waitedForToken = false; ///< It has waited for a renewed token once, so a second expiry ends it.
        Signing signing = Signing::Never;
        Effect effect = Effect::Other;
        SignIn signIn; ///< As it stood when the request was made, which signs it once the sign-in has ended.
    };

    RequestRegistry(Stores &stores, ApiClient &apiClient);

    /// Returns the new request id. The request is made under the sign-in that its kind of signing names, or under
    /// none where it follows an order that another sent, and about the order that `request.origin` names. It is that
    /// sign-in's own where its kind of signing says so, or where `request.origin` asks for it and it is made under a
    /// sign-in.
    QString registerNewRequest(RequestObject request, Signing signing = Signing::Never, Effect effect = Effect::Other,
                               const QString &frame = {});
    /// Returns the new request id. The request is this sign-in's own, which has ended here or never stood, and is
    /// signed by it as it is given, however long it waits: a farewell to its token, or the renewal of that pair.
    QString registerSignedBy(RequestObject request, const SignIn &signIn, Effect effect);
    /// Sends the request, signed or not as its kind and its sign-in say, which ends its waiting. A request whose
    /// origin no longer stands is dropped instead; only one that ends its sign-in outlives it.
    void apiRequest(const QString &mUid);
    /// Whether what the request was made under still stands: the sign-in whose own it is, and the order whose payment
    /// it is about. An answer changes nothing otherwise, and the request is not sent again.
    bool stillStands(const RequestOrigin &origin) const;
    /// Whether the request went out signed with a sign-in token. Only the signature's `token` is that token: the push
    /// requests carry the device's push token in a field of the same name.
    static bool carriedSignIn(const RequestObject &request);

    /// Good until the registry next changes.
    const Entry *find(const QString &mUid) const;
    const Entry *findMethod(const QString &method) const;
    const Entry *findIf(const std::function<bool(const Entry &)> &condition) const;
    /// Every request that has not had its last answer, in the order in which they were made.
    const QList<Entry> &entries() const { return m_entries; }

    void hold(const QString &mUid, Waiting reason);
    /// Writes the fields into the request's data, for a held request whose fields changed while it waited.
    void update(const QString &mUid, const QJsonObject &fields);
    /// The ids of the requests that wait for this, the oldest first.
    QStringList waiting(Waiting reason) const;
    void resendAfterConnect();
    /// Sends again every request that waited for a renewed token: with the new one, or without, once the sign-in that
    /// they waited for has ended.
    void resendWaitingForToken();

    /// Runs `handleAnswer`, and drops the request unless that has held it or sent it again.
    void settle(const QString &mUid, const std::function<void()> &handleAnswer);
    /// No answer follows.
    void cancel(const QString &mUid);
    /// The guest has stopped waiting. A request that changes the venue's order, or wins a token, is not cancelled,
    /// since it may have taken effect at the server: its answer is handled when it comes.
    void cancelWait(const QString &mUid);
    void cancelIf(const std::function<bool(const Entry &)> &condition);
    /// For a new start, which only held push messages outlive. Answers that are still out will arrive all the same.
    void forgetAllButHeld();

private:
    Entry *entry(const QString &mUid);
    void remove(const QString &mUid);
    QString add(Entry entry, const QString &frame);
    void sign(RequestObject &request, const SignIn &signIn) const;

    Stores &m_stores;
    ApiClient &m_apiClient;
    QList<Entry> m_entries;
};
