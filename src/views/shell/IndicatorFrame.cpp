/*
 * Shows the state of the start-up and derives from it what the guest can do. The status is a text
 * key, and comparing it with fixed keys tells a failed start from one that waits for the
 * connection.
 */
#include "views/shell/IndicatorFrame.h"

#include "tools/Settings.h"

IndicatorFrame::IndicatorFrame(MainEventDispatcher &dispatcher, const Settings &settings)
    : Frame("RootIndicator", dispatcher)
    , m_settings(settings)
{
}

void IndicatorFrame::setFrameData(const IndicatorObject &data)
{
    m_frameData = data;
    Q_EMIT changed();
    setVisible(true);
}

bool IndicatorFrame::hasFailed() const
{
    // A key that is not listed counts as no failure, so a new error status has to be added here
    // for failed and canQuit to notice it.
    static const QStringList failures{
        "RootIndicator.label.title.downloadError",
        "RootIndicator.label.title.noConnection",
        "RootIndicator.label.title.serverError",
        "RootIndicator.label.title.requestError",
    };
    return failures.contains(status());
}

bool IndicatorFrame::isOffline() const
{
    return status() == u"RootIndicator.label.title.autoContinueAfterConnect";
}

bool IndicatorFrame::canQuit() const
{
    // On iOS an app may not end itself.
    return (hasFailed() || isOffline()) && !m_settings.isIos();
}
