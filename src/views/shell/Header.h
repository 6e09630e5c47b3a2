#pragma once

#include "components/Frame.h"
#include "models/Basket.h"
#include "models/Dialogs.h"
#include "models/MessageObject.h"

// TODO: outline only.
class Header : public Frame
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Frames belong to the application")

public:
    explicit Header(MainEventDispatcher &dispatcher)
        : Frame("RootHeader", dispatcher)
    {
    }

    void setTitle(const QString &) { setVisible(true); }
    bool canBack() const { return true; }
};
