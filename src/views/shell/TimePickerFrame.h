#pragma once

#include "components/Frame.h"
#include "models/Basket.h"
#include "models/Dialogs.h"
#include "models/MessageObject.h"

// TODO: outline only.
class TimePickerFrame : public Frame
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Frames belong to the application")

public:
    explicit TimePickerFrame(MainEventDispatcher &dispatcher)
        : Frame("RootTimePicker", dispatcher)
    {
    }

    const TimePickerObject &frameData() const { return m_frameData; }
    void setFrameData(const TimePickerObject &data)
    {
        m_frameData = data;
        setVisible(true);
    }

private:
    TimePickerObject m_frameData;
};
