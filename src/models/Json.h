#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

/// A sum of money in whole kopecks.
using Kopecks = qint64;

/// Tolerant readers for JSON from outside: a number counts as its text and the other way round,
/// and whatever is missing or misshapen reads as empty.
namespace Json {

/// The bounds of what is read, far above any real order: a price of 10^10 roubles, a count of a million. A price is
/// held to it where it is read, and so is a unit's price with its options; a count too, and so is the basket's count
/// of units. So no sum of an order passes 10^18 kopecks, which leaves room in 64 bits for the delivery.
constexpr Kopecks MAX_PRICE = 1'000'000'000'000;
constexpr int MAX_COUNT = 1'000'000;

QString text(const QJsonValue &value);
/// The shortest decimal form, without exponent or grouping: 350, 99.5.
QString text(double number);

/// The text if it is an http or https address, else empty: no server gets to name a file on the device.
QString webAddress(const QJsonValue &value);

/// Always finite.
double number(const QJsonValue &value);
double number(const QString &text);

/// A sum written in roubles, to the nearest kopeck of its exact value with a half going up, and within MAX_PRICE either
/// way. Every price from outside becomes kopecks here, once, where it is read.
Kopecks kopecks(double roubles);
Kopecks kopecks(const QJsonValue &value);
/// A sum in kopecks as a number of roubles, for a file or the wire.
double roubles(Kopecks sum);

/// The fraction is cut off; a number beyond the range of int reads as 0.
int integer(const QJsonValue &value);
int integer(double number);
/// A number of units: whole, from 0 to MAX_COUNT.
int count(const QJsonValue &value);
int count(double number);

/// Whether a value is given: false for null, false, 0 and "", true for every other value. For a yes or no, `yes`.
bool isSet(const QJsonValue &value);

/// A yes or no, in whichever form it comes: yes for true, "true" and a number other than 0 or its text, no for false,
/// "false", 0 and "0"; nothing for any other value, such as "", null, a missing value or another text.
std::optional<bool> yesOrNo(const QJsonValue &value);
std::optional<bool> yesOrNo(const QString &text);
/// Only a yes is a yes: what is neither reads as no.
bool yes(const QJsonValue &value);

/// For writing a text that the server expects as null when there is none.
QJsonValue textOrNull(const QString &text);

/// The records of a JSON list; entries that are no objects are skipped.
template<typename Record>
QList<Record> list(const QJsonValue &value)
{
    QList<Record> records;
    for (const QJsonValue entry : value.toArray()) {
        if (entry.isObject()) {
            records.append(Record::fromJson(entry.toObject()));
        }
    }
    return records;
}

} // namespace Json
