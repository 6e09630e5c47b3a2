/*
 * Shows a menu of buttons and dispatches the operation of the one pressed. The model builds its
 * rows from m_frameData, so the data is stored before the reset.
 */
#include "views/shell/ButtonsMenuFrame.h"

#include "items/shell/MenuButtonRow.h"

ButtonsMenuFrame::ButtonsMenuFrame(MainEventDispatcher &dispatcher)
    : Frame("RootButtonsMenu", dispatcher)
    , m_buttons([this](int row) {
        const MenuButtonObject button = m_frameData.buttons.value(row);
        return MenuButtonRow{.text = button.text, .operation = button.operation};
    })
{
}

void ButtonsMenuFrame::setFrameData(const ButtonsMenuObject &data)
{
    m_frameData = data;
    m_buttons.reset(data.buttons.size());
    ++m_openings;
    Q_EMIT changed();
    setVisible(true);
}

void ButtonsMenuFrame::press(int row)
{
    if (row >= 0 && row < m_buttons.count()) {
        // A copy, since the dispatch may lead to setFrameData, which replaces the list.
        const MenuButtonObject button = m_frameData.buttons[row];
        const int opening = m_openings;
        dispatch("ROOT_BUTTONS_MENU", button.operation, button.data);
        // If m_openings went from 4 to 5 during the dispatch, a new menu is up and must stay.
        if (m_openings == opening) {
            setVisible(false);
        }
    }
}

void ButtonsMenuFrame::tapBeside()
{
    if (m_frameData.closing) {
        setVisible(false);
    }
}
