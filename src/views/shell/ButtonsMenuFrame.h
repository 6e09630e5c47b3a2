#pragma once

#include "components/Frame.h"
#include "models/Basket.h"
#include "models/Dialogs.h"
#include "models/MessageObject.h"

// TODO: outline only.
class ButtonsMenuFrame : public Frame
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Frames belong to the application")

public:
    explicit ButtonsMenuFrame(MainEventDispatcher &dispatcher)
        : Frame("RootButtonsMenu", dispatcher)
    {
    }

    const ButtonsMenuObject &frameData() const { return m_frameData; }
    void setFrameData(const ButtonsMenuObject &data)
    {
        m_frameData = data;
        setVisible(true);
    }

private:
    ButtonsMenuObject m_frameData;
};
