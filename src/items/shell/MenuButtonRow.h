#pragma once

#include <QQmlEngine>

/// One button of the button menu.
struct MenuButtonRow {
    Q_GADGET
    QML_VALUE_TYPE(menuButtonRow)
    Q_PROPERTY(QString text MEMBER text)
    Q_PROPERTY(QString operation MEMBER operation)

public:
    QString text; ///< A text key.
    QString operation;
};
