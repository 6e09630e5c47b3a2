/*
 * Replaces, adds or removes one member in JSON text while the others keep their text and order.
 * withValue() splits an object with membersOf(), edits the member that the first key names, calls
 * itself for the rest of the path and joins the pieces again.
 */
#include "server/content/JsonText.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <algorithm>

namespace {

// QJsonDocument takes only an array or an object at the top, so the value is wrapped and the
// brackets are cut off again: 5 becomes [5], then 5.
QByteArray toText(const QJsonValue &value)
{
    return QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact).sliced(1).chopped(1);
}

/// The members of an object, each as `"key": value`; none for any other value.
QByteArrayList membersOf(const QByteArray &value)
{
    const QByteArray object = value.trimmed();
    QByteArrayList members;
    if (!object.startsWith('{')) {
        return members;
    }
    qsizetype start = 1;
    int depth = 0;
    bool inString = false;
    for (qsizetype i = start; i < object.size(); ++i) {
        const char character = object[i];
        // Skips the escaped character too, so that \" does not end a string.
        if (character == '\\') {
            ++i;
        } else if (character == '"') {
            inString = !inString;
        } else if (inString) {
            continue;
        } else if (depth == 0 && (character == ',' || character == '}')) {
            // Only a comma or brace at depth 0 ends a member: {"a":1,"b":[2,3]} gives "a":1 and
            // "b":[2,3].
            members.append(object.sliced(start, i - start).trimmed());
            start = i + 1;
        } else if (character == '{' || character == '[') {
            ++depth;
        } else if (character == '}' || character == ']') {
            --depth;
        }
    }
    // An empty object leaves one empty piece, which would become a stray comma when joined.
    members.removeAll(QByteArray());
    return members;
}

} // namespace

QByteArray JsonText::withValue(const QByteArray &object, const QStringList &path, const QJsonValue &value)
{
    if (path.isEmpty()) {
        return toText(value);
    }
    // The key keeps its quotes, so "a" does not match "ab".
    const QByteArray key = toText(path.first());
    QByteArrayList members = membersOf(object);
    auto member = std::ranges::find_if(members, [&](const QByteArray &each) { return each.startsWith(key); });
    if (member == members.end()) {
        // There is no value yet; the recursive call reads that as an object without members.
        member = members.insert(members.end(), key + ':');
    }
    if (path.size() == 1 && value.isUndefined()) {
        members.erase(member);
    } else {
        // Searches from behind the key, since the key may contain a colon itself.
        const QByteArray oldValue = member->mid(member->indexOf(':', key.size()) + 1);
        *member = key + ':' + withValue(oldValue, path.sliced(1), value);
    }
    return '{' + members.join(',') + '}';
}
