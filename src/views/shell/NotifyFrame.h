/*
 * Keeps the data of one notification and offers its fields to QML as read-only properties. They
 * share one signal, so a single emission has the bindings read all of them again. close just hides
 * the page; the data stays until the next setFrameData replaces it.
 */
#pragma once

#include "components/Frame.h"
#include "models/Dialogs.h"

#include <QUrl>

/// The page that shows the message behind a push notification, exactly as it was received.
class NotifyFrame : public Frame
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Frames belong to the application")
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString text READ text NOTIFY changed)
    Q_PROPERTY(QString caption READ caption NOTIFY changed)
    Q_PROPERTY(QUrl picture READ picture NOTIFY changed)

public:
    explicit NotifyFrame(MainEventDispatcher &dispatcher);

    const NotifyObject &frameData() const { return m_frameData; }
    void setFrameData(const NotifyObject &data);

    QString title() const { return m_frameData.title; }
    QString text() const { return m_frameData.text; }
    QString caption() const { return m_frameData.btnTitle; }
    QUrl picture() const { return m_frameData.imgUrl; }

    Q_INVOKABLE void close() { setVisible(false); }

Q_SIGNALS:
    void changed();

private:
    NotifyObject m_frameData;
};
