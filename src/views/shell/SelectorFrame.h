#pragma once

#include "components/Frame.h"
#include "models/Basket.h"
#include "models/Dialogs.h"
#include "models/MessageObject.h"

// TODO: outline only.
class SelectorFrame : public Frame
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Frames belong to the application")

public:
    explicit SelectorFrame(MainEventDispatcher &dispatcher)
        : Frame("RootSelector", dispatcher)
    {
    }

    const SelectorObject &frameData() const { return m_frameData; }
    void setFrameData(const SelectorObject &data)
    {
        m_frameData = data;
        setVisible(true);
    }

private:
    SelectorObject m_frameData;
};
