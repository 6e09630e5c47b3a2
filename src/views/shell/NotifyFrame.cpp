#include "views/shell/NotifyFrame.h"

NotifyFrame::NotifyFrame(MainEventDispatcher &dispatcher)
    : Frame("RootNotify", dispatcher)
{
}

void NotifyFrame::setFrameData(const NotifyObject &data)
{
    // Emptying the page first has a picture that failed last time tried again.
    m_frameData = {};
    Q_EMIT changed();
    m_frameData = data;
    Q_EMIT changed();
    setVisible(true);
}
