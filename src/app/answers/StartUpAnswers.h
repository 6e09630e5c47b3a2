#pragma once

#include "app/Connectivity.h"
#include "app/answers/AnswerHandler.h"

/// The answers of the start-up request and of the push requests, and the reports on the connection.
class StartUpAnswers : Area
{
public:
    StartUpAnswers(const Context &context, AnswerHandler &handler);

private:
    void requestFailed(const ApiClientEvent &event);
    void connectionReported(Connectivity::Status before);
};
