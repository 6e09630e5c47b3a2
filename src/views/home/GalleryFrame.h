#pragma once

#include "components/Frame.h"
#include "models/Basket.h"
#include "models/Dialogs.h"
#include "models/MessageObject.h"

// TODO: outline only.
class GalleryFrame : public Frame
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Frames belong to the application")

public:
    explicit GalleryFrame(MainEventDispatcher &dispatcher)
        : Frame("RootGallery", dispatcher)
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
