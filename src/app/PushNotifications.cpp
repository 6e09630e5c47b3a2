/*
 * Takes a notification from its arrival to the screen. A payload opens the review form or becomes
 * a registered request, which is held while the indicator shows or no push token is known, and is
 * then sent; messageRead() shows the answer. Arrival numbers keep a late answer from covering
 * newer news.
 */
#include "app/PushNotifications.h"

#include "app/SavedState.h"
#include "app/requests/RequestCatalogue.h"
#include "app/requests/RequestRegistry.h"
#include "models/Json.h"
#include "tools/Stores.h"
#include "views/Screens.h"

namespace {

using Waiting = RespondObject::Waiting;

constexpr QStringView REVIEW_PREFIX = u"review_";

} // namespace

PushNotifications::PushNotifications(PushService &push, Stores &stores, Screens &screens, SavedState &saved,
                                     RequestRegistry &registry, RequestCatalogue &requests)
    : m_push(push)
    , m_stores(stores)
    , m_screens(screens)
    , m_saved(saved)
    , m_registry(registry)
    , m_requests(requests)
{
}

void PushNotifications::pushSubscribe()
{
    m_subscribed = (m_stores.settings.isIos() || m_stores.settings.isAndroid()) && m_push.isSupported();
    if (m_subscribed) {
        // Both connections come before the calls below, so that a token or notification delivered
        // at once finds its slot.
        connect(&m_push, &PushService::tokenReceived, this, &PushNotifications::takeToken);
        connect(&m_push, &PushService::notificationReceived, this, &PushNotifications::NotificationHandler);
        onActivate();
        m_push.fetchStarterNotification();
    }
}

void PushNotifications::onActivate()
{
    if (m_subscribed) {
        m_push.registerForPush(m_stores.settings.GCM_SENDER_ID);
    }
    setInForeground(true);
}

void PushNotifications::onDeactivate()
{
    setInForeground(false);
}

void PushNotifications::releaseHeldMessages()
{
    // A released message may be held again at once, this time for the token.
    for (const QString &mUid : m_registry.waiting(Waiting::ForGetData)) {
        fetchOnceTokenIsKnown(mUid);
    }
}

void PushNotifications::tokenSaved()
{
    for (const QString &mUid : m_registry.waiting(Waiting::ForPushToken)) {
        m_requests.sendPushMessageRequest(mUid);
    }
}

void PushNotifications::messageRead(const QString &mUid, const QJsonObject &payload)
{
    const auto message = NotifyObject::fromJson(payload);
    if (message.title.isEmpty() && message.text.isEmpty() && message.imgUrl.isEmpty()) {
        return;
    }
    // Answers may come in any order: the news of a later message stays.
    const auto arrival = m_newer.constFind(mUid);
    // No entry means that this message, or one that arrived after it, has been shown.
    if (arrival == m_newer.cend()) {
        return;
    }
    // Takes out the shown message and all earlier ones. With 1, 2 and 3 pending, the answer to 2
    // leaves only 3, and a later answer to 1 is dropped. The number is captured by value because
    // its own entry is among those removed.
    m_newer.removeIf([shown = *arrival](const auto &each) { return each.value() <= shown; });
    m_screens.RootNotify.setFrameData(message);
}

void PushNotifications::takeToken(const QString &token)
{
    // The file is written only when the token has changed, but the server is told each time.
    if (std::exchange(m_stores.user.pushToken, token) != token) {
        m_saved.saveUser();
    }
    m_requests.saveUserToken();
}

void PushNotifications::NotificationHandler(const QJsonObject &payload)
{
    const QJsonValue params = payload["params"];
    if (!Json::isSet(params)) {
        return;
    }
    const QString text = Json::text(params);
    if (!Json::isSet(payload["aps"]) && text.startsWith(REVIEW_PREFIX)) {
        // The rest of the text is the form's data: "review_42" passes on "42".
        m_screens.RootReview.setFrameData(text.mid(REVIEW_PREFIX.size()));
    } else {
        showNotification(params);
    }
}

void PushNotifications::showNotification(const QJsonValue &params)
{
    const QString mUid = m_requests.registerPushMessageRequest(params);
    // Numbered on arrival, before any holding, so waiting does not change a message's rank.
    m_newer.insert(mUid, ++m_arrivals);
    if (m_screens.RootIndicator.isVisible()) {
        m_registry.hold(mUid, Waiting::ForGetData);
    } else {
        fetchOnceTokenIsKnown(mUid);
    }
}

void PushNotifications::fetchOnceTokenIsKnown(const QString &mUid)
{
    if (m_stores.user.pushToken.isEmpty()) {
        m_registry.hold(mUid, Waiting::ForPushToken);
    } else {
        m_requests.sendPushMessageRequest(mUid);
    }
}

void PushNotifications::setInForeground(bool inForeground)
{
    if (m_subscribed && m_stores.settings.isAndroid()) {
        m_push.setAppInForeground(inForeground);
    }
}
