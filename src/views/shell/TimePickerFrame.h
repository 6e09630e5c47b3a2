#pragma once

#include "components/Frame.h"
#include "items/shell/Wheels.h"
#include "models/Dialogs.h"

class Clock;

/// The picker of a pick-up time. With the type "DATE" it picks a day instead.
class TimePickerFrame : public Frame
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Frames belong to the application")
    Q_PROPERTY(QString title READ title NOTIFY changed)
    /// What each wheel shows.
    Q_PROPERTY(QStringList values READ values NOTIFY changed)

public:
    TimePickerFrame(MainEventDispatcher &dispatcher, const Clock &clock);

    const TimePickerObject &frameData() const { return m_frameData; }
    void setFrameData(const TimePickerObject &data);

    /// A text key.
    QString title() const;
    QStringList values() const;

    Q_INVOKABLE void turn(int wheel, int step);
    Q_INVOKABLE void accept();
    Q_INVOKABLE void tapBeside() { setVisible(false); }

Q_SIGNALS:
    void changed();

private:
    const Clock &m_clock;
    TimePickerObject m_frameData;
    Wheels m_wheels;
};
