#pragma once

#include <QQuickPaintedItem>

/// A circle that grows from the touch point until its radius is the item's diagonal, cut to the item's corners.
class Ripple : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QPointF origin MEMBER m_origin NOTIFY changed)
    Q_PROPERTY(double progress MEMBER m_progress NOTIFY changed)
    Q_PROPERTY(QColor color MEMBER m_color NOTIFY changed)
    Q_PROPERTY(double cornerRadius MEMBER m_cornerRadius NOTIFY changed)

public:
    explicit Ripple(QQuickItem *parent = nullptr);

    void paint(QPainter *painter) override;

Q_SIGNALS:
    void changed();

private:
    QPointF m_origin;
    double m_progress = 0;
    QColor m_color;
    double m_cornerRadius = 0;
};
