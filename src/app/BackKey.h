#pragma once

class MainEventDispatcher;
class Prompts;
class Screens;

/// The Back key closes an overlay or leaves a page. With nothing to close, two presses in a row leave the app.
class BackKey
{
public:
    BackKey(Screens &screens, MainEventDispatcher &dispatcher, Prompts &prompts);

    /// False leaves the key to the system, which closes the app.
    bool mobileKeyDownHandler();
    /// The exit toast has run out: the next press warns again.
    void disarm() { m_turn = false; }

private:
    bool stepBack();
    bool turning();

    Screens &m_screens;
    MainEventDispatcher &m_dispatcher;
    Prompts &m_prompts;
    bool m_turn = false;
};
