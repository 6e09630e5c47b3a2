/*
 * Checks an API call against a table of known requests and puts each departure into words.
 * violations() looks up the row by service and method, then joins the findings on the common
 * fields, the signing and the fields of that row; CreateOrder gets a further look at its delivery
 * and products. The helpers depend on their arguments alone, so the order in which they are called
 * decides only the order of the lines.
 */
#include "server/api/Protocol.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>

#include <algorithm>
#include <array>

namespace {

// IfSignedIn accepts a call with or without a signature; the other two each accept one kind only.
enum class Signing { Never, IfSignedIn, Always };

struct Form {
    const char *service;
    const char *method;
    Signing signing;
    /// Separated by blanks; a point leads into a record.
    const char *fields;
};

// `syncSystem` is asked of nobody, since a venue need not have one.
constexpr auto forms = std::to_array<Form>({
    {"DrulioGuestService", "GetObject", Signing::Never,
     "deviceId objectId dataVersion themeName themeVersion os screenX screenY Apptype appVersion"},
    {"DrulioGuestService", "GetDiscount", Signing::Never, "appId objectId deviceId phone"},
    {"DrulioGuestService", "CreateOrder", Signing::IfSignedIn,
     "appId appVersion dataVersion accountId deviceId products order.currency order.appPriceWODiscount "
     "order.appPaymentAmount order.discount order.appSumToPay client.clientName client.clientPhone "
     "client.clientComment client.house client.flat client.floor client.entrance client.isDeaf client.street "
     "deliveryService.deliveryId params.personsAmount paySystem.id"},
    {"ClientUserService", "GetAccountData", Signing::Always, ""},
    {"ClientUserService", "GetFavorites", Signing::Always, ""},
    {"ClientUserService", "SetName", Signing::Always, "name"},
    {"ClientUserService", "GetOrders", Signing::Always, "offset amount"},
    {"ClientUserService", "GetOrderById", Signing::IfSignedIn, "order"},
    {"ClientUserService", "GetAddresses", Signing::Always, ""},
    {"ClientUserService", "SaveAddress", Signing::Always,
     "address.city address.street address.house address.flat address.floor address.entrance"},
    {"ClientUserService", "DeleteAddress", Signing::Always, "address"},
    {"ClientUserService", "UpdateFavoriteItem", Signing::Always, "item enabled accountId"},
    {"PlatiusService", "GetCustomerDataByPhone", Signing::Always, "accountId clientPhone"},
    {"ClientAuthService", "SendCodeToPhone", Signing::Always, "account phone"},
    {"ClientAuthService", "CreateTokenBySession", Signing::Always, "session"},
    {"ClientAuthService", "RefreshToken", Signing::Always, "refreshToken"},
    {"ClientAuthService", "DeleteToken", Signing::Always, ""},
    {"PushMessageService", "saveUserToken", Signing::Never, "appId appVersion deviceId token objectId os"},
    {"PushMessageService", "getPushMessageData", Signing::Never, "appId appVersion deviceId token objectId os pushId"},
    {"OrderService", "DiscardOrder", Signing::IfSignedIn, "orderId"},
    {"OrderService", "SendOrderReview", Signing::Never, "order answers comment"},
    {"PaymentService", "ChangePaySystem", Signing::IfSignedIn, "accountId paySystemId orderId phone"},
    {"AlfaBankService", "GetPaymentInfo", Signing::IfSignedIn, "orderId accountId"},
    {"AlfaBankService", "GetPaymentForm", Signing::IfSignedIn, "orderId accountId"},
});

QStringList missingFields(const QJsonObject &record, const QString &fields, const QString &prefix = {})
{
    QStringList problems;
    const QStringList paths = fields.split(' ', Qt::SkipEmptyParts);
    for (const QString &path : paths) {
        QJsonValue value = record;
        const QStringList keys = path.split('.');
        for (const QString &key : keys) {
            value = value.toObject().value(key);
        }
        if (value.isUndefined()) {
            problems.append(prefix + path + " is missing");
        }
    }
    return problems;
}

QStringList commonFieldProblems(const QJsonObject &data)
{
    static const QRegularExpression requestId("^[0-9A-F]{8}(-[0-9A-F]{4}){3}-[0-9A-F]{12}$");
    // clientInfo is a text that itself holds JSON. If it cannot be parsed the object is empty, and
    // each of its four fields is reported as missing.
    const QJsonObject clientInfo = QJsonDocument::fromJson(data["clientInfo"].toString().toUtf8()).object();
    QStringList problems =
        missingFields(data, "lang") + missingFields(clientInfo, "appId appVersion deviceId os", "clientInfo.");
    if (!requestId.match(data["mUid"].toString()).hasMatch()) {
        problems.append("mUid is not an upper-case UUID");
    }
    return problems;
}

// Stops at the first problem, so it returns one line at most. The later checks rely on the earlier
// ones having passed.
QStringList signingProblems(const QJsonObject &data, Signing rule)
{
    static const QRegularExpression signature("^[0-9a-f]{64}$");
    if (!data["isSigned"].isBool()) {
        return {"isSigned is not a boolean"};
    }
    const bool isSigned = data["isSigned"].toBool();
    // The flag picks the rule that it would break: a signed call fails under Never, an unsigned
    // one under Always. IfSignedIn equals neither and passes both ways.
    if (rule == (isSigned ? Signing::Never : Signing::Always)) {
        return {isSigned ? "must not be signed" : "must be signed"};
    }
    if (!isSigned && data.contains("signature")) {
        return {"has a signature although isSigned is false"};
    }
    // Looks at the shape alone: a numeric time, a text as token, and a signature of 64 lower-case
    // hex digits.
    const bool isWellSigned =
        data["time"].isDouble() && data["token"].isString() && signature.match(data["signature"].toString()).hasMatch();
    if (isSigned && !isWellSigned) {
        return {"time, token or signature is missing or misshapen"};
    }
    return {};
}

QStringList orderProblems(const QJsonObject &data)
{
    // Compares with the number 1. Any other value, also a missing one or the text "1", makes
    // pointId and deliveryTime the required fields.
    const bool byCourier = data["deliveryService"]["deliveryId"] == 1;
    QStringList problems = missingFields(data["deliveryService"].toObject(),
                                         byCourier ? "deliveryPrice" : "pointId deliveryTime", "deliveryService.");
    // Each product is checked by itself, so a field that two products lack is reported twice. An
    // empty list adds nothing here; that the field exists at all is checked through the table.
    const QJsonArray products = data["products"].toArray();
    for (const QJsonValue product : products) {
        problems += missingFields(product.toObject(), "id amount price position modifiers name", "products.");
    }
    return problems;
}

} // namespace

QStringList Protocol::violations(const Call &call)
{
    const auto *form = std::ranges::find_if(
        forms, [&](const Form &each) { return call.service == each.service && call.method == each.method; });
    // Without a row there is nothing to compare with, so an unknown pair of service and method
    // returns at once with a single line.
    if (form == forms.end()) {
        return {QString("\"%1\" of \"%2\" is no known request").arg(call.method, call.service)};
    }
    QStringList problems = commonFieldProblems(call.data) + signingProblems(call.data, form->signing)
        + missingFields(call.data, form->fields);
    if (call.method == "CreateOrder") {
        problems += orderProblems(call.data);
    }
    // Names the method in front of each problem, as in "CreateOrder: products.price is missing".
    for (QString &problem : problems) {
        problem.prepend(call.method + ": ");
    }
    return problems;
}
