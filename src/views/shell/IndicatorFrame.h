#pragma once

#include "components/Frame.h"
#include "models/Dialogs.h"

class Settings;

/// What stands over the app while it starts: the splash picture, a status line, and the ways on after a failure.
class IndicatorFrame : public Frame
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Frames belong to the application")
    Q_PROPERTY(QString status READ status NOTIFY changed)
    Q_PROPERTY(bool failed READ hasFailed NOTIFY changed)
    Q_PROPERTY(bool offline READ isOffline NOTIFY changed)
    Q_PROPERTY(bool canQuit READ canQuit NOTIFY changed)

public:
    IndicatorFrame(MainEventDispatcher &dispatcher, const Settings &settings);

    const IndicatorObject &frameData() const { return m_frameData; }
    void setFrameData(const IndicatorObject &data);

    QString status() const { return m_frameData.title; }
    /// The start has stopped, and the guest may repeat it.
    bool hasFailed() const;
    /// The start goes on by itself when the connection returns.
    bool isOffline() const;
    bool canQuit() const;

    Q_INVOKABLE void repeat() { dispatch("ROOT_INDICATOR", "REPEAT_REQUEST", m_frameData.mUid); }
    Q_INVOKABLE void quit() { dispatch("ROOT_INDICATOR", "QUIT"); }

Q_SIGNALS:
    void changed();

private:
    const Settings &m_settings;
    IndicatorObject m_frameData;
};
