#pragma once

#include <QQmlEngine>

/// One row of the side menu.
struct SideEntry {
    Q_GADGET
    QML_VALUE_TYPE(sideEntry)
    Q_PROPERTY(QString code MEMBER code)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString picture MEMBER picture)
    Q_PROPERTY(bool hasSubMenu MEMBER hasSubMenu)
    Q_PROPERTY(bool open MEMBER open)
    Q_PROPERTY(bool enabled MEMBER enabled)
    Q_PROPERTY(bool separator MEMBER separator)

public:
    QString code;
    QString title; ///< A text key.
    QString picture; ///< The key of a theme picture.
    bool hasSubMenu = false;
    bool open = false; ///< Its sub-menu is up.
    bool enabled = true;
    bool separator = true;
};
