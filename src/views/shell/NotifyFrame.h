#pragma once

#include "components/Frame.h"
#include "models/Basket.h"
#include "models/Dialogs.h"
#include "models/MessageObject.h"

// TODO: outline only.
class NotifyFrame : public Frame
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Frames belong to the application")

public:
    explicit NotifyFrame(MainEventDispatcher &dispatcher)
        : Frame("RootNotify", dispatcher)
    {
    }

    const NotifyObject &frameData() const { return m_frameData; }
    void setFrameData(const NotifyObject &data)
    {
        m_frameData = data;
        setVisible(true);
    }

private:
    NotifyObject m_frameData;
};
