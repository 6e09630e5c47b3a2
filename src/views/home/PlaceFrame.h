#pragma once

#include "components/Page.h"
#include "models/Basket.h"
#include "models/Dialogs.h"
#include "models/MessageObject.h"

// TODO: outline only.
class PlaceFrame : public Page
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Frames belong to the application")

public:
    explicit PlaceFrame(MainEventDispatcher &dispatcher)
        : Page("RootPlace", dispatcher)
    {
    }

    void setPage(int) { }
    void addDutyTime() { }
    bool timeIsEmpty() const { return true; }
    bool isWorking() { return true; }
    QString openTime() const { return {}; }
    QString timeToWait() const { return {}; }
};
