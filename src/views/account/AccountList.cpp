/*
 * Picks the text key for a list without rows from its last recorded state; rows, where there are
 * some, silence even a failure.
 */
#include "views/account/AccountList.h"

QString AccountList::notice(bool hasRows) const
{
    if (hasRows) {
        return {};
    }
    switch (m_state) {
    case State::Asked:
        return {};
    case State::Read:
        return m_emptyText;
    case State::Failed:
        return "RootMessenger.text.errorTryLater";
    case State::WaitsForConnection:
        return "RootIndicator.label.title.autoContinueAfterConnect";
    }
    return {};
}
