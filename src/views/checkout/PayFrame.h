#pragma once

#include "components/Page.h"
#include "models/Basket.h"
#include "models/Dialogs.h"
#include "models/MessageObject.h"

// TODO: outline only.
class PayFrame : public Page
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Frames belong to the application")

public:
    explicit PayFrame(MainEventDispatcher &dispatcher)
        : Page("RootPay", dispatcher)
    {
    }

    void showMenu(const PayMenuObject &) { }
    void hideStage(bool) { }
    bool isSuccess() const { return false; }
    void hide() { setVisible(false); }
};
