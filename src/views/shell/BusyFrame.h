#pragma once

#include "components/Frame.h"
#include "models/Dialogs.h"

/// The wait box: the app waits for the server or for a web page, and the guest may give up.
class BusyFrame : public Frame
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Frames belong to the application")
    Q_PROPERTY(QString message READ message NOTIFY changed)

public:
    explicit BusyFrame(MainEventDispatcher &dispatcher);

    const BusyObject &frameData() const { return m_frameData; }
    void setFrameData(const BusyObject &data);

    /// A text key.
    QString message() const;

    Q_INVOKABLE void cancel();

Q_SIGNALS:
    void changed();

private:
    BusyObject m_frameData;
};
