/*
 * Carries one basket line to QML as a plain value, read through its gadget properties.
 */
#pragma once

#include <QQmlEngine>
#include <QUrl>

/// One line of the basket, ready to be shown.
struct BasketRow {
    // A gadget has no signals, so changing a member notifies no binding.
    Q_GADGET
    QML_VALUE_TYPE(basketRow)
    Q_PROPERTY(QString dishId MEMBER dishId)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QUrl picture MEMBER picture)
    Q_PROPERTY(QString cost MEMBER cost)
    Q_PROPERTY(QString modifiers MEMBER modifiers)
    Q_PROPERTY(int amount MEMBER amount)

public:
    QString dishId;
    QString title;
    QUrl picture;
    QString cost;
    QString modifiers;
    int amount = 0;
};
