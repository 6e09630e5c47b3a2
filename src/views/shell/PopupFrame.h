#pragma once

#include "components/Frame.h"
#include "models/Dialogs.h"

/// The pick-list: the guest chooses a city, an area, a pick-up point or a saved address.
class PopupFrame : public Frame
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Frames belong to the application")
    /// Text keys or finished texts; none while the list is hidden.
    Q_PROPERTY(QStringList names READ names NOTIFY changed)

public:
    explicit PopupFrame(MainEventDispatcher &dispatcher);

    const PopupObject &frameData() const { return m_frameData; }
    void setFrameData(const PopupObject &data);

    QStringList names() const;

    Q_INVOKABLE void pick(int row);
    Q_INVOKABLE void tapBeside();

Q_SIGNALS:
    void changed();

private:
    void frameHide() override;

    PopupObject m_frameData;
};
