#pragma once

#include "app/Area.h"
#include "events/ApiClientEvent.h"

#include <QHash>

#include <functional>

/// The one listener of the API client. It looks an answer up by its class and result code, lets a request wait for a
/// connection that is down, and then closes the request's wait box.
class AnswerHandler : Area
{
public:
    using Action = std::function<void(const ApiClientEvent &)>;

    explicit AnswerHandler(const Context &context);

    void onSuccess(const QString &code, const Action &action);
    void onError(const QStringList &codes, const Action &action);
    /// For a request of this method that ends with no answer that has an action.
    void onUnusable(const QString &method, const Action &action);
    /// For a request of this method whose answer was lost while the connection is down: it waits for the
    /// connection and is sent again.
    void onWaiting(const QString &method, const Action &action);

    void apiHandler(const ApiClientEvent &event);
    /// Runs what `onUnusable` has entered for the event's request, if anything.
    void giveUp(const ApiClientEvent &event) const;

private:
    void act(const ApiClientEvent &event);
    bool waitsForConnection(const ApiClientEvent &event) const;

    QHash<QString, Action> m_successes;
    QHash<QString, Action> m_errors;
    QHash<QString, Action> m_unusable;
    QHash<QString, Action> m_waiting;
};
