#pragma once

#include <QQmlEngine>

/// One sub-section of the menu, ready to be shown.
struct SectionRow {
    Q_GADGET
    QML_VALUE_TYPE(sectionRow)
    Q_PROPERTY(QString sectionId MEMBER sectionId)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString picture MEMBER picture)

public:
    QString sectionId;
    QString title;
    QString picture;
};
