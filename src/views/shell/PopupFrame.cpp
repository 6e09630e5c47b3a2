/*
 * Offers a list of names and dispatches the type and value of the item picked. Hiding empties the
 * menu and signals it, so names stays empty until the next setFrameData.
 */
#include "views/shell/PopupFrame.h"

PopupFrame::PopupFrame(MainEventDispatcher &dispatcher)
    : Frame("RootPopup", dispatcher)
{
}

void PopupFrame::setFrameData(const PopupObject &data)
{
    m_frameData = data;
    Q_EMIT changed();
    setVisible(true);
}

QStringList PopupFrame::names() const
{
    QStringList names;
    std::ranges::transform(m_frameData.menu, std::back_inserter(names), &PopupItemObject::name);
    return names;
}

void PopupFrame::pick(int row)
{
    if (row >= 0 && row < m_frameData.menu.size()) {
        // A copy, as the dispatch may replace or clear the menu that holds the item.
        const PopupItemObject item = m_frameData.menu[row];
        dispatch("ROOT_POPUP", item.type, item.value);
        setVisible(false);
    }
}

void PopupFrame::tapBeside()
{
    if (m_frameData.closing) {
        setVisible(false);
    }
}

void PopupFrame::frameHide()
{
    m_frameData.menu.clear();
    Q_EMIT changed();
}
