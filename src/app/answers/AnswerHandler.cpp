#include "app/answers/AnswerHandler.h"

#include "app/Services.h"
#include "components/VisualManager.h"
#include "views/Screens.h"

AnswerHandler::AnswerHandler(const Context &context)
    : Area(context)
{
}

void AnswerHandler::enter(const QList<Row> &table)
{
    for (const Row &row : table) {
        switch (row.outcome) {
        case Outcome::Success:
        case Outcome::Error:
            for (const QString &code : row.codes) {
                auto &actions = row.outcome == Outcome::Success ? m_successes : m_errors;
                Q_ASSERT(!actions.contains({row.method, code}));
                actions.insert({row.method, code}, row.action);
            }
            break;
        case Outcome::Unusable:
            m_unusable.insert(row.method, row.action);
            break;
        case Outcome::Waiting:
            m_waiting.insert(row.method, row.action);
            break;
        case Outcome::Outlived:
            m_outlived.insert(row.method, row.action);
            break;
        }
    }
}

void AnswerHandler::apiHandler(const ApiClientEvent &event)
{
    if (event.type == ApiClientEvent::API_INTERNET_CONNECTION_STATUS) {
        m_services.connectivity.takeReport(event.status);
        return;
    }
    m_services.registry.settle(event.mUid, [this, &event] { act(event); });
    // A request that follows from this one has taken the wait box over by now.
    if (BusyFrame &waitBox = m_screens.RootBusy; waitBox.isVisible() && waitBox.frameData().mUid == event.mUid) {
        VisualManager::hideElement(waitBox);
    }
}

void AnswerHandler::giveUp(const ApiClientEvent &event) const
{
    if (const Action action = m_unusable.value(event.request.method)) {
        action(event);
    }
}

void AnswerHandler::act(const ApiClientEvent &event)
{
    RequestRegistry &registry = m_services.registry;
    // An answer for a sign-in that has ended, or about an order that the guest has let go, changes nothing: what
    // stands now is another sign-in's, or no longer waits for it.
    const bool stands = registry.stillStands(event.request.origin);
    if (const Action outlived = m_outlived.value(event.request.method); outlived && !stands) {
        outlived(event);
    }
    if (const Action action = actionFor(event)) {
        if (stands) {
            action(event);
        }
    } else if (waitsForConnection(event)) {
        // Whether it still goes is decided when it is sent again: not once its sign-in or its order has ended.
        registry.hold(event.mUid, RespondObject::Waiting::ForInternet);
        if (const Action action = m_waiting.value(event.request.method);
            action && stands && registry.find(event.mUid)) {
            action(event);
        }
    } else if (stands) {
        giveUp(event);
    }
}

AnswerHandler::Action AnswerHandler::actionFor(const ApiClientEvent &event) const
{
    const auto &actions = event.type == ApiClientEvent::API_REQUEST_SUCCESS ? m_successes : m_errors;
    const QString &code = event.data.resultCode;
    if (Action action = actions.value({event.request.method, code})) {
        return action;
    }
    return actions.value({everyRequest, code});
}

bool AnswerHandler::waitsForConnection(const ApiClientEvent &event) const
{
    if (event.errorID != u"fault_error" || m_services.connectivity.status() == Connectivity::Status::Up) {
        return false;
    }
    // An order that has left the device may have been placed: only the guest decides to send it again.
    if (event.request.method == u"CreateOrder") {
        return !event.wasSent;
    }
    // The connection's return runs the whole start again.
    return event.request.method != u"GetObject";
}
