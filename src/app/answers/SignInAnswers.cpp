#include "app/answers/SignInAnswers.h"

#include "app/Services.h"
#include "components/VisualManager.h"
#include "models/Json.h"
#include "tools/Stores.h"
#include "views/Screens.h"

using Waiting = RespondObject::Waiting;

namespace {

/// The server will not renew the pair: its refresh token is no good, or the token is unknown.
const QStringList RENEWAL_REFUSED{"cas401", "cas402", "cas403"};

/// The sign-in with the pair that a token request has won.
SignIn withPair(SignIn signIn, const QJsonObject &payload)
{
    signIn.token = Json::text(payload["token"]);
    signIn.refreshToken = Json::text(payload["refreshToken"]);
    return signIn;
}

} // namespace

SignInAnswers::SignInAnswers(const Context &context, AnswerHandler &handler)
    : Area(context)
    , m_handler(handler)
{
    const auto unconfirmed = [this](const auto &) { m_stores.user.setAuthorized(false); };
    const auto refusedWith = [this](const QString &toast) {
        return [this, toast](const ApiClientEvent &event) { tellRefusal(event, toast); };
    };
    const auto farewellEnded = [this](const ApiClientEvent &event) { this->farewellEnded(event); };
    const auto notRefreshed = [this](const auto &) { dropWaitingRequests(); };
    constexpr auto outlived = AnswerHandler::outlived;

    using enum AnswerHandler::Outcome;
    handler.enter({
        {"GetAccountData", Success, {"cus200"}, [this](const ApiClientEvent &event) { accountRead(event.data.data); }},
        {"GetAccountData", Error, {"cus201"}, unconfirmed},
        {"SendCodeToPhone", Success, {"cas200"}, [this](const ApiClientEvent &event) { codeSent(event); }},
        {"SendCodeToPhone", Error, {"cas201", "cas202"}, refusedWith("RootMessenger.text.errorTryLater")},
        {"SendCodeToPhone", Error, {"cas203"}, refusedWith("RootMessenger.text.smsLimited")},
        {"CreateTokenBySession", Success, {"cas300"}, [this](const ApiClientEvent &event) { tokenCreated(event); }},
        {"CreateTokenBySession", Error, {"cas301", "cas302", "cas303"}, refusedWith("RootMessenger.text.pinIncorrect")},
        // Only what a request of an ended sign-in leaves to end: a pair that it has won or renewed, and its farewell.
        // A farewell always outlives its sign-in, which has ended here when it goes.
        {"CreateTokenBySession", outlived(Success), {"cas300"}, [this](const auto &event) { tokenOutlived(event); }},
        {"DeleteToken", outlived(Success), {"cas500"}, farewellEnded},
        {"DeleteToken", outlived(Error), {"cas501"}, farewellEnded},
        {"DeleteToken", outlived(Error), {"s152"}, [this](const auto &event) { farewellExpired(event); }},
        {"RefreshToken", outlived(Success), {"cas400"}, [this](const auto &event) { renewalOutlived(event); }},
        {"RefreshToken", outlived(Error), RENEWAL_REFUSED + QStringList{"s152"}, farewellEnded},

        {AnswerHandler::everyRequest, Error, {"s152"}, [this](const ApiClientEvent &event) { tokenExpired(event); }},
        {"RefreshToken", Success, {"cas400"}, [this](const ApiClientEvent &event) { tokenRefreshed(event.data.data); }},
        {"RefreshToken", Error, RENEWAL_REFUSED, [this](const auto &) { refreshRefused(); }},
        {"RefreshToken", Unusable, notRefreshed},
        {"RefreshToken", Lost, notRefreshed},
    });

    // The arrow belongs to the box that welcomes a new guest, however that box is closed.
    QObject::connect(&m_screens.RootAlert, &Frame::visibleChanged, &m_screens, [&screens = m_screens] {
        if (screens.isAlertImageShown() && !screens.RootAlert.isVisible()) {
            screens.showAlertImage(false);
        }
    });
}

void SignInAnswers::accountRead(const QJsonObject &payload)
{
    User &user = m_stores.user;
    if (const QJsonValue account = payload["item"]; account.isObject()) {
        user.clientInfo = account.toObject();
        user.clientName = Json::text(account["name"]);
    }
    user.setAuthorized(true);
    m_services.requests.getFavorites();
    m_services.requests.getCustomerDataByPhone();
}

