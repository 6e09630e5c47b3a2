/*
 * Remembers what the last probe found, and after a failed one arms a one-shot timer that probes
 * again three seconds later.
 */
#include "app/Connectivity.h"

#include "tools/net/ApiClient.h"

namespace {

constexpr std::chrono::seconds REPEAT_AFTER{3};

} // namespace

Connectivity::Connectivity(ApiClient &apiClient)
    : m_apiClient(apiClient)
{
    m_repeat.setSingleShot(true);
    connect(&m_repeat, &QTimer::timeout, this, [this] {
        m_repeating = true;
        m_apiClient.checkInternetStatus();
    });
}

void Connectivity::checkInternetStatus()
{
    m_repeat.stop();
    m_repeating = false;
    m_apiClient.checkInternetStatus();
}

void Connectivity::takeReport(bool up)
{
    const Status before = std::exchange(m_status, up ? Status::Up : Status::Down);
    if (!up) {
        m_repeat.start(REPEAT_AFTER);
    }
    // m_status is already the new one here, so listeners get the old one as the argument.
    if (up || !m_repeating) {
        Q_EMIT reported(before);
    }
}
