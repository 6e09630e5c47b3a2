#pragma once

#include <QString>

#include <array>

/// The seed and the last steps of a random run. They are printed when the test has failed, when the process crashes,
/// and when it hangs: two minutes without a step end it. One trail exists at a time.
class Trail
{
public:
    explicit Trail(int seed);
    ~Trail();
    Q_DISABLE_COPY_MOVE(Trail)

    /// To be called before the step is taken.
    void note(const QString &step);

private:
    static constexpr int LENGTH = 100;
    using Line = std::array<char, 200>;

    static void onFatalSignal(int signal);
    void print() const;

    // Of a fixed size, since a signal handler must not allocate.
    Line m_heading{};
    std::array<Line, LENGTH> m_lines{};
    int m_count = 0;
};
