/*
 * Builds faults as plain values. Each factory sets just the fields that matter to it, and the rest
 * keep the defaults of the struct: the request takes effect, with its own answer and no delay.
 */
#include "server/Fault.h"

Fault Fault::delay(int milliseconds)
{
    return {.delayMs = milliseconds};
}

Fault Fault::hold()
{
    return {.isHeld = true};
}

Fault Fault::drop()
{
    // Breaks off exactly as loseAnswer() does; the two differ only in whether the request takes
    // effect.
    return {.takesEffect = false, .response = loseAnswer().response};
}

Fault Fault::loseAnswer()
{
    return {.response = HttpResponse{.body = R"({"result":1})", .delivery = HttpResponse::Delivery::CutShort}};
}

Fault Fault::hangUp()
{
    return {.takesEffect = false, .response = HttpResponse{.delivery = HttpResponse::Delivery::None}};
}

Fault Fault::garble(const QByteArray &body)
{
    return {.takesEffect = false, .response = HttpResponse{.body = body}};
}

Fault Fault::httpStatus(int status)
{
    return {.takesEffect = false, .response = HttpResponse{.status = status}};
}

Fault Fault::refuse(const QString &resultCode)
{
    return {.takesEffect = false, .answer = Answer::error(resultCode)};
}

Fault Fault::succeed(const QString &resultCode, const QJsonObject &data)
{
    return {.takesEffect = false, .answer = Answer::success(resultCode, data)};
}

Fault Fault::rewrite(Rewriter rewriter)
{
    return {.rewriter = std::move(rewriter)};
}

// Works on a copy, so calls can be chained and the original stays as it was: hold().delayed(500)
// is both held and late.
Fault Fault::delayed(int milliseconds) const
{
    Fault fault = *this;
    fault.delayMs = milliseconds;
    return fault;
}

Fault Fault::held() const
{
    Fault fault = *this;
    fault.isHeld = true;
    return fault;
}
