/*
 * Holds what a web view should load and whether it is live, a still picture or off the screen, and
 * turns the view's reports into signals. New content waits in m_nextContent until the timer fires,
 * and reports that arrive meanwhile are dropped. Reports are matched by URL, so that the failure
 * or stop of a replaced load raises no signal.
 */
#include "items/shell/WebStage.h"

#include "tools/net/Http.h"

WebStage::WebStage()
{
    m_change.setSingleShot(true);
    m_change.callOnTimeout(this, &WebStage::applyNextContent);
}

bool WebStage::load(const QUrl &url)
{
    const bool allowed = Http::isWebAddress(url);
    replaceContent({.url = allowed ? url : QUrl()});
    return allowed;
}

void WebStage::clear()
{
    m_covered = false;
    hide();
    // Empty content with the timer running means that a load is still queued; without this check
    // it would be applied after the clear.
    if (!isEmpty() || m_change.isActive()) {
        replaceContent({});
    }
}

void WebStage::show()
{
    if (!m_covered) {
        setShowing(Showing::Live);
    }
}

void WebStage::freeze()
{
    if (isLive()) {
        setShowing(Showing::Still);
    }
}

void WebStage::setCovered(bool covered)
{
    m_covered = covered;
    // Uncovering does not bring the live view back; that takes a call of show.
    if (covered) {
        freeze();
    }
}

void WebStage::reportStart(const QUrl &url)
{
    if (m_change.isActive()) {
        return;
    }
    if (!m_loading.isEmpty()) {
        m_replaced.insert(m_loading);
    }
    // When the same URL starts twice, it was inserted just above and must come out again, or the
    // end of the running load would be swallowed.
    m_replaced.remove(url);
    m_loading = url;
    Q_EMIT started(url);
}

void WebStage::reportSuccess(const QUrl &url)
{
    // Taking the URL out first makes endLoad accept a success even for a replaced load, unless new
    // content is waiting.
    m_replaced.remove(url);
    if (endLoad(url)) {
        Q_EMIT loaded(url);
    }
}

void WebStage::reportFailure(const QUrl &url)
{
    if (endLoad(url)) {
        Q_EMIT failed(url);
    }
}

void WebStage::reportStop(const QUrl &url)
{
    if (endLoad(url)) {
        Q_EMIT stopped();
    }
}

// It waits for the event loop, so that a page that is only passed on the way home loads nothing.
void WebStage::replaceContent(const Content &content)
{
    m_nextContent = content;
    m_change.start();
}

void WebStage::applyNextContent()
{
    m_content = m_nextContent;
    m_loading.clear();
    m_replaced.clear();
    Q_EMIT contentChanged();
}

/// False for the end of a load that no longer matters.
bool WebStage::endLoad(const QUrl &url)
{
    if (m_change.isActive() || m_replaced.remove(url)) {
        return false;
    }
    m_loading.clear();
    return true;
}

void WebStage::setShowing(Showing showing)
{
    if (std::exchange(m_showing, showing) != showing) {
        Q_EMIT showingChanged();
    }
}
