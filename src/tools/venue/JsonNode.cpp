#include "tools/venue/JsonNode.h"

#include "models/Json.h"

JsonNode JsonNode::operator[](std::string_view key) const
{
    simdjson::dom::object record;
    simdjson::dom::element member;
    return read(record) && record.at_key(key).get(member) == simdjson::SUCCESS ? JsonNode(member) : JsonNode();
}

JsonNode JsonNode::first() const
{
    simdjson::dom::array list;
    return read(list) && list.size() > 0 ? JsonNode(*list.begin()) : JsonNode();
}

qsizetype JsonNode::size() const
{
    simdjson::dom::object record;
    simdjson::dom::array list;
    return static_cast<qsizetype>(read(record) ? record.size() : read(list) ? list.size() : 0);
}

Id JsonNode::id() const
{
    if (std::string_view text; read(text)) {
        return {toString(text)};
    }
    if (int64_t whole = 0; read(whole)) {
        return {QString::number(whole), true};
    }
    if (double number = 0; read(number)) {
        return {Json::text(number), true};
    }
    return {};
}

Id JsonNode::idUnlessZero() const
{
    Id value = id();
    return value.numeric && value.text == u"0" ? Id() : std::move(value);
}

double JsonNode::number() const
{
    if (double number = 0; read(number)) {
        return number;
    }
    std::string_view text;
    return read(text) ? Json::number(toString(text)) : 0;
}

int JsonNode::integer() const
{
    return Json::integer(number());
}

bool JsonNode::flag() const
{
    // As Qt's value of it, so that one reader tells every yes from a no.
    QJsonValue value;
    if (bool flag = false; read(flag)) {
        value = flag;
    } else if (std::string_view text; read(text)) {
        value = toString(text);
    } else if (double number = 0; read(number)) {
        value = number;
    }
    return Json::yes(value);
}

std::optional<QStringList> JsonNode::texts() const
{
    if (!isList()) {
        return std::nullopt;
    }
    QStringList texts;
    texts.reserve(size());
    forEachEntry([&texts](const JsonNode &entry) { texts.append(entry.id().text); });
    return texts;
}
