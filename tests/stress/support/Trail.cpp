/*
 * Keeps the latest steps in a ring of fixed buffers and writes them to standard error on a failed
 * test or a fatal signal. Noting a step also restarts an alarm, so a hang arrives as a signal too.
 * The handler finds the trail through a global pointer, which is set before the handlers are
 * installed.
 */
#include "stress/support/Trail.h"

#include <QTest>

#include <csignal>
#include <unistd.h>

namespace {

constexpr unsigned HANG_SECONDS = 120;
constexpr std::array FATAL_SIGNALS{SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGALRM};

const Trail *current = nullptr;
std::array<struct sigaction, NSIG> formerActions;

void say(const char *text)
{
    [[maybe_unused]] const auto written = write(STDERR_FILENO, text, strlen(text));
}

void restoreActions()
{
    for (const int signal : FATAL_SIGNALS) {
        sigaction(signal, &formerActions[signal], nullptr);
    }
}

} // namespace

Trail::Trail(int seed)
{
    qsnprintf(m_heading.data(), m_heading.size(), "The last steps with VENUE_SEED=%d:\n", seed);
    current = this;
    struct sigaction action = {};
    action.sa_handler = onFatalSignal;
    action.sa_flags = SA_ONSTACK; // So that an endless recursion is reported too.
    for (const int signal : FATAL_SIGNALS) {
        sigaction(signal, &action, &formerActions[signal]);
    }
}

Trail::~Trail()
{
    alarm(0);
    restoreActions();
    if (QTest::currentTestFailed()) {
        print();
    }
}

void Trail::note(const QString &step)
{
    Line &line = m_lines[m_count++ % LENGTH];
    // The 4 bytes are the two leading spaces, the line break and the closing null, so a long step
    // still ends its line.
    qsnprintf(line.data(), line.size(), "  %s\n", step.toUtf8().left(line.size() - 4).constData());
    alarm(HANG_SECONDS);
}

void Trail::onFatalSignal(int signal)
{
    current->print();
    // The former actions must be back before the signal is raised again, or it would end up in
    // this handler once more.
    restoreActions();
    if (signal == SIGALRM) {
        say("The app hangs.\n");
        abort();
    }
    raise(signal);
}

void Trail::print() const
{
    say(m_heading.data());
    // After 250 steps this prints steps 150 to 249, oldest first, from slots 50 to 99 and then 0
    // to 49.
    for (int step = std::max(0, m_count - LENGTH); step < m_count; ++step) {
        say(m_lines[step % LENGTH].data());
    }
}
