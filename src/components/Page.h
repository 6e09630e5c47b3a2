#pragma once

#include "components/Frame.h"
#include "models/PageObject.h"

/// A frame below the header bar. The page stack gives it its record first and then shows it.
class Page : public Frame
{
    Q_OBJECT
    QML_ANONYMOUS

public:
    using Frame::Frame;

    const PageObject &frameData() const { return m_frameData; }
    /// For notes that must come back with the page, such as the row last opened.
    PageObject &frameData() { return m_frameData; }
    virtual void setFrameData(const PageObject &data) { m_frameData = data; }

private:
    PageObject m_frameData;
};
