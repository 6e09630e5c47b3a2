#include "app/answers/AnswerHandler.h"

#include "app/Services.h"
#include "components/VisualManager.h"
#include "views/Screens.h"

AnswerHandler::Row::Row(QString method, When when, QStringList codes, Action action)
    : method(std::move(method))
    , when(when)
    , codes(std::move(codes))
    , action(std::move(action))
{
}

AnswerHandler::Row::Row(QString method, When when, Action action)
    : Row(std::move(method), when, {}, std::move(action))
{
}

AnswerHandler::AnswerHandler(const Context &context)
    : Area(context)
{
}

void AnswerHandler::enter(const QList<Row> &table)
{
    for (const Row &row : table) {
        if (const char *fault = faultOf(row)) {
            qWarning("The answer row of %s %s", qUtf8Printable(row.method), fault);
            continue;
        }
        const Key key{.method = row.method, .outcome = row.when.outcome, .outlived = row.when.outlived};
        for (const QString &code : row.codes.isEmpty() ? QStringList{QString()} : row.codes) {
            Key coded = key;
            coded.code = code;
            if (m_actions.contains(coded)) {
                qWarning("The answer row of %s %s is entered twice", qUtf8Printable(row.method), qUtf8Printable(code));
            }
            m_actions.insert(coded, row.action);
        }
    }
}

const char *AnswerHandler::faultOf(const Row &row)
{
    if (row.method != everyRequest && !RequestCatalogue::sends(row.method)) {
        return "names a method that no request has";
    }
    const bool coded = row.when.outcome == Outcome::Success || row.when.outcome == Outcome::Error;
    if (coded == row.codes.isEmpty()) {
        return coded ? "lists no codes" : "lists codes of an outcome that has none";
    }
    return nullptr;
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
    if (const Action action = actionFor(event.request.method, Outcome::Unusable, {})) {
        action(event);
    }
}

void AnswerHandler::act(const ApiClientEvent &event)
{
    RequestRegistry &registry = m_services.registry;
    const Outcome outcome = outcomeOf(event);
    if (outcome == Outcome::Waiting) {
        // Whether it still goes is decided when it is sent again: not once its sign-in or its order has ended.
        registry.hold(event.mUid, RespondObject::Waiting::ForInternet);
        if (!registry.find(event.mUid)) {
            return; // Nothing holds it, so nothing waits.
        }
    }
    // An answer for a sign-in that has ended, or about an order that the guest has let go, changes nothing: what
    // stands now is another sign-in's, or no longer waits for it.
    When when(outcome);
    when.outlived = !registry.stillStands(event.request.origin);
    const bool coded = outcome == Outcome::Success || outcome == Outcome::Error;
    if (const Action action = actionFor(event.request.method, when, coded ? event.data.resultCode : QString())) {
        action(event);
    }
}

AnswerHandler::Outcome AnswerHandler::outcomeOf(const ApiClientEvent &event) const
{
    if (event.type == ApiClientEvent::API_REQUEST_FAIL) {
        if (event.errorID != u"fault_error") {
            return Outcome::Unusable; // Garbled.
        }
        return waitsForConnection(event) ? Outcome::Waiting : Outcome::Lost;
    }
    const Outcome answered = event.type == ApiClientEvent::API_REQUEST_SUCCESS ? Outcome::Success : Outcome::Error;
    const QString &code = event.data.resultCode;
    for (const QString &method : {event.request.method, QString(everyRequest)}) {
        for (const bool outlived : {false, true}) {
            if (m_actions.contains({.method = method, .outcome = answered, .outlived = outlived, .code = code})) {
                return answered;
            }
        }
    }
    return Outcome::Unusable;
}

AnswerHandler::Action AnswerHandler::actionFor(const QString &method, When when, const QString &code) const
{
    const Key key{.method = method, .outcome = when.outcome, .outlived = when.outlived, .code = code};
    if (Action action = m_actions.value(key)) {
        return action;
    }
    Key anyRequest = key;
    anyRequest.method = everyRequest;
    return m_actions.value(anyRequest);
}

bool AnswerHandler::waitsForConnection(const ApiClientEvent &event) const
{
    if (m_services.connectivity.status() == Connectivity::Status::Up) {
        return false;
    }
    // An order that has left the device may have been placed: only the guest decides to send it again.
    if (event.request.method == u"CreateOrder") {
        return !event.wasSent;
    }
    // The connection's return runs the whole start again.
    return event.request.method != u"GetObject";
}
