#pragma once

#include "app/answers/AnswerHandler.h"

struct PaymentInfoObject;

/// The answers of the bank, and of changing an order to cash. Every failure offers the guest the next steps.
class PaymentAnswers : Area
{
public:
    PaymentAnswers(const Context &context, AnswerHandler &handler);

private:
    void stateRead(const PaymentInfoObject &state);
    void showResult(const PaymentInfoObject &state);
    void formGiven(const QString &url);
    void formRefused();
    void bankUnavailable();
    /// The basket keeps what it holds: the order took its own dishes out when it was placed.
    void changedToCash();
    void changeRefused();
};
