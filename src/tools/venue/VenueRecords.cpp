#include "tools/venue/VenueRecords.h"

namespace {

Id idOrKey(const JsonNode &node, const QString &key)
{
    Id id = node.id();
    // The two are equal as a rule, and then share their memory.
    if (id.isEmpty() || id == key) {
        id.text = key;
    }
    return id;
}

Kopecks orderPrice(const JsonNode &node)
{
    return node.text() == u"null" ? -1 : node.kopecks();
}

ModifierChildObject modifierChild(const JsonNode &node)
{
    return {
        .id = node["id"].id(),
        .minAmount = node["minAmount"].count(),
        .maxAmount = node["maxAmount"].count(),
        .required = node["required"].flag(),
    };
}

ModifierBranchObject modifierBranch(const JsonNode &node)
{
    return {
        .id = node["id"].id(),
        .externalId = node["externalId"].idUnlessZero(),
        .modifierType = node["modifierType"].text(),
        .minAmount = node["minAmount"].count(),
        .maxAmount = node["maxAmount"].count(),
        .required = node["required"].flag(),
        .children = VenueRecords::list(node["children"], modifierChild),
    };
}

DeliveryPointObject deliveryPoint(const JsonNode &node)
{
    return {
        .id = node["id"].id(),
        .name = node["name"].text(),
        // Read as ids are, for which 0 is a value.
        .latitude = node["latitude"].id(),
        .longitude = node["longitude"].id(),
    };
}

} // namespace

PlaceObject VenueRecords::place(const JsonNode &node)
{
    return {
        .id = node["id"].integer(),
        .name = node["name"].text(),
        .desc = node["desc"].text(),
        .email = node["email"].text(),
        .phone = node["phone"].text(),
        .site = node["site"].text(),
        .dh_standard = node["dh_standard"].text(),
    };
}

NewsObject VenueRecords::news(const QString &key, const JsonNode &node)
{
    const JsonNode size = node["dh_standard_data"];
    return {
        .id = idOrKey(node["id"], key),
        .name = node["name"].text(),
        .description = node["description"].text(),
        .dh_preview = node["dh_preview"].text(),
        .dh_standard = node["dh_standard"].text(),
        .dh_standard_data = {size["width"].number(), size["height"].number()},
    };
}

GalleryPictureObject VenueRecords::galleryPicture(const QString &key, const JsonNode &node)
{
    return {
        .id = idOrKey(node["Id"], idOrKey(node["id"], key)),
        .dh_preview = node["dh_preview"].text(),
        .dh_standard = node["dh_standard"].text(),
    };
}

InfoBlockObject VenueRecords::infoBlock(const JsonNode &node)
{
    return {.title = node["title"].text(), .text = node["text"].texts().value_or(QStringList())};
}

WorkDayObject VenueRecords::workDay(const JsonNode &node)
{
    return {
        .dayWeekCode = node["dayWeekCode"].text(),
        .dayOff = node["dayOff"].flag(),
        .openTime = node["openTime"].text(),
        .closeTime = node["closeTime"].text(),
    };
}

SectionObject VenueRecords::section(const QString &key, const JsonNode &node)
{
    return {
        .id = idOrKey(node["id"], key),
        .externalId = node["externalId"].idUnlessZero(),
        .name = node["name"].text(),
        .description = node["description"].text(),
        .dh_preview = node["dh_preview"].text(),
        .price = node["price"].kopecks(),
        .sectionsAsArray = node["sectionsAsArray"].texts(),
        .elementsAsArray = node["elementsAsArray"].texts(),
    };
}

ElementObject VenueRecords::element(const QString &key, const JsonNode &node)
{
    const JsonNode priceFrom = node["priceFrom"];
    ElementObject dish{
        .id = idOrKey(node["id"], key),
        .externalId = node["externalId"].idUnlessZero(),
        .section_id = node["section_id"].id(),
        .name = node["name"].text(),
        .description = node["description"].text(),
        .price = node["price"].kopecks(),
        .oldPrice = node["oldPrice"].kopecks(),
        .priceFrom = priceFrom.exists() ? std::optional(priceFrom.kopecks()) : std::nullopt,
        .dh_preview = node["dh_preview"].text(),
        .dh_standard = node["dh_standard"].text(),
        .weight = node["weight"].number(),
        .multiple = node["multiple"].texts(),
        .recomItem = node["recomItem"].text(),
        .recomDescription = node["recomDescription"].text(),
    };
    for (const auto &[name, value] : ElementObject::FOOD_VALUES) {
        dish.*value = node[name].writtenNumber();
    }
    return dish;
}

QList<ModifierBranchObject> VenueRecords::modifierTree(const JsonNode &node)
{
    QList<ModifierBranchObject> tree = list(node, modifierBranch);
    node.forEachMember([&tree](const QString &, const JsonNode &branch) {
        if (branch.isRecord()) {
            tree.append(modifierBranch(branch));
        }
    });
    return tree;
}

CityObject VenueRecords::city(const JsonNode &node)
{
    return {
        .id = node["id"].id(),
        .name = node["name"].text(),
        .orderPrice = orderPrice(node["orderPrice"]),
        .deliveryPrice = node["deliveryPrice"].kopecks(),
    };
}

AreaObject VenueRecords::area(const JsonNode &node)
{
    // An area is described as a city is, and names the city it lies in.
    const CityObject common = city(node);
    return {common.id, node["cityId"].id(), common.name, common.orderPrice, common.deliveryPrice};
}

StreetObject VenueRecords::street(const JsonNode &node)
{
    return {.id = node["id"].id(), .cityId = node["cityId"].id(), .name = node["name"].text()};
}

DeliverySystemObject VenueRecords::deliverySystem(const JsonNode &node)
{
    return {
        .id = node["id"].integer(),
        .name = node["name"].text(),
        .discount = node["discount"].integer(),
        .points = list(node["points"], deliveryPoint),
    };
}

PaySystemObject VenueRecords::paySystem(const JsonNode &node)
{
    return {.id = node["id"].integer(), .name = node["name"].text(), .image = node["image"].text()};
}
