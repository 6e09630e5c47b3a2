#pragma once

#include "models/Id.h"
#include "models/Json.h"

#include <QJsonObject>
#include <QList>

/// Whether a branch of this `modifierType` is a single option rather than a group.
bool isSingleOption(const QString &modifierType);

/// An option's own limits inside a group.
struct ModifierChildObject {
    Id id;
    int minAmount = 0;
    int maxAmount = 0;
    bool required = false;
};

/// One branch of a dish's modifier tree: a single option (`id` names an element) or a group (`id` names a section).
struct ModifierBranchObject {
    Id id;
    Id externalId;
    QString modifierType;
    int minAmount = 0;
    int maxAmount = 0;
    bool required = false;
    QList<ModifierChildObject> children;
};

/// One option as the basket keeps it and the order sends it.
struct ModifierEntryObject {
    Id id;
    int amount = 0;
    Id externalId;
    QString name;
    // Empty for a single option.
    Id groupId;
    Id externalGroupId;
    QString groupName;

    static ModifierEntryObject fromJson(const QJsonObject &json);
    QJsonObject toJson() const;
};

/// A dish's options with their chosen amounts, in the order of its modifier tree.
/// An entry is named by `groupId` and `id` together: an option that two groups offer has two.
using ModifierMapObject = QList<ModifierEntryObject>;

/// An option as the modifiers dialog offers it.
struct ModifierOptionObject {
    Id id;
    QString sectionId;
    QString name;
    QString description;
    Kopecks price = 0;
    int minAmount = 0;
    int maxAmount = 0;
    int count = 0;
    bool required = false;
};

/// A branch as the modifiers dialog offers it.
struct ModifierGroupObject {
    Id id;
    Id externalId;
    QString modifierType;
    int minAmount = 0;
    int maxAmount = 0;
    bool required = false;
    QString name;
    QString description;
    Kopecks price = 0;
    QList<ModifierOptionObject> children;
};
