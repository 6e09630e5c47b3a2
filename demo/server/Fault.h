#pragma once

#include "server/api/Call.h"
#include "server/http/HttpMessage.h"

#include <functional>
#include <optional>

/// What goes wrong with one request; by default nothing. A request takes effect when it arrives, however late its
/// answer leaves. Where a fault puts something in the answer's place the request has no effect, unless it says so.
struct Fault {
    using Rewriter = std::function<void(QJsonObject &answer)>;

    static Fault delay(int milliseconds);
    /// The answer waits for Faults::release().
    static Fault hold();
    /// The connection breaks in the middle of the answer.
    static Fault drop();
    /// Like drop(), but the request has taken effect.
    static Fault loseAnswer();
    /// The connection closes before the first byte. Qt Network then sends the request again by itself.
    static Fault hangUp();
    /// Status 200 with these bytes.
    static Fault garble(const QByteArray &body = "<html><body>Ведутся технические работы</body></html>");
    static Fault httpStatus(int status);
    /// An error answer with this code.
    static Fault refuse(const QString &resultCode);
    /// A success answer with this code and payload.
    static Fault succeed(const QString &resultCode, const QJsonObject &data = {});
    /// The call takes effect, and `rewriter` changes its whole answer: `result`, `resultCode` and `data`.
    static Fault rewrite(Rewriter rewriter);

    /// This fault, and late as well.
    Fault delayed(int milliseconds) const;
    Fault held() const;

    bool takesEffect = true;
    std::optional<Answer> answer;
    std::optional<HttpResponse> response;
    Rewriter rewriter;
    int delayMs = 0;
    bool isHeld = false;
};