void SignInAnswers::codeSent(const ApiClientEvent &event)
{
    const QString session = Json::text(event.data.data["session"]);
    if (session.isEmpty()) {
        tellRefusal(event, "RootMessenger.text.errorTryLater");
        return;
    }
    m_stores.user.setNewSignInSession(session);
    m_services.prompts.toast("RootMessenger.text.pinSent");
}

void SignInAnswers::tokenCreated(const ApiClientEvent &event)
{
    const QJsonObject &payload = event.data.data;
    if (Json::text(payload["token"]).isEmpty()) {
        tellRefusal(event, "RootMessenger.text.errorTryLater");
        return;
    }
    User &user = m_stores.user;
    // The sign-in as the request carried it, which the registry holds until the answer has been handled.
    const RequestRegistry::Entry *asked = m_services.registry.find(event.mUid);
    if (!asked) {
        return;
    }
    const SignIn won = withPair(asked->signIn, payload);
    if (event.request.origin.signIn != user.newSignIn().serial) {
        letGo(won); // Another try with the same code has signed the guest in already.
        return;
    }
    if (!user.authToken.isEmpty()) {
        // The sign-in that stood, read from the file, gives way to the new one, at the server as well.
        m_services.requests.endSignIn(RequestCatalogue::Farewell::DeleteToken);
    }
    user.takeNewSignIn(won, won.token, won.refreshToken);
    m_services.saved.saveUser();
    m_services.requests.resendFarewells();
    user.setAuthorized(true);
    VisualManager::hideInterfaceList({&m_screens.RootAuth, &m_screens.RootBusy});
    if (Json::yes(payload["isNewUser"])) {
        m_services.prompts.tell(
            {.closing = true, .title = "RootAlert.title.auth", .message = "RootAlert.text.auth.first"});
        m_screens.showAlertImage(true);
    } else {
        m_services.prompts.toast("RootMessenger.text.auth");
    }
    if (!m_stores.user.clientName.isEmpty()) {
        m_services.requests.setName();
    }
    m_services.requests.getFavorites();
}

void SignInAnswers::tokenOutlived(const ApiClientEvent &event)
{
    // Its sign-in ended before the token came, so nobody takes it.
    if (const RequestRegistry::Entry *asked = m_services.registry.find(event.mUid)) {
        letGo(withPair(asked->signIn, event.data.data));
    }
}

void SignInAnswers::letGo(const SignIn &pair)
{
    User &user = m_stores.user;
    if (pair.token.isEmpty() || pair.token == user.authToken) {
        return;
    }
    // Nobody else would end it at the server.
    user.keepFarewell(pair);
    m_services.saved.saveUser();
    m_services.requests.resendFarewells();
}

void SignInAnswers::farewellEnded(const ApiClientEvent &event)
{
    // The farewell's own answer, or a renewal that the server refuses: nothing of the pair signs anything any more.
    const RequestRegistry::Entry *farewell = m_services.registry.find(event.mUid);
    if (farewell && m_stores.user.farewellOf(farewell->signIn.token)) {
        m_stores.user.forgetFarewell(farewell->signIn.token);
        m_services.saved.saveUser();
    }
}

void SignInAnswers::farewellExpired(const ApiClientEvent &event)
{
    const RequestRegistry::Entry *farewell = m_services.registry.find(event.mUid);
    const SignIn *kept = farewell ? m_stores.user.farewellOf(farewell->signIn.token) : nullptr;
    if (!kept) {
        return;
    }
    if (kept->refreshToken.isEmpty()) {
        // Nothing can renew it, so it signs nothing any more.
        farewellEnded(event);
    } else if (!m_renewedPairs.contains(kept->token)) {
        m_services.requests.renewFarewell(*kept);
    }
    // A pair renewed in this run that has expired again waits for a later try, or a server that takes no token would
    // keep the two requests going for ever.
}

