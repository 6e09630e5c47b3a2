/*
 * Holds each request from its registration until its last answer. A register call stores an entry
 * under a new id and sends nothing; `apiRequest` then checks that its origin still stands, signs
 * it afresh and hands it to the client. An answer is handled inside `settle`, which drops the
 * entry unless the handler has called `hold` or sent it again. Held entries are found by their
 * waiting reason and go through `apiRequest` once more, so signing and origin are judged at each
 * sending.
 */
#include "app/requests/RequestRegistry.h"

#include "tools/SHA.h"
#include "tools/Stores.h"
#include "tools/UniqueId.h"
#include "tools/net/ApiClient.h"

namespace {

// Gives a pointer into the container itself, or null without a match, so it must not be kept
// across an add or a removal.
template<typename Entries, typename Condition>
auto *firstOf(Entries &entries, Condition condition)
{
    const auto found = std::ranges::find_if(entries, condition);
    return found != entries.end() ? &*found : nullptr;
}

auto hasId(const QString &mUid)
{
    return [mUid](const RequestRegistry::Entry &entry) { return entry.respond.mUid == mUid; };
}

} // namespace

RequestRegistry::RequestRegistry(Stores &stores, ApiClient &apiClient)
    : m_stores(stores)
    , m_apiClient(apiClient)
{
}

QString RequestRegistry::registerNewRequest(RequestObject request, Signing signing, Effect effect, const QString &frame)
{
    // Three cases come out of this: the new sign-in, the standing one, or none. `Always` also
    // turns into `Never` when the request follows an order that another sign-in sent.
    const User &user = m_stores.user;
    // What follows an order is made under the sign-in that sent it, which no other that stands now may stand in for.
    const bool underStanding = !request.origin.followsOrder || m_stores.order.signIn() == user.signIn().serial;
    SignIn signIn;
    if (signing == Signing::ByNewSignIn) {
        signIn = user.newSignIn();
    } else if (underStanding
               && (signing == Signing::Always || (signing == Signing::IfSignedIn && user.isAuthorized()))) {
        signIn = user.signIn();
    } else {
        // Made while the guest is not signed in, or after another sign-in's order, it goes so however long it waits.
        signing = Signing::Never;
    }
    const bool ownKind = signing == Signing::Always || signing == Signing::ByNewSignIn;
    request.origin.signIn = signIn.serial;
    // Worked out after `signing` may have become `Never`. A request that asks to be the sign-in's
    // own but is made as `IfSignedIn` by a signed-out guest ends up false here, so `stillStands`
    // does not test it against any sign-in.
    request.origin.ofSignIn = ownKind || (request.origin.ofSignIn && signing != Signing::Never);
    return add({.request = std::move(request), .signing = signing, .effect = effect, .signIn = signIn}, frame);
}

QString RequestRegistry::registerSignedBy(RequestObject request, const SignIn &signIn, Effect effect)
{
    // The sign-in is stored in the entry too, since `apiRequest` falls back on that copy when the
    // user store has none of this serial.
    request.origin.signIn = signIn.serial;
    request.origin.ofSignIn = true;
    return add({.request = std::move(request), .signing = Signing::Always, .effect = effect, .signIn = signIn}, {});
}

QString RequestRegistry::add(Entry entry, const QString &frame)
{
    const QString mUid = createUniqueId();
    // The id is kept twice: in the data that goes out, and in `respond`, where every lookup here
    // compares it.
    entry.request.data["mUid"] = mUid;
    entry.respond = {
        .mUid = mUid, .frame = frame, .timestamp = static_cast<qint32>(m_stores.clock.now().toMSecsSinceEpoch())};
    m_entries.append(std::move(entry));
    return mUid;
}

void RequestRegistry::apiRequest(const QString &mUid)
{
    Entry *pending = entry(mUid);
    if (!pending) {
        return;
    }
    // Nothing more is asked for a sign-in that has ended or that a later one has replaced, nor about an order that the
    // guest has let go.
    if (!stillStands(pending->request.origin) && pending->effect != Effect::EndsSignIn) {
        cancel(mUid);
        return;
    }
    QJsonObject &data = pending->request.data;
    // Read before `isSigned` is overwritten below, as it tells whether fields of an earlier
    // signature are still in the data.
    const bool wasSigned = data["isSigned"].toBool();
    // A new sign-in's request goes as it was made, with the code typed then: the guest may try another meanwhile.
    const std::optional<SignIn> signIn =
        pending->signing == Signing::ByNewSignIn ? pending->signIn : m_stores.user.signInOf(pending->signIn.serial);
    const bool isSigned =
        pending->signing == Signing::IfSignedIn ? signIn.has_value() : pending->signing != Signing::Never;
    data["clientInfo"] = m_stores.settings.clientInfo(m_stores.device.id());
    data["lang"] = Settings::langCode;
    data["isSigned"] = isSigned;
    if (isSigned) {
        // As the sign-in stands now, renewed perhaps; one that has ended signs its own requests as it last stood.
        sign(pending->request, signIn.value_or(pending->signIn));
    } else if (wasSigned) {
        // Its sign-in has ended since: nothing of it goes with the request.
        for (const char *field : {"time", "token", "signature"}) {
            data.remove(field);
        }
    }
    // Both marks are set before the call, because `pending` is not good any longer if the list
    // changes during it. `settle` reads the same two marks to see that a request has been sent
    // again.
    pending->respond.comment = Waiting::No;
    pending->running = true;
    m_apiClient.apiRequest(pending->request);
}

