/*
 * Damages a JSON document at random places, a given number of times, and records each change in
 * words. Each round picks a path down the tree, a kind of damage and a replacement value, then
 * rebuilds the document with the damage at the end of that path. The next round works on the
 * result, so changes may pile up. All choices come from the one dice, so their order decides the
 * outcome.
 */
#include "stress/support/Mutator.h"

#include <QJsonArray>

namespace {

// KindCount stays last, as the bound for the dice, and KIND_NAMES follows the same order, being
// indexed by kind.
enum Kind { Remove, Replace, SwapType, NameNothing, NameAncestor, Repeat, KindCount };

constexpr std::array KIND_NAMES{"remove", "replace", "swap the type of", "name nothing in", "name an ancestor in",
                                "repeat"};

// A single value has no keys, which is what ends the descent in choosePath(). Array indexes become
// text, so one path can cross objects and arrays.
QStringList keysOf(const QJsonValue &value)
{
    QStringList keys = value.toObject().keys();
    for (int index = 0; index < value.toArray().size(); ++index) {
        keys.append(QString::number(index));
    }
    return keys;
}

QJsonValue memberOf(const QJsonValue &value, const QString &key)
{
    return value.isArray() ? value[key.toInt()] : value[key];
}

// Among them are limits: 2147483647 is the largest 32-bit signed integer, the text "2147483648" is
// one past it, and "1e999" is beyond a double.
QList<QJsonValue> oddValues()
{
    return {
        QJsonValue::Null,
        true,
        false,
        0,
        -1,
        1,
        2,
        0.001,
        99'999,
        2'147'483'647,
        -2'147'483'648.0,
        1e18,
        -1e308,
        "",
        " ",
        "0",
        "-1",
        "null",
        "NaN",
        "1e999",
        "2147483648",
        "Y",
        "N",
        "99:99",
        "0x",
        "root",
        "a/b/",
        "/",
        "../..",
        "%1 [%COUNT%] <b>",
        "file:///dev/zero",
        "http://",
        "data:image/png;base64,AAAA",
        QString(3000, 'W'),
        QString("слово\n").repeated(200),
        QJsonArray(),
        QJsonObject(),
        QJsonArray{QJsonValue::Null, 1, "x", QJsonArray(), QJsonObject()},
        QJsonObject{{"", QJsonValue::Null}, {"id", QJsonObject()}},
    };
}

// An array ["a", "b"] becomes {"0": "a", "1": "b"}, the text "12.5" the number 12.5, a text that
// is no number 0, and 5 the text "5".
QJsonValue withTypeSwapped(const QJsonValue &value)
{
    if (value.isObject()) {
        return QJsonArray::fromVariantList(value.toObject().toVariantMap().values());
    }
    if (value.isArray()) {
        QJsonObject object;
        for (const QString &key : keysOf(value)) {
            object.insert(key, memberOf(value, key));
        }
        return object;
    }
    return value.isString() ? QJsonValue(value.toString().toDouble()) : QJsonValue(value.toVariant().toString());
}

} // namespace

Mutator::Mutator(const Dice &dice)
    : m_dice(dice)
{
}

QJsonObject Mutator::mutated(QJsonObject document, int count)
{
    m_changes.clear();
    for (int done = 0; done < count && !document.isEmpty(); ++done) {
        const Path path = choosePath(document);
        // Replace comes up in about 42% of the rounds, 0.3 + 0.7 / 6, and each other kind in about
        // 12%.
        const int kind = m_dice.chance(0.3) ? Replace : m_dice.below(KindCount);
        // Drawn once for each change, so that a path with "*" puts the same value into every
        // record.
        m_replacement = m_dice.oneOf(oddValues());
        m_changes.append(KIND_NAMES[kind] + (' ' + path.join('/')));
        if (kind == Replace) {
            QDebug(&m_changes.last()) << " by" << m_replacement;
        }
        // A path from a document with members has at least one step, so the root itself is never
        // damaged and stays an object.
        document = apply(document, path, {}, kind).toObject();
    }
    return document;
}

Mutator::Path Mutator::choosePath(const QJsonObject &document)
{
    Path path;
    QJsonValue value = document;
    // Mostly down to a single value: with a whole table gone, nothing that reads its records would run.
    for (QStringList keys = keysOf(value); !keys.isEmpty() && (path.isEmpty() || m_dice.chance(0.9));
         keys = keysOf(value)) {
        // A part is chosen the more often the more it holds, but a large table does not drown a small one.
        QList<double> weights;
        for (const QString &key : keys) {
            // A member with 100 parts weighs 11, one with 4 weighs 3 and a single value 1.
            weights.append(1 + std::sqrt(keysOf(memberOf(value, key)).size()));
        }
        const QString key = keys[m_dice.weighted(weights)];
        value = memberOf(value, key);
        // The same damage to all records of a table is sure to be in one that the guest looks at.
        const bool isRecord = !path.isEmpty() && value.isObject();
        // The walk goes on through the record really chosen, so the steps after a "*" fit at least
        // that one.
        path.append(isRecord && m_dice.chance(0.4) ? "*" : key);
    }
    return path;
}

// Rebuilds the value along the path and copies the rest. The walked path holds real keys where the
// path may hold "*", so damaged() can name a record by its own id.
QJsonValue Mutator::apply(const QJsonValue &value, const Path &path, const Path &walked, int kind)
{
    if (walked.size() == path.size()) {
        return damaged(value, walked, kind);
    }
    const QString &step = path[walked.size()];
    QJsonObject object;
    QJsonArray array;
    // Only keys that exist are visited, so a record without the next step stays as it is.
    for (const QString &key : keysOf(value)) {
        QJsonValue member = memberOf(value, key);
        if (step == key || step == u"*") {
            member = apply(member, path, walked + Path{key}, kind);
        }
        // Undefined is how a removal arrives here; in an array the later elements move up.
        if (!member.isUndefined()) {
            value.isArray() ? array.append(member) : void(object.insert(key, member));
        }
    }
    return value.isArray() ? array : value.isObject() ? object : value;
}

QJsonValue Mutator::damaged(const QJsonValue &value, const Path &place, int kind)
{
    // A list gains the id at its end, and anything else is replaced by it.
    const auto naming = [&](const QString &id) {
        return value.isArray() ? QJsonValue(value.toArray() << id) : QJsonValue(id);
    };
    switch (kind) {
    case Remove:
        return QJsonValue::Undefined;
    case SwapType:
        return withTypeSwapped(value);
    case NameNothing:
        return naming("nothing");
    case NameAncestor:
        // Records are filed under their ids, so this makes a section hold itself, or a dish recommend itself.
        return naming(place.value(std::max<qsizetype>(0, place.size() - 2 - m_dice.below(2))));
    case Repeat:
        // [1, 2] becomes [1, 2, 1, 2], and a lone 5 becomes [5, 5].
        return value.isArray()
            ? QJsonArray::fromVariantList(value.toArray().toVariantList() + value.toArray().toVariantList())
            : QJsonArray{value, value};
    default:
        return m_replacement;
    }
}
