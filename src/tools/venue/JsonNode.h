#pragma once

#include "models/Id.h"
#include "models/Json.h"
#include "models/Menu.h"

#include <QStringList>

#include <optional>
#include <simdjson.h>

/// One value of a document that simdjson has parsed, read as tolerantly as `Json` reads Qt's values.
/// A step into something that is not there gives a missing node, which reads as empty.
class JsonNode
{
public:
    JsonNode() = default;
    explicit JsonNode(simdjson::dom::element element)
        : m_element(element)
    {
    }

    JsonNode operator[](std::string_view key) const;
    /// The first entry of a list.
    JsonNode first() const;

    bool exists() const { return m_element.has_value(); }
    bool isRecord() const { return m_element && m_element->is_object(); }
    bool isList() const { return m_element && m_element->is_array(); }
    /// The number of members or entries.
    qsizetype size() const;

    Id id() const;
    /// Like `id`, but the number 0 stands for none.
    Id idUnlessZero() const;
    QString text() const { return idUnlessZero().text; }
    double number() const;
    /// A price, in kopecks from here on.
    Kopecks kopecks() const { return Json::kopecks(number()); }
    /// A number's text is only its shortest form here; `VenueDocument` puts in the document's own.
    WrittenNumber writtenNumber() const { return {number(), text()}; }
    int integer() const;
    /// A number of units, as `Json::count` reads one.
    int count() const { return Json::count(number()); }
    /// A yes or no, read as `Json::yes` reads one.
    bool flag() const;
    bool isBoolean() const { return m_element && m_element->is_bool(); }
    /// The entries of a list as texts; none for any other value.
    std::optional<QStringList> texts() const;

    static QString toString(std::string_view utf8) { return QString::fromUtf8(utf8.data(), std::ssize(utf8)); }

    /// Calls `visit(key, node)` for the members of a record, in document order.
    template<typename Visit>
    void forEachMember(Visit visit) const
    {
        simdjson::dom::object record;
        if (read(record)) {
            for (const auto member : record) {
                visit(toString(member.key), JsonNode(member.value));
            }
        }
    }

    /// Calls `visit(node)` for the entries of a list.
    template<typename Visit>
    void forEachEntry(Visit visit) const
    {
        simdjson::dom::array list;
        if (read(list)) {
            for (const simdjson::dom::element entry : list) {
                visit(JsonNode(entry));
            }
        }
    }

private:
    template<typename Value>
    bool read(Value &value) const
    {
        return m_element && m_element->get(value) == simdjson::SUCCESS;
    }

    std::optional<simdjson::dom::element> m_element;
};
