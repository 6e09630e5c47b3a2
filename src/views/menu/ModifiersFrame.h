#pragma once

#include "components/Frame.h"
#include "models/Basket.h"
#include "models/Dialogs.h"
#include "models/MessageObject.h"

// TODO: outline only.
class ModifiersFrame : public Frame
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Frames belong to the application")

public:
    explicit ModifiersFrame(MainEventDispatcher &dispatcher)
        : Frame("RootModifiers", dispatcher)
    {
    }

    const ModifiersObject &frameData() const { return m_frameData; }
    void setFrameData(const ModifiersObject &data)
    {
        m_frameData = data;
        setVisible(true);
    }
    void setSelectedCount(int) { }

private:
    ModifiersObject m_frameData;
};
