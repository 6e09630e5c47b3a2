#pragma once

#include "components/Frame.h"
#include "models/Basket.h"
#include "models/Dialogs.h"
#include "models/MessageObject.h"

// TODO: outline only.
class AuthFrame : public Frame
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Frames belong to the application")

public:
    explicit AuthFrame(MainEventDispatcher &dispatcher)
        : Frame("RootAuth", dispatcher)
    {
    }

    void getPin() { }
};
