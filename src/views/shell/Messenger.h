#pragma once

#include "components/Frame.h"
#include "models/MessageObject.h"

#include <QTimer>

/// The toast: one short message along the bottom edge, which goes by itself.
class Messenger : public Frame
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Frames belong to the application")
    Q_PROPERTY(QString text READ text NOTIFY changed)

public:
    explicit Messenger(MainEventDispatcher &dispatcher);

    const MessageObject &data() const { return m_data; }
    /// A message that replaces another gets only the rest of its time.
    void setData(const MessageObject &data);
    QString text() const { return m_data.text; }

    Q_INVOKABLE void close();

Q_SIGNALS:
    void changed();

private:
    MessageObject m_data;
    QTimer m_timer;
};
