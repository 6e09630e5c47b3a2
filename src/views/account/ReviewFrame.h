/*
 * A form whose whole answer lives in one ReviewObject, filled by rate() and completed with the
 * comment in send(). setFrameData() has to come first, since it names the order and clears what
 * was left from the last one.
 */
#pragma once

#include "components/Frame.h"
#include "items/common/InputObject.h"
#include "models/Orders.h"

#include <QTimer>

/// The form in which the guest rates a delivered order.
class ReviewFrame : public Frame
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Frames belong to the application")
    Q_PROPERTY(QString order READ frameData NOTIFY changed)
    Q_PROPERTY(QVariantList ratings READ ratings NOTIFY changed)
    Q_PROPERTY(InputObject *comment READ comment CONSTANT)
    Q_PROPERTY(bool warning READ isWarning NOTIFY changed)

public:
    explicit ReviewFrame(MainEventDispatcher &dispatcher);

    /// The order's number.
    const QString &frameData() const { return m_review.order; }
    /// Opens the form, blank.
    void setFrameData(const QString &order);

    QVariantList ratings() const { return QVariantList(m_review.answers.begin(), m_review.answers.end()); }
    InputObject *comment() { return &m_comment; }
    // No separate flag is kept, so the warning cannot outlive its timer.
    bool isWarning() const { return m_warning.isActive(); }

    Q_INVOKABLE void rate(int question, int stars);
    Q_INVOKABLE void send();
    // Only hides the form; the answers stay until the next setFrameData() replaces them.
    Q_INVOKABLE void cancel();

Q_SIGNALS:
    void changed();

private:
    ReviewObject m_review;
    InputObject m_comment{{}, {.maxChars = 200}};
    QTimer m_warning;
};
