/*
 * Paints the spinner's arc in a box of 48 units scaled to the item, and repaints when the colour
 * changes.
 */
#include "assets/BusyIndicator.h"

#include <QPainter>

BusyIndicator::BusyIndicator(QQuickItem *parent)
    : QQuickPaintedItem(parent)
{
    connect(this, &BusyIndicator::colorChanged, this, [this] { update(); });
}

void BusyIndicator::paint(QPainter *painter)
{
    constexpr double viewBox = 48;
    constexpr int sixteenths = 16;

    QColor clear = m_color;
    clear.setAlpha(0);
    // Angles run counterclockwise: the arc goes from 90 to 390 degrees. The gradient starts at 75,
    // so the round cap at the head is solid, and is clear from 399, which is 39 degrees, before
    // the tail ends.
    QConicalGradient tail(viewBox / 2, viewBox / 2, 75);
    tail.setStops({{0, m_color}, {0.2, m_color}, {0.9, clear}});

    painter->setRenderHint(QPainter::Antialiasing);
    painter->scale(width() / viewBox, height() / viewBox);
    painter->setPen(QPen(tail, 5, Qt::SolidLine, Qt::RoundCap));
    painter->drawArc(QRectF(4, 4, 40, 40), 90 * sixteenths, 300 * sixteenths);
}
