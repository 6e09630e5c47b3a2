#pragma once

#include <QList>
#include <QString>

#include <algorithm>

/// A result code of one request's answers, which the server may put on the answer of another request: a refusal of
/// the code that signs in, an account that is not confirmed, an outcome of signing out, an address that is not saved.
struct BorrowedCode {
    QString code;
    /// Whose answer it is.
    QString method;
    bool isSuccess = false;

    static const QList<BorrowedCode> &all()
    {
        static const QList<BorrowedCode> codes{
            {"cas301", "CreateTokenBySession"}, {"cas302", "CreateTokenBySession"}, {"cas303", "CreateTokenBySession"},
            {"cus201", "GetAccountData"},       {"cas501", "DeleteToken"},          {"cas500", "DeleteToken", true},
            {"cus901", "SaveAddress"},          {"cus902", "SaveAddress"},
        };
        return codes;
    }

    /// The request whose answer carries this code; empty for a code of none of them.
    static QString methodOf(const QString &code)
    {
        const auto found = std::ranges::find(all(), code, &BorrowedCode::code);
        return found == all().end() ? QString() : found->method;
    }
};
