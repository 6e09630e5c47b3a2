/*
 * Converts between clock text, seconds and calendar parts. The functions keep no state and can be
 * called in any order.
 */
#include "tools/DateTime.h"

#include "models/Json.h"
#include "tools/mMath.h"

#include <QRegularExpression>

#include <algorithm>

int DateTime::timeInSeconds(const QString &text, const QString &separator)
{
    // With ":" as separator, "9:30" gives 34200. Text without the separator gives -1.
    const qsizetype at = text.indexOf(separator);
    if (at < 0) {
        return -1;
    }
    const double seconds = Json::number(text.left(at)) * HOUR + Json::number(text.mid(at + separator.size())) * MINUTE;
    // Bounded, so that callers can add days to it without overflow.
    constexpr double limit = 365.0 * DAY;
    return Json::integer(std::clamp(seconds, -limit, limit));
}

int DateTime::getHours(int seconds)
{
    return std::max(seconds, 0) / HOUR;
}

int DateTime::getMinutes(int seconds)
{
    // For 3725 seconds, 62 whole minutes leave 2 past the hour. Negative input counts as 0.
    return mMath::mod(std::max(seconds, 0) / MINUTE, 60);
}

QString DateTime::toSting(int value)
{
    return QString::number(value).rightJustified(2, '0');
}

QDateTime DateTime::sqlTimeStampToDate(const QString &text)
{
    static const QRegularExpression pattern(R"((\d+)-(\d+)-(\d+)\s(\d+):(\d+):(\d+))");
    const QRegularExpressionMatch match = pattern.match(text);
    const auto number = [&match](int group) { return match.capturedView(group).toInt(); };
    // Without a match every group reads as 0, which is no valid date, so the result is a null
    // QDateTime.
    const QDate date(number(1), number(2), number(3));
    const QTime time(number(4), number(5), number(6));
    return date.isValid() && time.isValid() ? QDateTime(date, time, Qt::UTC) : QDateTime();
}

bool DateTime::leapYear(int year)
{
    return QDate::isLeapYear(year);
}

int DateTime::dayInMonth(int month, int year)
{
    // Months count from 0 here and from 1 in QDate: month 1 of 2024 is February and gives 29.
    return QDate(year, month + 1, 1).daysInMonth();
}

int DateTime::startMinutes(int value, int step)
{
    // Moves to the next multiple of the step, even from an exact one: with step 5, 7 gives 10, 10
    // gives 15 and 58 wraps to 0. The step must not be 0.
    return mMath::mod((value / step + 1) * step, 60);
}
