#pragma once

#include <QQmlComponent>
#include <QQuickView>

#include <future>
#include <list>

class Main;

/// The app's window. It tells the application about its size, the Back key, and coming to the front.
/// It is blank at first: `statusChanged` tells when the screens are in it.
class AppWindow : public QQuickView
{
    Q_OBJECT

public:
    AppWindow(Main &app, const QSize &size);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void loadScreens();
    void updateArea();
    void dropFocus();

    Main &m_app;
    std::future<void> m_fonts;
    std::list<QQmlComponent> m_loadedAhead; ///< Each keeps its file in the engine's cache.
    bool m_inFront = true; ///< The start counts as the first coming to the front.
};
