/*
 * Builds both handlers and their areas from one shared context. The caller gives only the context;
 * the other members come from their default initializers, which run in the order of declaration,
 * so that order is part of the design.
 */
#pragma once

#include "app/answers/AccountAnswers.h"
#include "app/answers/OrderAnswers.h"
#include "app/answers/PaymentAnswers.h"
#include "app/answers/SignInAnswers.h"
#include "app/answers/StartUpAnswers.h"
#include "app/commands/AccountCommands.h"
#include "app/commands/BasketCommands.h"
#include "app/commands/DeliveryCommands.h"
#include "app/commands/MenuCommands.h"
#include "app/commands/OrderCommands.h"
#include "app/commands/PaymentCommands.h"
#include "app/commands/ShellCommands.h"
#include "app/commands/SignInCommands.h"

/// The two handlers, and the areas that fill their tables.
struct Handlers {
    // Must stay first, since the initializers below read it.
    Area::Context context;

    // Stands before its areas, whose constructors write into its table. Members are destroyed in
    // reverse, so the handler also outlives them.
    CommandHandler commands{};
    ShellCommands shellCommands{context, commands};
    MenuCommands menuCommands{context, commands};
    BasketCommands basketCommands{context, commands};
    DeliveryCommands deliveryCommands{context, commands};
    OrderCommands orderCommands{context, commands};
    PaymentCommands paymentCommands{context, commands};
    SignInCommands signInCommands{context, commands};
    AccountCommands accountCommands{context, commands};

    AnswerHandler answers{context};
    StartUpAnswers startUpAnswers{context, answers};
    SignInAnswers signInAnswers{context, answers};
    AccountAnswers accountAnswers{context, answers};
    OrderAnswers orderAnswers{context, answers};
    PaymentAnswers paymentAnswers{context, answers};
};
