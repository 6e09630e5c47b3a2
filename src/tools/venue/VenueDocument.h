#pragma once

#include "models/Address.h"
#include "models/Menu.h"
#include "models/Modifiers.h"
#include "models/Venue.h"
#include "tools/look/Translates.h"
#include "tools/venue/OrderedTable.h"

#include <QByteArray>

#include <memory>

/// The venue's whole content, read once into typed tables that keep the document's order.
struct VenueDocument {
    /// Null when the bytes are not a JSON object.
    static std::shared_ptr<const VenueDocument> parse(QByteArray json);

    bool groupsByName() const { return settings.value("ENABLE_GROUPING_BY_NAME") == u"Y"; }

    int version = 0;
    Translates::Table translates;
    QHash<QString, QString> images;
    QHash<QString, QString> settings; ///< By their names without the common prefix.
    QString currencyName;
    QString currencyCode;

    PlaceObject place;
    OrderedTable<NewsObject> news;
    std::optional<QList<GalleryPictureObject>> gallery;
    QList<InfoBlockObject> infoblocks;
    std::optional<QList<WorkDayObject>> workTimeTable;

    OrderedTable<SectionObject> sections;
    OrderedTable<ElementObject> elements;
    QHash<QString, QList<ModifierBranchObject>> modifiers;
    QString syncSystem;
    QHash<QString, QString> externalToInternal;

    QList<CityObject> cities;
    QList<AreaObject> areas;
    QList<StreetObject> streets;
    QList<DeliverySystemObject> deliverySystems;
    QList<PaySystemObject> paySystems{{.id = PaySystemObject::Cash}};
};
