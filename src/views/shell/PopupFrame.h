#pragma once

#include "components/Frame.h"
#include "models/Basket.h"
#include "models/Dialogs.h"
#include "models/MessageObject.h"

// TODO: outline only.
class PopupFrame : public Frame
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Frames belong to the application")

public:
    explicit PopupFrame(MainEventDispatcher &dispatcher)
        : Frame("RootPopup", dispatcher)
    {
    }

    const PopupObject &frameData() const { return m_frameData; }
    void setFrameData(const PopupObject &data)
    {
        m_frameData = data;
        setVisible(true);
    }

private:
    PopupObject m_frameData;
};
