#pragma once

#include "app/Area.h"
#include "events/ApiClientEvent.h"

#include <QHash>

#include <functional>

/// The one listener of the API client. It looks an answer up by its request's method, its outcome and its result code,
/// lets a request wait for a connection that is down, and then closes the request's wait box.
///
/// Each answers class enters one table, a row for each outcome of its requests that does something:
///
///     {"GetPaymentInfo", Success, {"ps_alfabank_100"}, stateGiven},
///     {"GetPaymentInfo", Error, {"ps_alfabank_101", "ps_alfabank_102"}, bankUnavailable},
///     {"GetPaymentInfo", Unusable, bankUnavailable},
///     {"GetPaymentInfo", Lost, bankUnavailable},
///     {"DeleteAddress", Waiting, removalWaits},
///     {"DeleteToken", AnswerHandler::outlived(Success), {"cas500"}, farewellAnswered},
///
/// A row runs on its outcome alone, and only while what the request was made under stands; an `outlived` one only once
/// that has ended. An outcome without a row does nothing. Only `Success` and `Error` rows carry codes. Every method is
/// one that `RequestCatalogue` sends, or `everyRequest`: a row that breaks this would never run, and is told as a
/// warning when it is entered, which fails every test.
class AnswerHandler : Area
{
public:
    using Action = std::function<void(const ApiClientEvent &)>;

    enum class Outcome {
        /// A success answer with one of the request's codes.
        Success,
        /// An error answer with one of the request's codes.
        Error,
        /// An answer that says nothing usable: garbled, or with a code that no row of the request lists in its class,
        /// such as another request's.
        Unusable,
        /// No answer came, and the request is not sent again.
        Lost,
        /// No answer came while the connection is down: the request waits for it, and is sent again then.
        Waiting,
    };
    /// When a row runs: on one outcome of its request, while what the request was made under stands (its sign-in,
    /// and the order whose payment it is about), or, `outlived`, once it has ended. Such an answer changes nothing of
    /// what stands now, but may leave something of the request's own to end.
    struct When {
        /// Implicit, so that a row may name its outcome alone.
        constexpr When(Outcome outcome)
            : outcome(outcome)
        {
        }
        Outcome outcome;
        bool outlived = false;
    };
    static constexpr When outlived(Outcome outcome)
    {
        When when(outcome);
        when.outlived = true;
        return when;
    }

    /// A code is the answer of the requests that it is entered for, and of no other: an answer that carries a code of
    /// another request's is `Unusable` to its own request.
    struct Row {
        /// A success or an error with one of these codes.
        Row(QString method, When when, QStringList codes, Action action);
        /// An outcome that has no code.
        Row(QString method, When when, Action action);

        QString method;
        When when;
        QStringList codes;
        Action action;
    };
    /// The method of the rows whose codes any request may be answered with.
    static constexpr auto everyRequest = "*";

    explicit AnswerHandler(const Context &context);

    void enter(const QList<Row> &table);

    void apiHandler(const ApiClientEvent &event);
    /// Runs the request's `Unusable` row, if it has one: it ends on an answer that it cannot use.
    void giveUp(const ApiClientEvent &event) const;

private:
    /// What is wrong with a row that could never run, or nothing.
    static const char *faultOf(const Row &row);
    void act(const ApiClientEvent &event);
    Outcome outcomeOf(const ApiClientEvent &event) const;
    Action actionFor(const QString &method, When when, const QString &code) const;
    bool waitsForConnection(const ApiClientEvent &event) const;

    struct Key {
        QString method;
        Outcome outcome;
        bool outlived;
        QString code; ///< Empty for the outcomes that have no code.

        friend bool operator==(const Key &, const Key &) = default;
        friend size_t qHash(const Key &key, size_t seed = 0)
        {
            return qHashMulti(seed, key.method, int(key.outcome), key.outlived, key.code);
        }
    };
    QHash<Key, Action> m_actions;
};
