#pragma once

#include "models/PageObject.h"

class Header;
class Page;

/// A covered page, with the record that it was showing.
struct FrameStackObject {
    Page *frame = nullptr;
    PageObject data;
};

/// The current page and the pages below it. One page may stand on the stack several times, with different records.
class PageStack
{
public:
    explicit PageStack(Header &header);

    bool isCurrent(const Page &page) const { return m_currentFrame == &page; }
    /// The page that going back returns to; null on the home page.
    FrameStackObject *top();

    /// Shows the page, with its title in the header bar, and leaves the stack alone.
    void showFrame(Page &page, const PageObject &record);
    /// Opens the page above the current one. The record's `name` and `parent` are filled in here.
    void pushFrame(Page &page, const PageObject &record);
    void popFrame();
    /// Gives the record to the page if that is showing, and opens the page with it otherwise.
    void pushOrRenew(Page &page, const PageObject &record);

    // Taking a page's entries out from under the current page.
    void removeLowest(const Page &page);
    void removeTopmost(const Page &page);
    void removeAll(const Page &page);

private:
    PageObject named(const Page &page, PageObject record) const;

    Header &m_header;
    Page *m_currentFrame = nullptr;
    QList<FrameStackObject> m_frameStack;
};
