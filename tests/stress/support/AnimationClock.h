/*
 * Takes the place of Qt's own animation driver, ticking every 16 ms while animations run, on a
 * clock that can be pushed forward.
 */
#pragma once

#include <QAnimationDriver>
#include <QElapsedTimer>
#include <QTimer>

/// Drives all animations while it exists, and can let their time pass without waiting for it.
class AnimationClock : public QAnimationDriver
{
public:
    AnimationClock()
    {
        connect(&m_ticks, &QTimer::timeout, this, &AnimationClock::advance);
        install();
    }
    ~AnimationClock() override { uninstall(); }

    void skip(int milliseconds)
    {
        // With nothing running there is no time to skip, and the next start would reset it anyway.
        if (isRunning()) {
            m_skipped += milliseconds;
            advance();
        }
    }

    // 40 ms after the start, a skip of 300 makes this 340.
    qint64 elapsed() const override { return m_time.elapsed() + m_skipped; }

private:
    void start() override
    {
        m_time.start();
        m_skipped = 0;
        m_ticks.start(16);
        QAnimationDriver::start();
    }

    void stop() override
    {
        m_ticks.stop();
        QAnimationDriver::stop();
    }

    QElapsedTimer m_time;
    qint64 m_skipped = 0;
    QTimer m_ticks;
};
