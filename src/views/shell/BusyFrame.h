#pragma once

#include "components/Frame.h"
#include "models/Basket.h"
#include "models/Dialogs.h"
#include "models/MessageObject.h"

// TODO: outline only.
class BusyFrame : public Frame
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Frames belong to the application")

public:
    explicit BusyFrame(MainEventDispatcher &dispatcher)
        : Frame("RootBusy", dispatcher)
    {
    }

    const BusyObject &frameData() const { return m_frameData; }
    void setFrameData(const BusyObject &data)
    {
        m_frameData = data;
        setVisible(true);
    }

private:
    BusyObject m_frameData;
};
