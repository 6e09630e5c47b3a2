#pragma once

#include <QPointer>
#include <QQuickItem>

class Dice;

/// Something in the window that a finger can reach.
struct Target {
    enum class Kind { Button, Scroller, WebPage };

    /// All that is shown, enabled and not wholly covered, each with a random point at which it lies on top.
    static QList<Target> allIn(QQuickWindow &window, Dice &dice);

    /// The path without its ids, which all rows of a list share.
    QString family() const;

    Kind kind = Kind::Button;
    QPointer<QQuickItem> item;
    QString path; ///< Of object names, as in "RootItems/rows/dish:borscht/add".
    QRectF area; ///< The part that is not clipped, in the window.
    QPointF point;
};
