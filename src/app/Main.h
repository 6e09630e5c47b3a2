#pragma once

#include "app/Handlers.h"
#include "app/Services.h"
#include "look/Look.h"
#include "tools/Stores.h"
#include "views/Screens.h"

/// The application: it builds the stores, the screens and the handlers, and wires them together.
class Main : public QObject
{
    Q_OBJECT

public:
    Main(const BuildSettings &build, const Platform &platform);

    /// Begins the start-up, once the window has its size.
    void start();

    /// `area` is the window less the soft keyboard, in pixels.
    void onSizer(const QSizeF &area);
    /// The Back key; false leaves it to the system, which closes the app.
    bool mobileKeyDownHandler();
    void onActivateEvent();
    void onDeactivateEvent();
    void onNetworkChange();

    Stores &stores() { return m_stores; }
    Look &look() { return m_look; }
    Screens &screens() { return m_screens; }
    Services &services() { return m_services; }
    MainEventDispatcher &dispatcher() { return m_dispatcher; }

Q_SIGNALS:
    void quitRequested();

private:
    Stores m_stores;
    Look m_look;
    MainEventDispatcher m_dispatcher;
    Screens m_screens;
    Services m_services;
    Handlers m_handlers;
};
