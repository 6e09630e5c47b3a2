#include "app/requests/RequestRegistry.h"

#include "tools/SHA.h"
#include "tools/Stores.h"
#include "tools/UniqueId.h"
#include "tools/net/ApiClient.h"

namespace {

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
    const QString mUid = createUniqueId();
    const auto timestamp = static_cast<qint32>(m_stores.clock.now().toMSecsSinceEpoch());
    request.data["mUid"] = mUid;
    m_entries.append({.request = std::move(request),
                      .respond = {.mUid = mUid, .frame = frame, .timestamp = timestamp},
                      .signing = signing,
                      .effect = effect});
    return mUid;
}

void RequestRegistry::apiRequest(const QString &mUid)
{
    Entry *pending = entry(mUid);
    if (!pending) {
        return;
    }
    QJsonObject &data = pending->request.data;
    const bool wasSigned = data["isSigned"].toBool();
    const bool isSigned = signsNow(pending->signing);
    data["clientInfo"] = m_stores.settings.clientInfo(m_stores.device.id());
    data["lang"] = Settings::langCode;
    data["isSigned"] = isSigned;
    if (isSigned) {
        sign(pending->request);
    } else if (wasSigned) {
        // The guest has signed out since: nothing of that sign-in goes with it.
        for (const char *field : {"time", "token", "signature"}) {
            data.remove(field);
        }
    }
    pending->respond.comment = Waiting::No;
    pending->running = true;
    m_apiClient.apiRequest(pending->request);
}

bool RequestRegistry::carriedSignIn(const RequestObject &request)
{
    return request.data["isSigned"].toBool() && !request.data["token"].toString().isEmpty();
}

bool RequestRegistry::signsNow(Signing signing) const
{
    return signing == Signing::Always || (signing == Signing::IfSignedIn && m_stores.user.isAuthorized());
}

void RequestRegistry::sign(RequestObject &request) const
{
    const User &user = m_stores.user;
    const qint64 time = m_stores.clock.now().toMSecsSinceEpoch();
    request.data["time"] = time;
    request.data["token"] = user.authToken;
    request.data["signature"] =
        SHA::getSHA(request.service + request.method + QString::number(time) + user.authToken
                    + SHA::getSHA("+7" + user.clientId) + user.authSession + SHA::getSHA(user.authPin));
}

const RequestRegistry::Entry *RequestRegistry::find(const QString &mUid) const
{
    return firstOf(m_entries, hasId(mUid));
}

const RequestRegistry::Entry *RequestRegistry::findMethod(const QString &method) const
{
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
        for (auto field = fields.begin(); field != fields.end(); ++field) {
            pending->request.data[field.key()] = field.value();
        }
    }
}

QStringList RequestRegistry::waiting(Waiting reason) const
{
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

void RequestRegistry::resendAfterRefresh()
{
    for (const QString &mUid : waiting(Waiting::ForRefresh)) {
        entry(mUid)->refreshed = true;
        apiRequest(mUid);
    }
}

void RequestRegistry::settle(const QString &mUid, const std::function<void()> &handleAnswer)
{
    if (Entry *answered = entry(mUid)) {
        answered->running = false;
    }
    handleAnswer();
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
    if (const Entry *pending = find(mUid); !pending || pending->effect != Effect::ChangesOrder) {
        cancel(mUid);
    }
}

void RequestRegistry::cancelIf(const std::function<bool(const Entry &)> &condition)
{
    const QList<Entry> entries = m_entries;
    for (const Entry &pending : entries) {
        if (condition(pending)) {
            cancel(pending.respond.mUid);
        }
    }
}

void RequestRegistry::forgetAllButHeld()
{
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
    m_entries.removeIf(hasId(mUid));
}
