/*
 * Turns calls from the app into API requests: each method gathers its fields from the stores,
 * picks how the request is signed and what effect it has, and hands it to the registry. The
 * registry holds requests under an id, and that id ties the wait box to the request it stands for.
 * Before sending, several methods search the registry for an earlier request of the same kind, so
 * that one question is not asked twice. Ending a sign-in or an order cancels by serial number, so
 * requests belonging to another sign-in or order are left alone.
 */
#include "app/requests/RequestCatalogue.h"

#include "app/requests/OrderRequest.h"
#include "app/requests/RequestRegistry.h"
#include "models/Json.h"
#include "tools/Stores.h"
#include "views/shell/BusyFrame.h"

namespace {

constexpr auto GUEST = "DrulioGuestService";
constexpr auto AUTH = "ClientAuthService";
constexpr auto ACCOUNT = "ClientUserService";
constexpr auto LOYALTY = "PlatiusService";
constexpr auto ORDERS = "OrderService";
constexpr auto PAYMENT = "PaymentService";
constexpr auto BANK = "AlfaBankService";
constexpr auto PUSH = "PushMessageService";

struct Method {
    const char *service;
    const char *name;
};
/// Every request that the catalogue makes, each by its method, with the service that has it.
constexpr std::array METHODS{
    Method{GUEST, "GetObject"},
    Method{GUEST, "GetDiscount"},
    Method{GUEST, "CreateOrder"},
    Method{AUTH, "SendCodeToPhone"},
    Method{AUTH, "CreateTokenBySession"},
    Method{AUTH, "RefreshToken"},
    Method{AUTH, "DeleteToken"},
    Method{ACCOUNT, "GetAccountData"},
    Method{ACCOUNT, "SetName"},
    Method{ACCOUNT, "GetFavorites"},
    Method{ACCOUNT, "UpdateFavoriteItem"},
    Method{ACCOUNT, "GetOrders"},
    Method{ACCOUNT, "GetOrderById"},
    Method{ACCOUNT, "GetAddresses"},
    Method{ACCOUNT, "SaveAddress"},
    Method{ACCOUNT, "DeleteAddress"},
    Method{LOYALTY, "GetCustomerDataByPhone"},
    Method{ORDERS, "DiscardOrder"},
    Method{ORDERS, "SendOrderReview"},
    Method{PAYMENT, "ChangePaySystem"},
    Method{BANK, "GetPaymentInfo"},
    Method{BANK, "GetPaymentForm"},
    Method{PUSH, "saveUserToken"},
    Method{PUSH, "getPushMessageData"},
};

// The comparison is exact and heeds case, so saveUserToken must be asked for with its small first
// letter. The result points into a constant table and stays valid; null means that the method is
// not listed.
const Method *methodOf(QAnyStringView name)
{
    const auto found = std::ranges::find_if(
        METHODS, [name](const Method &method) { return QAnyStringView::equal(name, QLatin1StringView(method.name)); });
    return found != METHODS.end() ? &*found : nullptr;
}

/// A request of a method of the table, which names its service.
RequestObject request(const char *method, const QJsonObject &data, const RequestOrigin &origin = {})
{
    // A new method needs its row in the table first. The assertion stops a debug build on one that
    // is not listed.
    const Method *known = methodOf(QLatin1StringView(method));
    Q_ASSERT(known);
    return {known ? known->service : QString(), method, data, origin};
}

/// Undefined, which leaves the field out, when there is no id.
QJsonValue idField(const Id &id)
{
    // Inserting an undefined value into a QJsonObject removes the key, so the server sees no field
    // instead of an empty one.
    return id.isEmpty() ? QJsonValue(QJsonValue::Undefined) : id.toJson();
}

} // namespace

bool RequestCatalogue::sends(const QString &method)
{
    return methodOf(method) != nullptr;
}

