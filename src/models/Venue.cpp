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
    static const QString prefix = "MODE_DRULIO_HALL_WORK_TIME_";
    static const QStringList days{"MONDAY", "TUESDAY", "WEDNESDAY", "THURSDAY", "FRIDAY", "SATURDAY", "SUNDAY"};
    return dayWeekCode.startsWith(prefix) ? static_cast<int>(days.indexOf(dayWeekCode.mid(prefix.size()))) + 1 : 0;
}
