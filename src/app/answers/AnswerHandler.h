#pragma once

#include "app/Area.h"
#include "events/ApiClientEvent.h"

#include <QHash>

#include <functional>

/// The one listener of the API client. It looks an answer up by its request's method, its class and its result code,
/// lets a request wait for a connection that is down, and then closes the request's wait box.
class AnswerHandler : Area
{
public:
    using Action = std::function<void(const ApiClientEvent &)>;

    /// What a row of a table acts on: a success or an error answer with one of the row's codes, a request that ends
    /// with no answer that has an action, or one whose answer was lost while the connection is down, so that it waits
    /// for the connection and is sent again. `Outlived` is any answer that comes once what its request was made under
    /// no longer stands: it changes nothing of what stands now, but may leave something of the request's own to end.
    enum class Outcome { Success, Error, Unusable, Waiting, Outlived };
    /// A code is the answer of the requests that it is entered for, and of no other: an answer that carries a code of
    /// another request's ends its own request as one without a usable answer.
    struct Row {
        QString method;
        Outcome outcome;
        QStringList codes;
        Action action;
    };
    /// The method of the rows whose codes any request may be answered with.
    static constexpr auto everyRequest = "*";

    explicit AnswerHandler(const Context &context);

    /// Each answers class enters one table, with a row for each of its requests' outcomes.
    void enter(const QList<Row> &table);

    void apiHandler(const ApiClientEvent &event);
    /// Runs what the event's request does when it ends with no usable answer, if anything.
    void giveUp(const ApiClientEvent &event) const;

private:
    void act(const ApiClientEvent &event);
    Action actionFor(const ApiClientEvent &event) const;
    bool waitsForConnection(const ApiClientEvent &event) const;

    /// By method and code.
    QHash<std::pair<QString, QString>, Action> m_successes;
    QHash<std::pair<QString, QString>, Action> m_errors;
    /// By method.
    QHash<QString, Action> m_unusable;
    QHash<QString, Action> m_waiting;
    QHash<QString, Action> m_outlived;
};