RequestCatalogue::RequestCatalogue(Stores &stores, RequestRegistry &registry, BusyFrame &waitBox)
    : m_stores(stores)
    , m_registry(registry)
    , m_waitBox(waitBox)
{
}

void RequestCatalogue::getObject()
{
    const Settings &settings = m_stores.settings;
    // The height sent includes the status bar: a screen height of 800 with a bar of 24 goes as 840
    // less 16, that is 824.
    const QJsonObject data{
        {"deviceId", m_stores.device.id()},
        {"objectId", settings.PLACE_ID},
        {"dataVersion", m_stores.place.version()},
        {"themeName", Json::textOrNull(m_stores.theme.name())},
        {"themeVersion", m_stores.theme.version()},
        {"os", settings.os()},
        {"screenX", settings.screenWidth},
        {"screenY", settings.screenHeight + settings.statusBarHeight()},
        {"Apptype", settings.appId},
        {"appVersion", settings.appVersion},
    };
    // No wait box is opened here; the registry gets the name of a frame instead.
    send(request("GetObject", data), Signing::Never, Effect::Other, "RootIndicator");
}

void RequestCatalogue::getDiscount()
{
    // One question for each number: an answer that is still to come will do.
    const auto asked = [&phone = m_stores.user.phone](const RequestRegistry::Entry &entry) {
        // The phone is compared too, so a changed number is asked about even while the answer for
        // the old one is out. The captured reference is used just within this call.
        return entry.request.method == u"GetDiscount" && entry.request.data["phone"] == phone;
    };
    if (!m_stores.place.getServerDiscount() || m_registry.findIf(asked)) {
        return;
    }
    const QJsonObject data{
        {"appId", m_stores.settings.appId},
        {"objectId", m_stores.settings.PLACE_ID},
        {"deviceId", m_stores.device.id()},
        {"phone", m_stores.user.phone},
    };
    send(request("GetDiscount", data), Signing::Never, Effect::Other, "RootPlace");
}

void RequestCatalogue::sendCodeToPhone()
{
    // The country prefix is added here, so the client id has to be kept without it.
    const QJsonObject data{{"account", m_stores.settings.PLACE_ID},
                           {"phone", "+7" + m_stores.user.newSignIn().clientId}};
    send(request("SendCodeToPhone", data), Signing::ByNewSignIn);
}

void RequestCatalogue::createTokenBySession()
{
    // Each would win a pair of its own for the same session.
    const auto underWay = [serial = m_stores.user.newSignIn().serial](const RequestRegistry::Entry &entry) {
        // Matching by serial lets a fresh sign-in send its own request although one of an earlier
        // sign-in is still out.
        return entry.request.method == u"CreateTokenBySession" && entry.request.origin.signIn == serial;
    };
    if (const RequestRegistry::Entry *earlier = m_registry.findIf(underWay)) {
        // The guest goes on waiting for the earlier request, under its id, so cancelling the wait
        // box reaches that one.
        showWaitBox("CreateTokenBySession", earlier->respond.mUid);
        return;
    }
    sendAndWait(request("CreateTokenBySession", {{"session", m_stores.user.newSignIn().session}}), Signing::ByNewSignIn,
                Effect::WinsToken);
}

void RequestCatalogue::refreshToken()
{
    // The token effect matters to endSignIn, which lets a running request of this kind finish.
    send(request("RefreshToken", {{"refreshToken", m_stores.user.authRefreshToken}}), Signing::Always,
         Effect::WinsToken);
}

void RequestCatalogue::resendFarewells()
{
    // Safe to call repeatedly: a farewell is sent again only when no DeleteToken or RefreshToken
    // signed with its token is in the registry.
    for (const SignIn &farewell : std::as_const(m_stores.user.farewells)) {
        // Its renewal under way brings the pair that the farewell is to end.
        const auto carries = [&farewell](const RequestRegistry::Entry &entry) {
            return (entry.request.method == u"DeleteToken" || entry.request.method == u"RefreshToken")
                && entry.signIn.token == farewell.token;
        };
        if (!m_registry.findIf(carries)) {
            sendFarewell(farewell);
        }
    }
}

