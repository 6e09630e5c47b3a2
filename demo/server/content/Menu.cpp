/*
 * Reads dishes and texts out of the venue document. dishes() walks the sections and builds each
 * entry with dish(), which brings together the element, its picture and its modifiers, with the
 * name translated by text(). Absent parts of the document read as undefined values, so they end as
 * empty texts or a zero price.
 */
#include "server/content/Menu.h"

#include "server/content/Package.h"

#include <QSet>

namespace {

// An id may be a number or a text in the document; both become the text that serves as a key.
QString idOf(const QJsonValue &value)
{
    return value.toVariant().toString();
}

} // namespace

// The document is read once here, so a later edit of the package shows only in a new Menu. The
// package is kept by reference and must outlive this object.
Menu::Menu(const Package &venue)
    : m_venue(venue)
    , m_document(venue.document())
    , m_sections(m_document.value("modules")["C"]["sections"].toObject())
    , m_elements(m_document.value("modules")["C"]["elements"].toObject())
{
}

Dish Menu::dish(const QString &id) const
{
    const QJsonValue element = m_elements[id];
    const QString imageUrl = m_document["images"][idOf(element["dh_preview"])].toString();
    const QJsonValue tree = m_document["modifier"][id];
    // The modifiers may be a list or an object; of an object, the first key in sorted order
    // counts. The option is then the branch itself if its type is "simple", otherwise the branch's
    // first child.
    const QJsonValue branch = tree.isArray() ? tree[0] : tree[tree.toObject().keys().value(0)];
    return {.id = id,
            .externalId = idOf(element["externalId"]),
            .name = element.isObject() ? text(element["name"]) : id,
            .imageUrl = m_venue.resolved(imageUrl.toUtf8()),
            .price = element["price"].toVariant().toDouble(),
            .firstOptionId = idOf(branch["modifierType"] == "simple" ? branch["id"] : branch["children"][0]["id"])};
}

QList<Dish> Menu::dishes() const
{
    QList<Dish> found;
    // A test may serve a section that contains itself.
    QSet<QString> visited;
    for (QStringList waiting{"root"}; !waiting.isEmpty();) {
        const QString id = waiting.takeFirst();
        if (visited.contains(id)) {
            continue;
        }
        visited.insert(id);
        const QJsonValue section = m_sections[id];
        // Subsections go to the front, which makes the walk depth first: if root holds A and B,
        // and A holds A1, the order is root, A, A1, B. A section's own dishes come before those of
        // its subsections.
        waiting = section["sectionsAsArray"].toVariant().toStringList() + waiting;
        const QStringList dishIds = section["elementsAsArray"].toVariant().toStringList();
        for (const QString &dishId : dishIds) {
            found.append(dish(dishId));
        }
    }
    return found;
}

QString Menu::syncSystem() const
{
    return m_document["syncSystem"].toString();
}

QString Menu::currencySign() const
{
    return text(m_document["currency"][0]["name"]);
}

QString Menu::text(const QJsonValue &key) const
{
    // A key without a translation stands for itself.
    return m_document["translates"]["ru_RU"][key.toString()].toString(key.toString());
}
