#pragma once

#include "components/Frame.h"
#include "models/Basket.h"
#include "models/Dialogs.h"
#include "models/MessageObject.h"

// TODO: outline only.
class ReviewFrame : public Frame
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Frames belong to the application")

public:
    explicit ReviewFrame(MainEventDispatcher &dispatcher)
        : Frame("RootReview", dispatcher)
    {
    }

    const QString &frameData() const { return m_frameData; }
    void setFrameData(const QString &data)
    {
        m_frameData = data;
        setVisible(true);
    }

private:
    QString m_frameData;
};