void RequestCatalogue::renewFarewell(const SignIn &farewell)
{
    // The refresh token comes from the farewell, not from the current user, whose sign-in may be
    // another one by now.
    sendSignedBy(request("RefreshToken", {{"refreshToken", farewell.refreshToken}}), farewell);
}

void RequestCatalogue::sendFarewell(const SignIn &farewell)
{
    sendSignedBy(request("DeleteToken", {}), farewell);
}

void RequestCatalogue::sendSignedBy(const RequestObject &request, const SignIn &farewell)
{
    // Registered with the sign-in passed in, not the one that stands. Both the renewal and the
    // DeleteToken are marked as ending a sign-in, which keeps them apart from a RefreshToken for
    // the guest's current one.
    m_registry.apiRequest(m_registry.registerSignedBy(request, farewell, Effect::EndsSignIn));
}

void RequestCatalogue::getAccountData()
{
    send(request("GetAccountData", {}), Signing::Always, Effect::Other, "RootPlace");
}

void RequestCatalogue::getCustomerDataByPhone()
{
    const QJsonObject data{{"accountId", m_stores.settings.PLACE_ID}, {"clientPhone", m_stores.user.clientId}};
    send(request("GetCustomerDataByPhone", data), Signing::Always);
}

void RequestCatalogue::setName()
{
    send(request("SetName", {{"name", m_stores.user.clientName}}), Signing::Always);
}

void RequestCatalogue::getFavorites(WaitBox waitBox)
{
    const QJsonObject data{{"syncSystem", Json::textOrNull(m_stores.place.syncSystem())}};
    const QString mUid = send(request("GetFavorites", data), Signing::Always);
    // The request goes out either way; the argument decides just whether the guest is made to wait
    // for it.
    if (waitBox == WaitBox::Shown) {
        showWaitBox("GetFavorites", mUid);
    }
}

void RequestCatalogue::updateFavoriteItem(const Id &item, bool enabled)
{
    const QJsonObject data{
        {"syncSystem", Json::textOrNull(m_stores.place.syncSystem())},
        {"item", item.toJson()},
        {"enabled", enabled},
        {"accountId", m_stores.settings.PLACE_ID},
    };
    send(request("UpdateFavoriteItem", data), Signing::Always);
}

void RequestCatalogue::getOrders(int offset)
{
    // One call asks for one page of fixed size, starting at the offset; the caller moves the
    // offset on.
    const QJsonObject data{{"offset", offset}, {"amount", Settings::ORDERS_AMOUNT_PER_REQUEST}};
    sendAndWait(request("GetOrders", data), Signing::Always);
}

void RequestCatalogue::getOrderById(const Id &order)
{
    // Signed only while signed in, it is the account's all the same: it goes, and its answer counts, only while the
    // sign-in stands.
    sendAndWait(request("GetOrderById", {{"order", order.toJson()}}, {.ofSignIn = true}), Signing::IfSignedIn);
}

void RequestCatalogue::getAddresses()
{
    sendAndWait(request("GetAddresses", {}), Signing::Always);
}

void RequestCatalogue::saveAddress(const RequestObject &order)
{
    // Into the account under which the order went, while that sign-in stands. An order of a guest who was not signed
    // in, made under no sign-in, or one whose sign-in has ended since, leaves its address to no account.
    if (order.origin.signIn != m_stores.user.signIn().serial) {
        return;
    }
    send(request("SaveAddress", {{"address", OrderRequest::addressToSave(order.data)}}), Signing::Always);
}

void RequestCatalogue::deleteAddress(const AccountAddressObject &address)
{
    // The address is named by its stored value, not by an id.
    sendAndWait(request("DeleteAddress", {{"address", address.addressValue}}), Signing::Always);
}

