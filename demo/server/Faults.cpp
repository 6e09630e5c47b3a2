/*
 * Picks the fault for a request and keeps answers back until they are released. take() looks for a
 * queued fault, then a standing one, then asks the chooser, while both public releases pass
 * through releaseIf() with their own test of the name.
 */
#include "server/Faults.h"

#include <algorithm>
#include <utility>

void Faults::clear(const QString &name)
{
    m_once.remove(name);
    m_standing.remove(name);
}

void Faults::clear()
{
    m_once.clear();
    m_standing.clear();
    m_chooser = {};
}

int Faults::heldCount(const QString &name) const
{
    return int(name.isEmpty() ? m_held.size() : std::ranges::count(m_held, name, &HeldAnswer::name));
}

void Faults::release(const QString &name)
{
    releaseIf([&name](const QString &held) { return name.isEmpty() || held == name; });
}

void Faults::releaseOthers(const QString &name)
{
    releaseIf([&name](const QString &held) { return held != name; });
}

void Faults::releaseIf(const std::function<bool(const QString &name)> &sends)
{
    // Empties the list before sending, so an answer that is held while this loop runs joins the
    // new list and cannot disturb the iteration. Those not sent go back in their old order.
    const QList<HeldAnswer> answers = std::exchange(m_held, {});
    for (const HeldAnswer &answer : answers) {
        if (sends(answer.name)) {
            answer.send();
        } else {
            m_held.append(answer);
        }
    }
}

Fault Faults::take(const Request &request)
{
    // A queue that is used up stays in the hash, so finding the name is not enough.
    if (const auto queue = m_once.find(request.name); queue != m_once.end() && !queue->isEmpty()) {
        return queue->takeFirst();
    }
    if (m_standing.contains(request.name)) {
        return m_standing.value(request.name);
    }
    return m_chooser ? m_chooser(request) : Fault();
}

void Faults::hold(const QString &name, std::function<void()> send)
{
    m_held.append({name, std::move(send)});
}
