#pragma once

#include "components/Page.h"
#include "models/Basket.h"
#include "models/Dialogs.h"
#include "models/MessageObject.h"

// TODO: outline only.
class SearchFrame : public Page
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Frames belong to the application")

public:
    explicit SearchFrame(MainEventDispatcher &dispatcher)
        : Page("RootSearch", dispatcher)
    {
    }
};
