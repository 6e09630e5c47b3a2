#pragma once

#include "components/Frame.h"
#include "models/Dialogs.h"

/// The message box: it tells a result or asks a question.
class AlertFrame : public Frame
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Frames belong to the application")
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString message READ message NOTIFY changed)
    Q_PROPERTY(QString addText1 READ addText1 NOTIFY changed)
    Q_PROPERTY(QString addText2 READ addText2 NOTIFY changed)
    Q_PROPERTY(QString addText3 READ addText3 NOTIFY changed)
    /// The text keys of the captions; empty for a button that the box does not have.
    Q_PROPERTY(QString button1 READ button1 NOTIFY changed)
    Q_PROPERTY(QString button2 READ button2 NOTIFY changed)

public:
    explicit AlertFrame(MainEventDispatcher &dispatcher);

    const AlertObject &frameData() const { return m_frameData; }
    void setFrameData(const AlertObject &data);

    QString title() const { return m_frameData.title; }
    QString message() const { return m_frameData.message; }
    QString addText1() const { return m_frameData.addText1; }
    QString addText2() const { return m_frameData.addText2; }
    QString addText3() const { return m_frameData.addText3; }
    QString button1() const { return m_frameData.button1.value_or(AlertButtonObject()).name; }
    QString button2() const { return m_frameData.button2.value_or(AlertButtonObject()).name; }

    /// `number` is 1 or 2.
    Q_INVOKABLE void press(int number);
    Q_INVOKABLE void tapBeside();

Q_SIGNALS:
    void changed();

private:
    AlertObject m_frameData;
};
