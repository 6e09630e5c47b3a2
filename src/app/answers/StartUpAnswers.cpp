/*
 * Decides what the guest is told while the program starts and whenever the connection changes.
 * Answers about versions and push messages are passed on to their services, and a failed start
 * gets a text that depends on the connection. Reports on the connection either set the start going
 * again or, once it is over, send the requests that waited.
 */
#include "app/answers/StartUpAnswers.h"

#include "app/Services.h"
#include "tools/Stores.h"
#include "views/Screens.h"

using Status = Connectivity::Status;

StartUpAnswers::StartUpAnswers(const Context &context, AnswerHandler &handler)
    : Area(context)
{
    const auto versionsRead = [this](const ApiClientEvent &event) {
        m_services.startUp.takeVersions(DataVersionObject::fromJson(event.data.data));
    };
    const auto messageRead = [this](const ApiClientEvent &event) {
        m_services.push.messageRead(event.mUid, event.data.data);
    };
    // An error code means that the server has answered, so the connection is not looked at, as it
    // is in requestFailed.
    const auto notRead = [this](const auto &) { m_services.startUp.showFailure("downloadError"); };
    const auto failed = [this](const ApiClientEvent &event) { requestFailed(event); };

    using enum AnswerHandler::Outcome;
    handler.enter({
        {"GetObject", Success, {"gs2_300"}, versionsRead},
        {"GetObject", Error, {"gs2_301", "gs2_302", "gs2_303", "gs2_305"}, notRead},
        {"GetObject", Unusable, failed},
        {"GetObject", Lost, failed},
        {"saveUserToken", Success, {"pms_300"}, [this](const auto &) { m_services.push.tokenSaved(); }},
        {"getPushMessageData", Success, {"pms_400"}, messageRead},
    });

    QObject::connect(&m_services.connectivity, &Connectivity::reported,
                     [this](Status before) { connectionReported(before); });
}

void StartUpAnswers::requestFailed(const ApiClientEvent &event)
{
    if (!m_services.registry.find(event.mUid)) {
        return; // A newer start is on its way.
    }
    // With the status Unchecked, fault_error gives autoContinueAfterConnect, while another errorID
    // gives serverError.
    const Status status = m_services.connectivity.status();
    if (status == Status::Down) {
        m_services.startUp.showFailure("noConnection");
    } else if (status == Status::Unchecked && event.errorID == u"fault_error") {
        m_services.startUp.showFailure("autoContinueAfterConnect");
    } else {
        m_services.startUp.showFailure("serverError");
    }
}

void StartUpAnswers::connectionReported(Status before)
{
    StartUp &startUp = m_services.startUp;
    if (m_services.connectivity.status() == Status::Down) {
        if (!startUp.isOver()) {
            startUp.showFailure("autoContinueAfterConnect");
        } else if (before != Status::Unchecked) {
            m_services.prompts.toast("RootMessenger.text.disconnected");
        }
        // Nothing below makes sense without a connection, neither resending nor reloading the
        // sources.
        return;
    }

    if (startUp.isOver()) {
        m_services.registry.resendAfterConnect();
        // A change from Unchecked resends the waiting requests without a toast, as the guest was
        // never told of a lost connection.
        if (before == Status::Down) {
            m_services.requests.resendFarewells();
            m_services.prompts.toast("RootMessenger.text.connected");
        }
    } else if (before != Status::Unchecked || !startUp.isRunning()) {
        // The first report tells a running start nothing new; a later one may mean that the network has changed.
        startUp.appComplete();
    }
    m_stores.files.reLoadSources();
}
