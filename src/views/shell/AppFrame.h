#pragma once

#include "components/Page.h"
#include "items/shell/WebStage.h"

/// The page that shows an HTML text or a web address: about the app, and the bank's information pages.
class AppFrame : public Page
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Frames belong to the application")
    Q_PROPERTY(WebStage *stage READ stage CONSTANT)

public:
    explicit AppFrame(MainEventDispatcher &dispatcher);

    WebStage *stage() { return &m_stage; }
    /// True while an overlay is up: a still picture takes the web view's place.
    void hideStage(bool hidden);

private:
    void frameShow() override;
    void frameHide() override { m_stage.clear(); }

    WebStage m_stage;
};
