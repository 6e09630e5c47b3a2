#pragma once

#include "components/Frame.h"
#include "models/Dialogs.h"

/// The quantity selector: how many units of a modifier option, from 1 to 8.
class SelectorFrame : public Frame
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Frames belong to the application")
    /// For each number in turn, whether it may be chosen.
    Q_PROPERTY(QVariantList allowed READ allowed NOTIFY changed)

public:
    explicit SelectorFrame(MainEventDispatcher &dispatcher);

    const SelectorObject &frameData() const { return m_frameData; }
    void setFrameData(const SelectorObject &data);

    QVariantList allowed() const;

    Q_INVOKABLE void choose(int number);
    Q_INVOKABLE void tapBeside() { choose(0); }
    Q_INVOKABLE void close() { setVisible(false); }

Q_SIGNALS:
    void changed();

private:
    SelectorObject m_frameData;
};
