#pragma once

#include <QString>

/// What a list of the account's says where it has no rows to show: nothing while it is asked for, the text of an empty
/// list once the server has given one, and what has become of the question if it has not been answered. A failure is
/// never told as an account that holds nothing.
class AccountList
{
public:
    enum class State { Asked, Read, Failed, WaitsForConnection };

    explicit AccountList(QString emptyText)
        : m_emptyText(std::move(emptyText))
    {
    }

    State state() const { return m_state; }
    void setState(State state) { m_state = state; }
    /// The text key in the rows' place, or empty.
    QString notice(bool hasRows) const;

private:
    QString m_emptyText;
    State m_state = State::Asked;
};
