/*
 * Reads the start-up answer and converts between a weekday's number and its code.
 */
#include "models/Venue.h"

#include "models/Json.h"

DataVersionObject DataVersionObject::fromJson(const QJsonObject &json)
{
    return {
        .Version = Json::integer(json["Version"]),
        .UrlDownload = Json::text(json["UrlDownload"]),
        .ThemeVersion = Json::integer(json["ThemeVersion"]),
        .ThemeUrl = Json::text(json["ThemeUrl"]),
    };
}

int WorkDayObject::dayOfWeek() const
{
    // Compares with what codeOf builds, so both directions share one list of names. The match is
    // exact, letter case included.
    for (int day = Qt::Monday; day <= Qt::Sunday; ++day) {
        if (dayWeekCode == codeOf(day)) {
            return day;
        }
    }
    return 0;
}

QString WorkDayObject::codeOf(int dayOfWeek)
{
    static const QStringList days{"MONDAY", "TUESDAY", "WEDNESDAY", "THURSDAY", "FRIDAY", "SATURDAY", "SUNDAY"};
    // Outside 1 to 7, value() gives an empty string, so the result is the bare prefix.
    return "MODE_DRULIO_HALL_WORK_TIME_" + days.value(dayOfWeek - 1);
}