void RequestCatalogue::endSignIn(Farewell farewell)
{
    User &user = m_stores.user;
    // A token request that is out goes on: the pair that it may bring is ended when it comes.
    m_registry.cancelIf([ended = user.signIn().serial](const RequestRegistry::Entry &entry) {
        // For example, a GetOrders of the ended sign-in is dropped, and so is a RefreshToken that
        // has yet to go out. A RefreshToken already running stays.
        return entry.request.origin.ofSignIn && entry.request.origin.signIn == ended
            && !(entry.running && entry.effect == Effect::WinsToken);
    });
    // This has to come before clearSignIn, since the farewell is made from the sign-in data that
    // the clearing removes.
    if (farewell == Farewell::DeleteToken) {
        user.keepFarewell(user.signIn());
    }
    user.clearSignIn();
    // Sends the farewell just kept, along with older ones that are not on their way.
    resendFarewells();
    m_registry.resendWaitingForToken();
    // Last, because the request behind the wait box may be among those cancelled above.
    closeDroppedWaitBox();
}

bool RequestCatalogue::apiCreateOrder(const QJsonObject &order)
{
    // A newer order replaces one that waits to be sent again.
    if (const RequestRegistry::Entry *waiting = m_registry.findMethod("CreateOrder"); waiting && !waiting->running) {
        // Without this step waitAgainFor would find the waiting order and the new one would be
        // refused. Afterwards just an order that is already running can hold the new one back.
        m_registry.cancel(waiting->respond.mUid);
    }
    if (waitAgainFor("CreateOrder", "CreateOrder")) {
        return false;
    }
    // The order is sent first, as the wait box needs the id that sending returns.
    showWaitBox("CreateOrder", send(request("CreateOrder", order), Signing::IfSignedIn, Effect::ChangesOrder));
    return true;
}

void RequestCatalogue::discardOrder()
{
    // Without an order held, every request about none would count as about it.
    if (!m_stores.order.isHeld()) {
        return;
    }
    QJsonObject data;
    // An order without an id is still discarded; the field is then missing from the request.
    data.insert("orderId", idField(m_stores.order.data.orderId));
    // This request follows the order but does not carry its serial, so the cancelling below does
    // not take it along. It must go before the order is cancelled, while the order's id can still
    // be read.
    send(request("DiscardOrder", data, {.followsOrder = true}), Signing::IfSignedIn);
    // Takes the payment requests made by aboutOrder, which carry this serial. The serial is read
    // before the order is let go.
    m_registry.cancelIf([order = m_stores.order.serial()](const RequestRegistry::Entry &entry) {
        return entry.request.origin.order == order;
    });
    m_stores.order.cancel();
    closeDroppedWaitBox();
}

void RequestCatalogue::changePaySystem()
{
    // If a change is already out, the check itself shows its wait box again, so a second tap does
    // not go unanswered.
    if (!m_stores.order.isHeld() || showChangeUnderWay()) {
        return;
    }
    QJsonObject data = orderFields(m_stores.order.data.orderId);
    // Cash is the one pay system that this request ever asks for.
    data["paySystemId"] = PaySystemObject::Cash;
    data["phone"] = m_stores.user.phone;
    showWaitBox("PaySystemChange",
                send(aboutOrder("ChangePaySystem", data), Signing::IfSignedIn, Effect::ChangesOrder));
}

bool RequestCatalogue::showChangeUnderWay()
{
    // The wait box text goes by another name than the method, so the two arguments must not be
    // swapped or merged.
    return waitAgainFor("ChangePaySystem", "PaySystemChange");
}

void RequestCatalogue::getPaymentInfo()
{
    if (m_stores.order.isHeld()) {
        sendAndWait(aboutOrder("GetPaymentInfo", orderFields(m_stores.order.data.orderId)), Signing::IfSignedIn);
    }
}

