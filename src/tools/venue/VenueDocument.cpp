#include "tools/venue/VenueDocument.h"

#include "tools/venue/VenueRecords.h"

#include <future>

namespace {

constexpr QStringView SETTING_PREFIX = u"MODE_DRULIO_HALL_";

QHash<QString, QString> readTexts(const JsonNode &node)
{
    QHash<QString, QString> texts;
    texts.reserve(node.size());
    node.forEachMember([&texts](QString key, const JsonNode &value) { texts.emplace(std::move(key), value.text()); });
    return texts;
}

template<typename Read>
auto readTable(const JsonNode &node, Read read)
{
    OrderedTable<decltype(read(QString(), node))> table;
    table.reserve(node.size());
    node.forEachMember([&](const QString &key, const JsonNode &value) {
        if (value.isRecord()) {
            table.insert(key, read(key, value));
        }
    });
    return table;
}

void readLookUps(VenueDocument &document, const JsonNode &root)
{
    root["translates"].forEachMember([&document](const QString &language, const JsonNode &texts) {
        document.translates.insert(language, readTexts(texts));
    });
    document.images = readTexts(root["images"]);
}

void readBasics(VenueDocument &document, const JsonNode &root)
{
    document.version = root["version"].integer();
    root["settings"].forEachMember([&document](const QString &key, const JsonNode &value) {
        if (key.startsWith(SETTING_PREFIX)) {
            // A switch given as false or 0 keeps it as a text, which does not read as a setting left out.
            const QString text = value.isBoolean() ? QString(value.flag() ? "true" : "false") : value.id().text;
            document.settings.insert(key.mid(SETTING_PREFIX.size()), text);
        }
    });
    const JsonNode currency = root["currency"].first();
    document.currencyName = currency["name"].text();
    document.currencyCode = currency["code"].text();
}

void readPages(VenueDocument &document, const JsonNode &root)
{
    document.place = VenueRecords::place(root["modules"]["B"]["data"]);
    document.news = readTable(root["news"], VenueRecords::news);
    if (const JsonNode gallery = root["modules"]["A"]["elements"]; gallery.isRecord() || gallery.isList()) {
        document.gallery = readTable(gallery, VenueRecords::galleryPicture).records();
    }
    document.infoblocks = VenueRecords::list(root["infoblocks"], VenueRecords::infoBlock);
    if (const JsonNode hours = root["workTimeTable"]; hours.isList()) {
        document.workTimeTable = VenueRecords::list(hours, VenueRecords::workDay);
    }
}

void markVariants(OrderedTable<ElementObject> &elements)
{
    for (const ElementObject &dish : elements.records()) {
        for (const QString &id : dish.multiple.value_or(QStringList())) {
            if (ElementObject *variant = elements.find(id); variant && dish.id != id) {
                variant->multipleParentId = dish.id;
            }
        }
    }
}

template<typename Record>
void addExternalIds(QHash<QString, QString> &externalToInternal, const OrderedTable<Record> &table)
{
    externalToInternal.reserve(externalToInternal.size() + table.records().size());
    for (const Record &record : table.records()) {
        if (!record.externalId.isEmpty()) {
            externalToInternal.insert(record.externalId, record.id);
        }
    }
}

void readMenu(VenueDocument &document, const JsonNode &root)
{
    document.sections = readTable(root["modules"]["C"]["sections"], VenueRecords::section);
    document.elements = readTable(root["modules"]["C"]["elements"], VenueRecords::element);
    root["modifier"].forEachMember([&document](const QString &id, const JsonNode &tree) {
        ElementObject *dish = document.elements.find(id);
        if (dish && (tree.isList() || tree.isRecord())) {
            dish->hasModifiers = true;
            document.modifiers.insert(id, VenueRecords::modifierTree(tree));
        }
    });
    if (document.groupsByName()) {
        markVariants(document.elements);
    }

    document.syncSystem = root["syncSystem"].text();
    document.externalToInternal = readTexts(root["externalToInternal"]);
    if (!document.syncSystem.isEmpty()) {
        addExternalIds(document.externalToInternal, document.sections);
        addExternalIds(document.externalToInternal, document.elements);
    }
}

/// simdjson's tree keeps a number's value only, so a pass of its own takes how the document writes the food values.
void readFoodValueTexts(OrderedTable<ElementObject> &elements, simdjson::padded_string_view json)
{
    using namespace simdjson;
    constexpr auto &foodValues = ElementObject::FOOD_VALUES;
    ondemand::parser parser;
    ondemand::document document;
    ondemand::object dishes;
    if (parser.iterate(json).get(document) != SUCCESS
        || document["modules"]["C"]["elements"].get_object().get(dishes) != SUCCESS) {
        return;
    }
    for (auto member : dishes) {
        std::string_view key;
        ondemand::object fields;
        if (member.unescaped_key().get(key) != SUCCESS) {
            return;
        }
        ElementObject *dish = elements.find(JsonNode::toString(key));
        if (!dish || member.value().get_object().get(fields) != SUCCESS) {
            continue;
        }
        for (auto field : fields) {
            ondemand::json_type type{};
            if (field.unescaped_key().get(key) != SUCCESS || field.value().type().get(type) != SUCCESS) {
                return;
            }
            const auto found =
                std::ranges::find(foodValues, key, &std::ranges::range_value_t<decltype(foodValues)>::first);
            if (std::string_view token; found != foodValues.end() && type == ondemand::json_type::number
                && field.value().raw_json_token().get(token) == SUCCESS) {
                (dish->*found->second).text = JsonNode::toString(token).trimmed();
            }
        }
    }
}

void readDelivery(VenueDocument &document, const JsonNode &root)
{
    document.cities = VenueRecords::list(root["cities"], VenueRecords::city);
    document.areas = VenueRecords::list(root["areas"], VenueRecords::area);
    document.streets = VenueRecords::list(root["streets"], VenueRecords::street);
    document.deliverySystems = VenueRecords::list(root["deliveriesData"], VenueRecords::deliverySystem);
    for (const JsonNode &paySystems : {root["paysystemsDataNew"], root["paysystemsData"]}) {
        if (paySystems.isList()) {
            document.paySystems = VenueRecords::list(paySystems, VenueRecords::paySystem);
            break;
        }
    }
}

} // namespace

std::shared_ptr<const VenueDocument> VenueDocument::parse(QByteArray json)
{
    // The parser reads a little past the end; without this room it would work on a copy.
    json.reserve(json.size() + qsizetype(simdjson::SIMDJSON_PADDING));
    constexpr QByteArrayView byteOrderMark = "\xEF\xBB\xBF";
    const QByteArrayView text = QByteArrayView(json).sliced(json.startsWith(byteOrderMark) ? byteOrderMark.size() : 0);

    simdjson::dom::parser parser;
    simdjson::dom::element element;
    if (text.isEmpty() || parser.parse(text.data(), text.size(), false).get(element) != simdjson::SUCCESS
        || !element.is_object()) {
        return nullptr;
    }
    const JsonNode root(element);
    auto document = std::make_shared<VenueDocument>();
    // Texts, streets and dishes each take about a third of the time, and fill members that the others leave alone.
    auto lookUps = std::async(std::launch::async, readLookUps, std::ref(*document), root);
    auto delivery = std::async(std::launch::async, readDelivery, std::ref(*document), root);
    readBasics(*document, root);
    readPages(*document, root);
    readMenu(*document, root);
    readFoodValueTexts(
        document->elements,
        simdjson::padded_string_view(text.data(), text.size(), text.size() + simdjson::SIMDJSON_PADDING));
    lookUps.get();
    delivery.get();
    return document;
}
