#pragma once

#include "components/Frame.h"
#include "models/Basket.h"
#include "models/Dialogs.h"
#include "models/MessageObject.h"

// TODO: outline only.
class IndicatorFrame : public Frame
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Frames belong to the application")

public:
    explicit IndicatorFrame(MainEventDispatcher &dispatcher)
        : Frame("RootIndicator", dispatcher)
    {
    }

    const IndicatorObject &frameData() const { return m_frameData; }
    void setFrameData(const IndicatorObject &data)
    {
        m_frameData = data;
        setVisible(true);
    }

private:
    IndicatorObject m_frameData;
};