void RequestCatalogue::getPaymentForm()
{
    const CreatedOrderObject &order = m_stores.order.data;
    // The payment form goes by the external number if the order has one, and by the order's own id
    // otherwise. GetPaymentInfo uses the order's own id in both cases.
    const Id &number = order.externalOrderId.isEmpty() ? order.orderId : order.externalOrderId;
    if (m_stores.order.isHeld()) {
        sendAndWait(aboutOrder("GetPaymentForm", orderFields(number)), Signing::IfSignedIn);
    }
}

void RequestCatalogue::sendOrderReview(const ReviewObject &review)
{
    send(request("SendOrderReview", review.toJson()), Signing::Never);
}

void RequestCatalogue::saveUserToken()
{
    send(request("saveUserToken", pushFields()), Signing::Never);
}

QString RequestCatalogue::registerPushMessageRequest(const QJsonValue &pushId)
{
    QJsonObject data = pushFields();
    data["pushId"] = pushId;
    // Registered but not sent: the caller keeps the id and passes it to sendPushMessageRequest
    // later.
    return m_registry.registerNewRequest(request("getPushMessageData", data), Signing::Never);
}

void RequestCatalogue::sendPushMessageRequest(const QString &mUid)
{
    // The fields must be refreshed before the request goes out, or it would carry the push token
    // as it stood at registration.
    m_registry.update(mUid, pushFields());
    m_registry.apiRequest(mUid);
}

QString RequestCatalogue::send(const RequestObject &request, Signing signing, Effect effect, const QString &frame)
{
    // Registering comes first, because sending works by the id that it gives.
    const QString mUid = m_registry.registerNewRequest(request, signing, effect, frame);
    m_registry.apiRequest(mUid);
    return mUid;
}

void RequestCatalogue::sendAndWait(const RequestObject &request, Signing signing, Effect effect)
{
    // The method's name also picks the wait box text, so GetOrders shows
    // RootBusy.label.text.GetOrders. A method sent this way needs a text under its own name.
    showWaitBox(request.method, send(request, signing, effect));
}

void RequestCatalogue::closeDroppedWaitBox()
{
    // A visible box without an id belongs to no request and stays open. One whose id the registry
    // still knows stays as well, since its answer may come.
    if (m_waitBox.isVisible() && !m_waitBox.frameData().mUid.isEmpty()
        && !m_registry.find(m_waitBox.frameData().mUid)) {
        m_waitBox.setVisible(false);
    }
}

void RequestCatalogue::showWaitBox(const QString &what, const QString &mUid)
{
    m_waitBox.setFrameData({"RootBusy.label.text." + what, mUid});
}

bool RequestCatalogue::waitAgainFor(const QString &method, const QString &what)
{
    // Every request that the registry holds goes out by itself, also one that waits for the connection or a token.
    const RequestRegistry::Entry *earlier = m_registry.findMethod(method);
    if (!earlier) {
        return false;
    }
    showWaitBox(what, earlier->respond.mUid);
    return true;
}

RequestObject RequestCatalogue::aboutOrder(const char *method, const QJsonObject &data) const
{
    // The serial is taken when the request is made. It lets discardOrder find the request later
    // and marks which order the answer is about.
    return request(method, data, {.order = m_stores.order.serial(), .followsOrder = true});
}

QJsonObject RequestCatalogue::orderFields(const Id &orderId) const
{
    // The order id is inserted separately, so that an empty one leaves the account id alone in the
    // record.
    QJsonObject data{{"accountId", m_stores.settings.PLACE_ID}};
    data.insert("orderId", idField(orderId));
    return data;
}

QJsonObject RequestCatalogue::pushFields() const
{
    const Settings &settings = m_stores.settings;
    // Read afresh at each call, since the push token can change while the app runs.
    return {
        {"appId", settings.appId},          {"appVersion", settings.appVersion}, {"deviceId", m_stores.device.id()},
        {"token", m_stores.user.pushToken}, {"objectId", settings.PLACE_ID},     {"os", settings.os()},
    };
}
