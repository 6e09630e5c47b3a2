/*
 * Enlarges the demo document by copying what it already has. largeVenue() unpacks its menu, texts
 * and pictures into maps, adds the two sections to them and packs the result into a copy of the
 * document, along with a long list of streets. The tables refer to one another by keys, so
 * copyOf() gives a copied record new keys and enters the texts and pictures under them in the same
 * step.
 */
#include "runner/LargeVenue.h"

#include "Setting.h"

#include <QJsonArray>

using namespace Setting;

namespace {

/// The tables of a document that a dish has a share in. Maps, since a QJsonObject is slow to grow.
struct MenuTables {
    QVariantMap sections;
    QVariantMap elements;
    QVariantMap texts;
    QVariantMap images;

    void addSection(const QString &id, int dishCount, const QList<QVariantMap> &models)
    {
        QStringList dishIds;
        for (int row = 0; row < dishCount; ++row) {
            dishIds.append(QString("%1-%2").arg(id).arg(row));
            // The models are used in rotation: with 7 of them, row 9 copies models[2]. There must
            // be at least one, since the remainder of a division by zero is undefined.
            QVariantMap dish = copyOf(models[row % models.size()], dishIds.last(), row);
            dish["section_id"] = id;
            elements.insert(dishIds.last(), dish);
        }
        // The new section is itself a copy, of "soups", and the dish count becomes the number at
        // the end of its texts.
        QVariantMap section = copyOf(sections["soups"].toMap(), id, dishCount);
        section["elementsAsArray"] = dishIds;
        sections.insert(id, section);

        QVariantMap root = sections["root"].toMap();
        // Put in front, so the section added last comes first: the large one, the small one, then
        // the demo's own.
        root["sectionsAsArray"] = QStringList(id) + root["sectionsAsArray"].toStringList();
        sections["root"] = root;
    }

    // Takes the record by value, so the model stays as it is and can be copied again.
    QVariantMap copyOf(QVariantMap record, const QString &id, int number)
    {
        record["id"] = id;
        record["externalId"] = "pos-" + id;
        for (const QString field : {"name", "description", "dh_preview", "dh_standard"}) {
            if (!record.contains(field)) {
                continue;
            }
            const QString key = id + '_' + field;
            // Puts the new key into the record and keeps the old one, which still leads to the
            // model's content. For the id "large-3" and the field "name" the new key is
            // "large-3_name".
            const QString model = std::exchange(record[field], key).toString();
            if (images.contains(model)) {
                // The server ignores the query, but to the app it makes another picture.
                images.insert(key, images.value(model).toString() + '?' + id);
            } else {
                // A key that is not among the pictures is taken for a text. A model's "Soup"
                // becomes "Soup №3" in row 3, so the copies can be told apart.
                texts.insert(key, QString("%1 №%2").arg(texts.value(model).toString()).arg(number));
            }
        }
        return record;
    }
};

QList<QVariantMap> plainDishes(const QVariantMap &elements)
{
    QList<QVariantMap> dishes;
    for (const QVariant &element : elements) {
        const QVariantMap dish = element.toMap();
        // Dishes that carry "multiple" or "recomItem", or lack a description or a standard
        // picture, are passed over as models.
        if (dish.contains("description") && dish.contains("dh_standard") && !dish.contains("multiple")
            && !dish.contains("recomItem")) {
            dishes.append(dish);
        }
    }
    return dishes;
}

QJsonArray streetsLike(const QJsonArray &models)
{
    QJsonArray streets;
    // With 30 models, street 65 takes the name of models[5] and the ending "3-я", since 65 / 30 +
    // 1 is 3 in whole numbers. The number rises with each pass, so a model's name does not repeat
    // unchanged.
    for (int number = 0; number < STREETS; ++number) {
        const QString name = models[number % models.size()]["name"].toString();
        streets.append(QJsonObject{{"id", QString("street-%1").arg(number)},
                                   {"cityId", CITY},
                                   {"name", QString("%1 %2-я").arg(name).arg(number / models.size() + 1)}});
    }
    return streets;
}

} // namespace

QJsonObject largeVenue(const QJsonObject &demo)
{
    MenuTables menu{
        .sections = demo["modules"]["C"]["sections"].toObject().toVariantMap(),
        .elements = demo["modules"]["C"]["elements"].toObject().toVariantMap(),
        .texts = demo["translates"]["ru_RU"].toObject().toVariantMap(),
        .images = demo["images"].toObject().toVariantMap(),
    };
    // Chosen before the sections are added, so that the copies do not become models themselves.
    const QList<QVariantMap> models = plainDishes(menu.elements);
    menu.addSection(SMALL_SECTION, SMALL_SECTION_DISHES, models);
    menu.addSection(LARGE_SECTION, LARGE_SECTION_DISHES, models);

    QJsonObject modules = demo["modules"].toObject();
    // Replaces the whole of "C": only its sections and elements are carried over.
    modules["C"] = QJsonObject::fromVariantMap({{"sections", menu.sections}, {"elements", menu.elements}});

    QJsonObject venue = demo;
    venue["modules"] = modules;
    venue["translates"] = QJsonObject::fromVariantMap({{"ru_RU", menu.texts}});
    venue["images"] = QJsonObject::fromVariantMap(menu.images);
    venue["streets"] = streetsLike(demo["streets"].toArray());
    venue.remove("workTimeTable");
    return venue;
}
