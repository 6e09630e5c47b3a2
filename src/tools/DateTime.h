#pragma once

#include <QDateTime>

/// Times of day, as seconds since local midnight, and the server's timestamps.
namespace DateTime {

constexpr int MINUTE = 60;
constexpr int HOUR = 60 * MINUTE;
constexpr int DAY = 24 * HOUR;

/// Reads "9:05"; -1 when the text holds no separator.
int timeInSeconds(const QString &text, const QString &separator = ":");
/// Not wrapped at 24.
int getHours(int seconds);
int getMinutes(int seconds);
/// At least two digits.
QString toSting(int value);
/// Reads "2016-03-01 18:05:00" as UTC; invalid when the text holds no such run.
QDateTime sqlTimeStampToDate(const QString &text);
bool leapYear(int year);
/// `month` counts from 0.
int dayInMonth(int month, int year);
/// The next multiple of `step` above `value`, 60 becoming 0.
int startMinutes(int value, int step);

} // namespace DateTime
