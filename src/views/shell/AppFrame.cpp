/*
 * Shows a page on the web stage: a non-empty text is loaded as HTML, otherwise the url is loaded.
 */
#include "views/shell/AppFrame.h"

AppFrame::AppFrame(MainEventDispatcher &dispatcher)
    : Page("RootApp", dispatcher)
{
}

void AppFrame::hideStage(bool hidden)
{
    m_stage.setCovered(hidden);
    m_stage.show();
}

void AppFrame::frameShow()
{
    if (frameData().text.isEmpty()) {
        m_stage.load(frameData().url);
    } else {
        m_stage.loadHtml(frameData().text);
    }
    m_stage.show();
}
