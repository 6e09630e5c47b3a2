#pragma once

#include "components/Page.h"
#include "models/Basket.h"
#include "models/Dialogs.h"
#include "models/MessageObject.h"

// TODO: outline only.
class OrderFrame : public Page
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Frames belong to the application")

public:
    explicit OrderFrame(MainEventDispatcher &dispatcher)
        : Page("RootOrder", dispatcher)
    {
    }

    void saveInputData() { }
    void fillAddress() { }
    void fillPoint() { }
    void checkSum() { }
    double verticalScrollPosition() const { return 0; }
};
