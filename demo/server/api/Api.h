#pragma once

#include "server/api/Call.h"

class AuthService;

/// Finds out who signed a call, and hands it to the service that knows its method.
class Api
{
public:
    explicit Api(const AuthService &auth);

    void add(const Methods &methods) { m_methods.insert(methods); }
    Answer answer(Call call) const;
    /// The ten digits of the account for which the call would be answered; empty when no valid token signed it.
    QString accountOf(const Call &call) const;

private:
    const AuthService &m_auth;
    Methods m_methods;
};
