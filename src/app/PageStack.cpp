/*
 * Holds the current page apart from the covered ones. Pushing stores the current page with its
 * record, and popping brings both back as they were; either way showFrame() makes the change on
 * screen.
 */
#include "app/PageStack.h"

#include "components/Page.h"
#include "components/VisualManager.h"
#include "views/shell/Header.h"

PageStack::PageStack(Header &header)
    : m_header(header)
{
}

FrameStackObject *PageStack::top()
{
    return m_frameStack.isEmpty() ? nullptr : &m_frameStack.last();
}

void PageStack::showFrame(Page &page, const PageObject &record)
{
    // First, because a page may send commands while it comes up.
    m_currentFrame = &page;
    page.setFrameData(record);
    VisualManager::hideAllFramesForFrame(page);
    m_header.setTitle(record.header);
}

void PageStack::pushFrame(Page &page, const PageObject &record)
{
    // The first page covers nothing, so the stack stays empty beneath it.
    if (m_currentFrame) {
        m_frameStack.append({m_currentFrame, m_currentFrame->frameData()});
    }
    showFrame(page, named(page, record));
}

void PageStack::popFrame()
{
    if (!m_frameStack.isEmpty()) {
        // Copied out before the page is shown, because commands sent while it comes up may change
        // the stack.
        const FrameStackObject entry = m_frameStack.takeLast();
        showFrame(*entry.frame, entry.data);
    }
}

void PageStack::pushOrRenew(Page &page, const PageObject &record)
{
    if (page.isVisible()) {
        page.setFrameData(named(page, record));
    } else {
        pushFrame(page, record);
    }
}

void PageStack::removeLowest(const Page &page)
{
    const auto entry = std::ranges::find(m_frameStack, &page, &FrameStackObject::frame);
    if (entry != m_frameStack.end()) {
        m_frameStack.erase(entry);
    }
}

void PageStack::removeTopmost(const Page &page)
{
    const auto entry = std::ranges::find(m_frameStack.rbegin(), m_frameStack.rend(), &page, &FrameStackObject::frame);
    if (entry != m_frameStack.rend()) {
        // The base of a reverse iterator lies one past the entry it stands for, hence the step
        // back.
        m_frameStack.erase(std::prev(entry.base()));
    }
}

void PageStack::removeAll(const Page &page)
{
    m_frameStack.removeIf([&page](const FrameStackObject &entry) { return entry.frame == &page; });
}

PageObject PageStack::named(const Page &page, PageObject record) const
{
    record.name = page.name();
    // On a push this runs before showFrame() replaces the current page, so the parent is the page
    // about to be covered.
    record.parent = m_currentFrame ? m_currentFrame->name() : QString();
    return record;
}
