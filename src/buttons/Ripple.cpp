/*
 * Paints the circle clipped to the item's rounded outline, and repaints on any property change.
 */
#include "buttons/Ripple.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

Ripple::Ripple(QQuickItem *parent)
    : QQuickPaintedItem(parent)
{
    connect(this, &Ripple::changed, this, [this] { update(); });
}

void Ripple::paint(QPainter *painter)
{
    QPainterPath outline;
    outline.addRoundedRect(boundingRect(), m_cornerRadius, m_cornerRadius);
    // An item of 30 by 40 has a diagonal of 50, so progress 0.5 gives radius 25; at 1 the circle
    // covers the item from any origin inside it.
    const double radius = m_progress * std::hypot(width(), height());

    painter->setRenderHint(QPainter::Antialiasing);
    painter->setClipPath(outline);
    painter->setPen(Qt::NoPen);
    painter->setBrush(m_color);
    painter->drawEllipse(m_origin, radius, radius);
}
