#include "tools/venue/PlaceData.h"

#include "tools/venue/VenueDocument.h"

namespace {

/// The records that the ids name; ids that name none are skipped.
template<typename Record>
QList<const Record *> recordsOf(const OrderedTable<Record> &table, const QStringList &ids)
{
    QList<const Record *> records;
    records.reserve(ids.size());
    for (const QString &id : ids) {
        if (const Record *record = table.find(id)) {
            records.append(record);
        }
    }
    return records;
}

} // namespace

const ElementObject *PlaceData::getItem(const QString &id) const
{
    return m_document->elements.find(id);
}

const SectionObject *PlaceData::getSection(const QString &id) const
{
    return m_document->sections.find(id);
}

SectionListObject PlaceData::getItemIn(const QString &id) const
{
    const SectionObject *section = getSection(id);
    if (!section) {
        return {};
    }
    SectionListObject list{.parentId = id, .parentName = section->name};
    if (section->sectionsAsArray) {
        list.type = SectionListObject::Type::Sections;
        list.sections = recordsOf(m_document->sections, *section->sectionsAsArray);
    } else if (section->elementsAsArray) {
        list.type = SectionListObject::Type::Items;
        list.items = recordsOf(m_document->elements, *section->elementsAsArray);
    }
    return list;
}

QStringList PlaceData::getItemInAsList(const QString &id) const
{
    const SectionObject *section = getSection(id);
    return section ? section->sectionsAsArray.value_or(section->elementsAsArray.value_or(QStringList()))
                   : QStringList();
}

bool PlaceData::menuIsEmpty() const
{
    return getItemInAsList("root").isEmpty();
}

QString PlaceData::getInternalId(const QString &externalId) const
{
    return m_document->externalToInternal.value(externalId);
}

Id PlaceData::getItemIdForFavorite(const QString &id) const
{
    const ElementObject *dish = getItem(id);
    if (!dish) {
        return {id};
    }
    return dish->externalId.isEmpty() ? dish->id : dish->externalId;
}

const ElementObject *PlaceData::getFavoriteItem(const QString &favoriteId) const
{
    if (const QString id = getInternalId(favoriteId); !id.isEmpty()) {
        return getItem(id);
    }
    if (favoriteId.isEmpty() || !syncSystem().isEmpty()) {
        return nullptr;
    }
    // A venue without a point-of-sale link need not have a table of external ids.
    const QList<ElementObject> &dishes = m_document->elements.records();
    const auto dish = std::ranges::find(dishes, Id{favoriteId}, &ElementObject::externalId);
    return dish != dishes.end() ? &*dish : getItem(favoriteId);
}

QString PlaceData::dishTitle(const ElementObject &dish) const
{
    const QString name = m_translates.hashToText(dish.name);
    const qsizetype split = enableMultipleItems() ? name.indexOf(nameSplit()) : -1;
    return split < 0 ? name : name.left(split);
}

QString PlaceData::variantTitle(const ElementObject &dish) const
{
    const QString name = m_translates.textOrSelf(dish.name);
    const qsizetype split = enableMultipleItems() ? name.indexOf(nameSplit()) : -1;
    // One character is dropped, however long the splitter is.
    return name.mid(split + 1);
}
