#pragma once

#include <initializer_list>

class BasketData;
class Page;
class PageStack;
class SavedState;
class Screens;

/// The ways back. Every page left on the way saves or tidies up as it does when the guest leaves it by hand.
class Navigator
{
public:
    Navigator(PageStack &pages, Screens &screens, BasketData &basket, SavedState &saved);

    void back();
    /// Goes back if this page is the current one.
    void leave(const Page &page);
    /// Stops on the home page when `page` does not lie on the way.
    void backTo(const Page &page);
    /// The home page keeps the tab that it was showing.
    void goHome();
    /// Goes home and shows the first tab.
    void goToMenu();
    /// Takes these pages off the way back, and leaves the current page if it is one of them.
    void close(std::initializer_list<const Page *> pages);

private:
    PageStack &m_pages;
    Screens &m_screens;
    BasketData &m_basket;
    SavedState &m_saved;
};
