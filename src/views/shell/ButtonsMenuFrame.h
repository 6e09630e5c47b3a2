#pragma once

#include "components/Frame.h"
#include "components/RecordModel.h"
#include "models/Dialogs.h"

/// The button menu: the possible next steps after something went wrong or needs a decision.
class ButtonsMenuFrame : public Frame
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Frames belong to the application")
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString message READ message NOTIFY changed)
    Q_PROPERTY(RecordModel *buttons READ buttons CONSTANT)

public:
    explicit ButtonsMenuFrame(MainEventDispatcher &dispatcher);

    const ButtonsMenuObject &frameData() const { return m_frameData; }
    void setFrameData(const ButtonsMenuObject &data);

    QString title() const { return m_frameData.title; }
    QString message() const { return m_frameData.message; }
    RecordModel *buttons() { return &m_buttons; }

    Q_INVOKABLE void press(int row);
    Q_INVOKABLE void tapBeside();

Q_SIGNALS:
    void changed();

private:
    void frameHide() override { m_buttons.reset(0); }

    ButtonsMenuObject m_frameData;
    int m_openings = 0; ///< So that a button which leads to another menu leaves that one open.
    RecordModel m_buttons;
};
