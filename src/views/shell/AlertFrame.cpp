#include "views/shell/AlertFrame.h"

AlertFrame::AlertFrame(MainEventDispatcher &dispatcher)
    : Frame("RootAlert", dispatcher)
{
}

void AlertFrame::setFrameData(const AlertObject &data)
{
    m_frameData = data;
    Q_EMIT changed();
    setVisible(true);
}

void AlertFrame::press(int number)
{
    // A copy, and hiding comes first: the answer may open the next box.
    if (const auto button = number == 1 ? m_frameData.button1 : m_frameData.button2) {
        setVisible(false);
        dispatch("ROOT_ALERT", button->operation, button->data);
    }
}

void AlertFrame::tapBeside()
{
    if (m_frameData.closing) {
        setVisible(false);
    }
}
