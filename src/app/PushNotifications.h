#pragma once

#include <QHash>
#include <QJsonObject>
#include <QObject>

class PushService;
class RequestCatalogue;
class RequestRegistry;
class SavedState;
class Screens;
struct Stores;

/// Hands the device's push token to the server, and turns a notification into the review form or a fetched message.
class PushNotifications : public QObject
{
    Q_OBJECT

public:
    PushNotifications(PushService &push, Stores &stores, Screens &screens, SavedState &saved, RequestRegistry &registry,
                      RequestCatalogue &requests);

    /// Only once the guest's file has been read, since the token is kept in it.
    void pushSubscribe();
    void onActivate();
    void onDeactivate();

    /// Lets go of the messages that were held back while the app was starting.
    void releaseHeldMessages();
    /// The server has the token: the messages that waited for it can be fetched.
    void tokenSaved();
    /// Shows a fetched message, unless a message that arrived after it is shown already.
    void messageRead(const QString &mUid, const QJsonObject &payload);

private:
    void takeToken(const QString &token);
    void NotificationHandler(const QJsonObject &payload);
    void showNotification(const QJsonValue &params);
    void fetchOnceTokenIsKnown(const QString &mUid);
    void setInForeground(bool inForeground);

    PushService &m_push;
    Stores &m_stores;
    Screens &m_screens;
    SavedState &m_saved;
    RequestRegistry &m_registry;
    RequestCatalogue &m_requests;
    bool m_subscribed = false;
    /// The messages that arrived after the one shown, by request id, numbered in the order of their arrival.
    QHash<QString, quint64> m_newer;
    quint64 m_arrivals = 0;
};