bool RequestRegistry::stillStands(const RequestOrigin &origin) const
{
    // The sign-in counts only for a request that is its own; one that is merely signed if possible
    // outlives it. Order 0 stands for no order and passes whichever order is current.
    if (origin.ofSignIn && !m_stores.user.signInOf(origin.signIn)) {
        return false;
    }
    return origin.order == 0 || origin.order == m_stores.order.serial();
}

bool RequestRegistry::carriedSignIn(const RequestObject &request)
{
    return request.data["isSigned"].toBool() && !request.data["token"].toString().isEmpty();
}

void RequestRegistry::sign(RequestObject &request, const SignIn &signIn) const
{
    // The clock is read once, so that the `time` field and the number inside the signature agree.
    // All three fields are overwritten, which gives a request sent again a fresh signature.
    const qint64 time = m_stores.clock.now().toMSecsSinceEpoch();
    request.data["time"] = time;
    request.data["token"] = signIn.token;
    request.data["signature"] =
        SHA::getSHA(request.service + request.method + QString::number(time) + signIn.token
                    + SHA::getSHA("+7" + signIn.clientId) + signIn.session + SHA::getSHA(signIn.pin));
}

const RequestRegistry::Entry *RequestRegistry::find(const QString &mUid) const
{
    return firstOf(m_entries, hasId(mUid));
}

const RequestRegistry::Entry *RequestRegistry::findMethod(const QString &method) const
{
    // Entries are appended as they are made, so the oldest of several with the same method is
    // found.
    return findIf([&method](const Entry &entry) { return entry.request.method == method; });
}

const RequestRegistry::Entry *RequestRegistry::findIf(const std::function<bool(const Entry &)> &condition) const
{
    return firstOf(m_entries, condition);
}

void RequestRegistry::hold(const QString &mUid, Waiting reason)
{
    if (Entry *pending = entry(mUid)) {
        pending->respond.comment = reason;
    }
}

void RequestRegistry::update(const QString &mUid, const QJsonObject &fields)
{
    if (Entry *pending = entry(mUid)) {
        // Fields are merged and the others stay. What `apiRequest` writes itself, such as `lang`
        // or `isSigned`, is replaced again at the next sending.
        for (auto field = fields.begin(); field != fields.end(); ++field) {
            pending->request.data[field.key()] = field.value();
        }
    }
}

QStringList RequestRegistry::waiting(Waiting reason) const
{
    // Ids are collected instead of pointers, as the callers send each request in turn and
    // `apiRequest` may remove entries meanwhile.
    QStringList ids;
    for (const Entry &pending : m_entries) {
        if (pending.respond.comment == reason) {
            ids.append(pending.respond.mUid);
        }
    }
    return ids;
}

void RequestRegistry::resendAfterConnect()
{
    for (const QString &mUid : waiting(Waiting::ForInternet)) {
        apiRequest(mUid);
    }
}

void RequestRegistry::resendWaitingForToken()
{
    for (const QString &mUid : waiting(Waiting::ForRefresh)) {
        entry(mUid)->waitedForToken = true;
        apiRequest(mUid);
    }
}

void RequestRegistry::settle(const QString &mUid, const std::function<void()> &handleAnswer)
{
    // Cleared before the handler runs, so that `running` is true afterwards only if the handler
    // has sent the request again. The handler runs even for an id that is not held.
    if (Entry *answered = entry(mUid)) {
        answered->running = false;
    }
    handleAnswer();
    // Looked up anew, since the handler may have changed the list or cancelled this very request.
    if (const Entry *after = find(mUid); after && !after->running && after->respond.comment == Waiting::No) {
        remove(mUid);
    }
}

void RequestRegistry::cancel(const QString &mUid)
{
    m_apiClient.cancelRequest(mUid);
    remove(mUid);
}

void RequestRegistry::cancelWait(const QString &mUid)
{
    if (const Entry *pending = find(mUid);
        !pending || (pending->effect != Effect::ChangesOrder && pending->effect != Effect::WinsToken)) {
        cancel(mUid);
    }
}

void RequestRegistry::cancelIf(const std::function<bool(const Entry &)> &condition)
{
    // The loop runs over a copy because `cancel` removes from `m_entries`. The ids passed on
    // belong to the copy too and stay intact during the removal.
    const QList<Entry> entries = m_entries;
    for (const Entry &pending : entries) {
        if (condition(pending)) {
            cancel(pending.respond.mUid);
        }
    }
}

void RequestRegistry::forgetAllButHeld()
{
    // Requests waiting for the internet or a renewed token go as well. The client is not told, so
    // a late answer finds no entry.
    m_entries.removeIf([](const Entry &entry) {
        return entry.respond.comment != Waiting::ForGetData && entry.respond.comment != Waiting::ForPushToken;
    });
}

RequestRegistry::Entry *RequestRegistry::entry(const QString &mUid)
{
    return firstOf(m_entries, hasId(mUid));
}

void RequestRegistry::remove(const QString &mUid)
{
    // The id is compared while entries are being moved, so the argument must not refer to the id
    // inside an entry of this list.
    m_entries.removeIf(hasId(mUid));
}
