#pragma once

#include "components/Frame.h"
#include "models/Basket.h"
#include "models/Dialogs.h"
#include "models/MessageObject.h"

// TODO: outline only.
class SideMenu : public Frame
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Frames belong to the application")

public:
    explicit SideMenu(MainEventDispatcher &dispatcher)
        : Frame("RootSide", dispatcher)
    {
    }

    void show() { setVisible(true); }
    void hide() { setVisible(false); }
    void recheck() { }
    void enableButton(const QString &, bool) { }
};
