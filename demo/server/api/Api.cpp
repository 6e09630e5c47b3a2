#include "server/api/Api.h"

#include "server/services/AuthService.h"

namespace {

// The sign-in requests come before there is a token or after it has expired, so their service checks them itself.
bool isCheckedHere(const Call &call)
{
    return call.data.value("isSigned").toBool() && call.service != "ClientAuthService";
}

} // namespace

Api::Api(const AuthService &auth)
    : m_auth(auth)
{
}

Answer Api::answer(Call call) const
{
    if (isCheckedHere(call)) {
        const AuthService::Signer signer = m_auth.signerOf(call);
        if (signer.standing == AuthService::Standing::Expired) {
            return Answer::error("s152");
        }
        if (signer.standing == AuthService::Standing::Unknown) {
            // The app passes over "s151" in silence, as it must: it saves the address of every courier order,
            // also for a guest who is not signed in.
            return Answer::error(call.method == "GetAccountData" ? "cus201" : "s151");
        }
        call.phone = signer.phone;
    }
    const auto method = m_methods.value(call.method);
    return method ? method(call) : Answer::error("s102");
}

QString Api::accountOf(const Call &call) const
{
    if (!isCheckedHere(call)) {
        return {};
    }
    const AuthService::Signer signer = m_auth.signerOf(call);
    return signer.standing == AuthService::Standing::Valid ? signer.phone : QString();
}