void SignInAnswers::renewalOutlived(const ApiClientEvent &event)
{
    const RequestRegistry::Entry *renewal = m_services.registry.find(event.mUid);
    if (!renewal || Json::text(event.data.data["token"]).isEmpty()) {
        return; // The farewell keeps its pair for a later try.
    }
    // The farewell ends the new pair in the old one's place, which the server has let go; a pair renewed for a
    // sign-in that has ended without one gets its own.
    User &user = m_stores.user;
    const QString renewed = renewal->signIn.token;
    const SignIn *farewell = user.farewellOf(renewed);
    const SignIn pair = withPair(farewell ? *farewell : renewal->signIn, event.data.data);
    m_renewedPairs.insert(pair.token);
    user.forgetFarewell(renewed);
    letGo(pair);
}

void SignInAnswers::tellRefusal(const ApiClientEvent &event, const QString &toast)
{
    // Only the new sign-in under way is refused: one that stands, read from the file, stays as it is. Another try with
    // the same code may have signed the guest in meanwhile.
    if (event.request.origin.signIn == m_stores.user.newSignIn().serial) {
        m_services.prompts.toast(toast);
    }
}

void SignInAnswers::tokenExpired(const ApiClientEvent &event)
{
    RequestRegistry &registry = m_services.registry;
    const RequestRegistry::Entry *entry = registry.find(event.mUid);
    if (!entry || event.request.method == u"DeleteToken") {
        return; // Nothing is left to do, and a guest who has signed out is not to be asked to sign in.
    }
    if (!RequestRegistry::carriedSignIn(event.request)) {
        // No sign-in token went with it, so there is nothing to renew: it came from a guest who was not signed in, or
        // it is a push request, whose token is the device's.
        m_handler.giveUp(event);
        return;
    }
    if (event.request.method == u"RefreshToken") {
        refreshRefused();
        return;
    }
    if (entry->waitedForToken) {
        m_handler.giveUp(event); // Or a server that rejects every token would keep the two requests going for ever.
        return;
    }
    const User &user = m_stores.user;
    if (!user.signInOf(event.request.origin.signIn)) {
        // Its sign-in has ended since, which dropped the account's own requests: this one goes without it, and asks
        // no other sign-in to renew.
        registry.apiRequest(event.mUid);
        return;
    }

    registry.hold(event.mUid, Waiting::ForRefresh);
    // A farewell's renewal, or that of a sign-in that has ended, renews nothing of this one.
    const auto renewing = [serial = user.signIn().serial](const RequestRegistry::Entry &renewal) {
        return renewal.request.method == u"RefreshToken" && renewal.request.origin.signIn == serial;
    };
    if (registry.findIf(renewing)) {
        return;
    }
    if (event.request.data["token"] != user.authToken) {
        registry.resendWaitingForToken(); // Renewed meanwhile.
    } else if (user.authRefreshToken.isEmpty()) {
        refreshRefused(); // Nothing to renew it with.
    } else {
        m_services.requests.refreshToken();
    }
}

void SignInAnswers::tokenRefreshed(const QJsonObject &payload)
{
    const QString token = Json::text(payload["token"]);
    if (token.isEmpty()) {
        dropWaitingRequests();
        return;
    }
    User &user = m_stores.user;
    user.authToken = token;
    user.authRefreshToken = Json::text(payload["refreshToken"]);
    m_services.saved.saveUser();
    user.setAuthorized(true);
    m_services.registry.resendWaitingForToken();
    m_services.requests.resendFarewells();
}

void SignInAnswers::refreshRefused()
{
    m_services.requests.endSignIn(RequestCatalogue::Farewell::None);
    m_services.saved.saveUser();
    // A sign-in that the screen already has under way goes on where it is.
    if (!m_screens.RootAuth.isVisible()) {
        VisualManager::showElement(m_screens.RootAuth);
    }
}

void SignInAnswers::dropWaitingRequests()
{
    RequestRegistry &registry = m_services.registry;
    for (const QString &mUid : registry.waiting(Waiting::ForRefresh)) {
        if (const RequestRegistry::Entry *entry = registry.find(mUid)) {
            const ApiClientEvent event{.mUid = mUid, .request = entry->request};
            registry.cancel(mUid);
            m_handler.giveUp(event);
        }
    }
    // They have no answers of their own to close a wait box that a second press may have brought back.
    m_services.requests.closeDroppedWaitBox();
}
