/*
 * Offers the numbers 1 to 8 and sends the one chosen to ROOT_MODIFIERS; a tap beside the selector
 * sends 0.
 */
#include "views/shell/SelectorFrame.h"

namespace {

constexpr int HIGHEST_NUMBER = 8;

} // namespace

SelectorFrame::SelectorFrame(MainEventDispatcher &dispatcher)
    : Frame("RootSelector", dispatcher)
{
}

void SelectorFrame::setFrameData(const SelectorObject &data)
{
    m_frameData = data;
    Q_EMIT changed();
    setVisible(true);
}

QVariantList SelectorFrame::allowed() const
{
    QVariantList allowed;
    for (int number = 1; number <= HIGHEST_NUMBER; ++number) {
        // With min 2 and max 4 the entries at indexes 1 to 3 are true, index 0 being the number 1.
        allowed.append(number >= m_frameData.min && number <= m_frameData.max);
    }
    return allowed;
}

void SelectorFrame::choose(int number)
{
    setVisible(false);
    dispatch("ROOT_MODIFIERS", "SET_COUNT", number);
}
