#include "server/api/Api.h"

#include "server/services/AuthService.h"

Api::Api(const AuthService &auth)
    : m_auth(auth)
{
}

Answer Api::answer(Call call) const
{
    // The sign-in requests come before there is a token or after it has expired, so their service checks them itself.
    if (call.data.value("isSigned").toBool() && call.service != "ClientAuthService") {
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
