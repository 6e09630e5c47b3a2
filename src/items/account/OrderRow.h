#pragma once

#include <QQmlEngine>

/// One order of the history, ready to be shown.
struct OrderRow {
    Q_GADGET
    QML_VALUE_TYPE(orderRow)
    Q_PROPERTY(int pos MEMBER pos)
    Q_PROPERTY(QString heading MEMBER heading)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString cost MEMBER cost)
    Q_PROPERTY(QString status MEMBER status)
    Q_PROPERTY(QString statusCode MEMBER statusCode)

public:
    int pos = 0; ///< Among the guest's orders, of which some may have no row.
    QString heading; ///< A text key; only the first order of a period has one.
    QString title;
    QString cost;
    QString status;
    QString statusCode;
};
