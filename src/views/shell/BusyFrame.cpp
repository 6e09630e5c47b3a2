/*
 * Shows a wait message, or a default text key if none was given, and reports a cancelled request
 * by its mUid.
 */
#include "views/shell/BusyFrame.h"

BusyFrame::BusyFrame(MainEventDispatcher &dispatcher)
    : Frame("RootBusy", dispatcher)
{
}

void BusyFrame::setFrameData(const BusyObject &data)
{
    m_frameData = data;
    Q_EMIT changed();
    setVisible(true);
}

QString BusyFrame::message() const
{
    return m_frameData.message.isEmpty() ? "RootBusy.message.text.default" : m_frameData.message;
}

void BusyFrame::cancel()
{
    // Hidden first, so that a box opened during the dispatch stays open.
    setVisible(false);
    dispatch("ROOT_BUSY", "CANCEL_REQUEST", m_frameData.mUid);
}
