/*
 * Adds up the time that the main thread spends on events, timing the outermost one alone because
 * nested events fall within it.
 */
#include "probes/TimedApp.h"

#include "Sample.h"

#include <QThread>

bool TimedApp::notify(QObject *receiver, QEvent *event)
{
    // The thread is compared first, so other threads never touch m_busy. A nested call finds it
    // true and is passed on untimed.
    if (QThread::currentThread() != thread() || std::exchange(m_busy, true)) {
        return DesktopApp::notify(receiver, event);
    }
    const double begin = Sample::now();
    const bool handled = DesktopApp::notify(receiver, event);
    m_busyTime += Sample::now() - begin;
    m_busy = false;
    return handled;
}
