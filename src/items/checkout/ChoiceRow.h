#pragma once

#include <QQmlEngine>
#include <QUrl>

/// A delivery system or a pay system, ready to be shown.
struct ChoiceRow {
    Q_GADGET
    QML_VALUE_TYPE(choiceRow)
    Q_PROPERTY(int systemId MEMBER systemId)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QUrl logo MEMBER logo)
    Q_PROPERTY(bool offered MEMBER offered)

public:
    int systemId = 0;
    QString name;
    QUrl logo;
    bool offered = true;
};
