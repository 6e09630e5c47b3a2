#pragma once

#include "models/Address.h"
#include "models/Menu.h"
#include "models/Modifiers.h"
#include "models/Venue.h"
#include "tools/venue/JsonNode.h"

/// Readers of the venue document's single records. Where a record lacks its id, its `key` in the document serves.
namespace VenueRecords {

/// The records of a list; entries that are no records are skipped.
template<typename Read>
auto list(const JsonNode &node, Read read)
{
    QList<decltype(read(node))> records;
    records.reserve(node.size());
    node.forEachEntry([&](const JsonNode &entry) {
        if (entry.isRecord()) {
            records.append(read(entry));
        }
    });
    return records;
}

PlaceObject place(const JsonNode &node);
NewsObject news(const QString &key, const JsonNode &node);
GalleryPictureObject galleryPicture(const QString &key, const JsonNode &node);
InfoBlockObject infoBlock(const JsonNode &node);
WorkDayObject workDay(const JsonNode &node);

SectionObject section(const QString &key, const JsonNode &node);
ElementObject element(const QString &key, const JsonNode &node);
/// From a list of branches or a record of them.
QList<ModifierBranchObject> modifierTree(const JsonNode &node);

CityObject city(const JsonNode &node);
AreaObject area(const JsonNode &node);
StreetObject street(const JsonNode &node);
DeliverySystemObject deliverySystem(const JsonNode &node);
PaySystemObject paySystem(const JsonNode &node);

} // namespace VenueRecords
