#include "tools/venue/PlaceData.h"

#include "tools/venue/VenueDocument.h"

#include <QSet>

namespace {

/// The branch with the name, description and price of the record it names; none when it names no record.
std::optional<ModifierGroupObject> describe(const PlaceData &place, const ModifierBranchObject &branch)
{
    ModifierGroupObject group{
        .id = branch.id,
        .externalId = branch.externalId,
        .modifierType = branch.modifierType,
        .minAmount = branch.minAmount,
        .maxAmount = branch.maxAmount,
        .required = branch.required,
    };
    const auto takeFrom = [&group](const auto *record) {
        if (record) {
            group.name = record->name;
            group.description = record->description;
            group.price = record->price;
        }
        return record != nullptr;
    };
    const bool found = isSingleOption(branch.modifierType) ? takeFrom(place.getItem(branch.id))
                                                           : takeFrom(place.getSection(branch.id));
    return found ? std::optional(group) : std::nullopt;
}

QStringList elementsOfGroup(const PlaceData &place, const QString &groupId)
{
    const SectionObject *section = place.getSection(groupId);
    return section ? section->elementsAsArray.value_or(QStringList()) : QStringList();
}

void addOption(ModifierGroupObject &group, const ElementObject *element, const ModifierChildObject &limits)
{
    if (!element || std::ranges::count(group.children, element->id, &ModifierOptionObject::id) > 0) {
        return;
    }
    group.children.append({
        .id = element->id,
        .sectionId = element->section_id,
        .name = element->name,
        .description = element->description,
        .price = element->price,
        .minAmount = limits.minAmount,
        .maxAmount = limits.maxAmount,
        .required = limits.required,
    });
}

void addEntry(ModifierMapObject &map, const ModifierEntryObject &entry)
{
    const auto isSame = [&entry](const ModifierEntryObject &other) {
        return other.id == entry.id && other.groupId == entry.groupId;
    };
    if (std::ranges::none_of(map, isSame)) {
        map.append(entry);
    }
}

} // namespace

const QList<ModifierBranchObject> *PlaceData::getModifiers(const QString &id) const
{
    const auto tree = m_document->modifiers.constFind(id);
    return tree != m_document->modifiers.cend() ? &*tree : nullptr;
}

std::optional<ModifierMapObject> PlaceData::modifiersAsList(const QString &id) const
{
    if (!getModifiers(id)) {
        return std::nullopt;
    }
    // Made from what the dialog offers, so that no option can be charged for and then be missing from the order.
    ModifierMapObject map;
    for (const ModifierGroupObject &group : getModifiersForItem(id)) {
        if (isSingleOption(group.modifierType)) {
            addEntry(map, {.id = group.id, .externalId = group.externalId, .name = group.name});
            continue;
        }
        QStringList optionIds = elementsOfGroup(*this, group.id);
        for (const ModifierOptionObject &option : group.children) {
            optionIds.append(option.id);
        }
        for (const QString &optionId : std::as_const(optionIds)) {
            if (const ElementObject *option = getItem(optionId)) {
                addEntry(map,
                         {
                             .id = option->id,
                             .externalId = option->externalId,
                             .name = option->name,
                             .groupId = group.id,
                             .externalGroupId = group.externalId,
                             .groupName = group.name,
                         });
            }
        }
    }
    return map;
}

QList<ModifierGroupObject> PlaceData::getModifiersForItem(const QString &id) const
{
    QList<ModifierGroupObject> groups;
    QSet<QString> listed; // Options that a branch names among its children are not filled into later groups.
    for (const ModifierBranchObject &branch : m_document->modifiers.value(id)) {
        std::optional<ModifierGroupObject> group = describe(*this, branch);
        if (!group) {
            continue;
        }
        for (const ModifierChildObject &child : branch.children) {
            listed.insert(child.id);
            addOption(*group, getItem(child.id), child);
        }
        const int maxAmount = branch.children.isEmpty() ? branch.maxAmount : branch.children.last().maxAmount;
        for (const QString &optionId : elementsOfGroup(*this, branch.id)) {
            if (!listed.contains(optionId)) {
                addOption(*group, getItem(optionId), {.maxAmount = maxAmount});
            }
        }
        groups.append(*group);
    }
    return groups;
}
