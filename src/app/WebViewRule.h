#pragma once

#include <QObject>

class Frame;
class Screens;

/// The platform draws a web view above everything else, so under an overlay it gives way to a still picture.
class WebViewRule : public QObject
{
    Q_OBJECT

public:
    explicit WebViewRule(Screens &screens);

private:
    void onFrameShow();
    void onFrameHide();
    void hideStage(bool hidden);

    Screens &m_screens;
    QList<Frame *> m_covering;
};
