#pragma once

#include "components/Frame.h"
#include "models/Basket.h"
#include "models/Dialogs.h"
#include "models/MessageObject.h"

// TODO: outline only.
class AlertFrame : public Frame
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Frames belong to the application")

public:
    explicit AlertFrame(MainEventDispatcher &dispatcher)
        : Frame("RootAlert", dispatcher)
    {
    }

    const AlertObject &frameData() const { return m_frameData; }
    void setFrameData(const AlertObject &data)
    {
        m_frameData = data;
        setVisible(true);
    }

private:
    AlertObject m_frameData;
};
