/*
 * Shows a toast and, when its time is up, dispatches HIDE instead of hiding it directly.
 */
#include "views/shell/Messenger.h"

namespace {

constexpr std::chrono::milliseconds SHOWING_TIME(2500);

} // namespace

Messenger::Messenger(MainEventDispatcher &dispatcher)
    : Frame("RootMessenger", dispatcher)
{
    m_timer.setSingleShot(true);
    m_timer.callOnTimeout(this, [this] { dispatch("ROOT_MESSENGER", "HIDE"); });
}

void Messenger::setData(const MessageObject &data)
{
    m_data = data;
    Q_EMIT changed();
    // A message that arrives after 2000 ms has 500 ms left.
    if (!m_timer.isActive()) {
        m_timer.start(SHOWING_TIME);
    }
    setVisible(true);
}

void Messenger::close()
{
    // Left running, the timer would cut the next message short.
    m_timer.stop();
    setVisible(false);
}
