#pragma once

#include "app/answers/AnswerHandler.h"

/// The answers of the order itself, and of the guest's discount.
class OrderAnswers : Area
{
public:
    OrderAnswers(const Context &context, AnswerHandler &handler);

private:
    void orderCreated(const ApiClientEvent &event);
    QString acceptedMessage() const;
    void orderFailed(const ApiClientEvent &event);
    /// The guest has been told of the order's outcome, which the order's commands follow.
    void outcomeTold(const ApiClientEvent &event);
    /// True when the answer is news, and for the order's number. One that is not news changes nothing.
    bool takeServerDiscount(const RequestObject &request, int percent);
    void announceDiscount();
};
