#pragma once

#include <QQmlEngine>

/// Something to pick from a list: an option of a modifier group, or a variant of a dish.
struct OptionRow {
    Q_GADGET
    QML_VALUE_TYPE(optionRow)
    Q_PROPERTY(QString optionId MEMBER optionId)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString price MEMBER price)
    Q_PROPERTY(int count MEMBER count)

public:
    QString optionId;
    QString title;
    QString price; ///< Empty for an option that is free.
    int count = 0; ///< Above 0 while it is chosen.
};
