#pragma once

#include "models/Id.h"
#include "models/Json.h"

#include <QStringList>

#include <array>
#include <optional>
#include <string_view>

// The menu tree. Names and descriptions are text keys; `dh_preview` and `dh_standard` are picture ids.

/// A number of the venue data that is shown as the data writes it: "6.50" stays "6.50".
struct WrittenNumber {
    double value = 0;
    QString text;
};

/// A menu section, or the list of a modifier group's options.
struct SectionObject {
    Id id;
    Id externalId;
    QString name;
    QString description;
    QString dh_preview;
    Kopecks price = 0;
    std::optional<QStringList> sectionsAsArray;
    std::optional<QStringList> elementsAsArray;
};

/// A dish or a modifier option.
struct ElementObject {
    Id id;
    Id externalId;
    QString section_id;
    QString name;
    QString description;
    Kopecks price = 0;
    Kopecks oldPrice = 0;
    /// Set whenever the record holds the key, whatever its value.
    std::optional<Kopecks> priceFrom;
    QString dh_preview;
    QString dh_standard;
    double weight = 0;
    WrittenNumber fiberAmount; ///< Proteins.
    WrittenNumber fatAmount;
    WrittenNumber carbohydrateAmount;
    WrittenNumber energyAmount;
    /// The ids of the dish's variants; an empty list still marks a dish as having variants.
    std::optional<QStringList> multiple;
    QString multipleParentId;
    QString recomItem;
    QString recomDescription;
    bool hasModifiers = false;

    qsizetype variantCount() const { return multiple ? multiple->size() : 0; }

    /// The venue data's name of each food value.
    static constexpr std::array<std::pair<std::string_view, WrittenNumber ElementObject::*>, 4> FOOD_VALUES{{
        {"fiberAmount", &ElementObject::fiberAmount},
        {"fatAmount", &ElementObject::fatAmount},
        {"carbohydrateAmount", &ElementObject::carbohydrateAmount},
        {"energyAmount", &ElementObject::energyAmount},
    }};
};

/// What one section lists. The entries belong to the venue document and last as long as it is held.
struct SectionListObject {
    enum class Type { NoItems, Sections, Items };

    Type type = Type::NoItems;
    QString parentId;
    QString parentName;
    QList<const SectionObject *> sections;
    QList<const ElementObject *> items;

    qsizetype length() const { return sections.size() + items.size(); }
};
