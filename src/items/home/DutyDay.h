#pragma once

#include <QQmlEngine>

/// One line of the opening hours; all empty for a day off.
struct DutyDay {
    Q_GADGET
    QML_VALUE_TYPE(dutyDay)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString openTime MEMBER openTime)
    Q_PROPERTY(QString closeTime MEMBER closeTime)

public:
    QString name;
    QString openTime;
    QString closeTime;
};
