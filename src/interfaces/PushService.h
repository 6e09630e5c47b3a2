#pragma once

#include <QJsonObject>
#include <QObject>

/// The platform's push notifications.
class PushService : public QObject
{
    Q_OBJECT

public:
    virtual bool isSupported() const = 0;
    /// Answered by `tokenReceived`, never before this call has returned.
    virtual void registerForPush(const QString &senderId) = 0;
    /// Has the notification that started the app, if any, delivered through `notificationReceived`.
    virtual void fetchStarterNotification() = 0;
    virtual void setAppInForeground(bool inForeground) = 0;

Q_SIGNALS:
    void tokenReceived(const QString &token);
    /// A notification started the app, brought it to the front, or arrived while it was in front.
    void notificationReceived(const QJsonObject &payload);
};
