#pragma once

#include <QQmlEngine>
#include <QUrl>

/// One product of a past order, ready to be shown.
struct ProductRow {
    Q_GADGET
    QML_VALUE_TYPE(productRow)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QUrl picture MEMBER picture)
    Q_PROPERTY(QString price MEMBER price)
    Q_PROPERTY(int amount MEMBER amount)

public:
    QString name;
    QUrl picture;
    QString price;
    int amount = 0;
};
