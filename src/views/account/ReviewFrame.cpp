/*
 * Collects star ratings and a comment for one order and sends them as a single event. Opening
 * resets the previous answers, comment and warning before the form becomes visible.
 */
#include "views/account/ReviewFrame.h"

#include <algorithm>

namespace {

constexpr int WARNING_MS = 2500;

} // namespace

ReviewFrame::ReviewFrame(MainEventDispatcher &dispatcher)
    : Frame("RootReview", dispatcher)
{
    m_warning.setSingleShot(true);
    m_warning.setInterval(WARNING_MS);
    // The running timer is the warning itself, so its end must make QML read the flag again.
    connect(&m_warning, &QTimer::timeout, this, &ReviewFrame::changed);
}

void ReviewFrame::setFrameData(const QString &order)
{
    m_review = {.order = order};
    m_comment.setInput({});
    m_warning.stop();
    Q_EMIT changed();
    setVisible(true);
}

void ReviewFrame::rate(int question, int stars)
{
    if (question >= 0 && question < std::ssize(m_review.answers)) {
        m_review.answers.at(question) = stars;
        Q_EMIT changed();
    }
}

void ReviewFrame::send()
{
    // A soft keyboard hands over the word being typed only when the field is left.
    m_comment.dropFocus();
    // One answer above zero is enough: ratings of 0 and 4 go out, while all zeros only raise the
    // warning and keep the form open.
    if (std::ranges::max(m_review.answers) == 0) {
        m_warning.start();
        Q_EMIT changed();
        return;
    }
    m_review.comment = m_comment.input();
    dispatch("ROOT_REVIEW", "SEND", m_review);
    setVisible(false);
}

void ReviewFrame::cancel()
{
    setVisible(false);
}
