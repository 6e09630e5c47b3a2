#pragma once

#include "items/menu/OptionRow.h"

/// A modifier group, ready to be shown.
struct OptionGroup {
    Q_GADGET
    QML_VALUE_TYPE(optionGroup)
    Q_PROPERTY(QString groupId MEMBER groupId)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(bool radio MEMBER radio)
    Q_PROPERTY(bool error MEMBER error)
    Q_PROPERTY(QVariantList rows MEMBER rows)
    Q_PROPERTY(int rowCount READ rowCount)

public:
    int rowCount() const { return static_cast<int>(rows.size()); }

    QString groupId;
    QString title;
    bool radio = false;
    bool error = false; ///< The group kept the dish from being added.
    QVariantList rows; ///< Of OptionRow.
};
