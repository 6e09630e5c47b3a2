#pragma once

#include "models/Id.h"

#include <QJsonObject>
#include <QSizeF>
#include <QStringList>

/// The start-up answer: the current versions of the two packages and where to fetch them.
struct DataVersionObject {
    int Version = 0;
    QString UrlDownload;
    int ThemeVersion = 0;
    QString ThemeUrl;

    static DataVersionObject fromJson(const QJsonObject &json);
};

/// The venue's own description.
struct PlaceObject {
    int id = 0;
    QString name;
    QString desc;
    QString email;
    QString phone;
    QString site;
    QString dh_standard;
};

struct NewsObject {
    QString id;
    QString name;
    QString description;
    QString dh_preview;
    QString dh_standard;
    QSizeF dh_standard_data;
};

struct GalleryPictureObject {
    QString id; ///< The record's `Id`, else its `id`.
    QString dh_preview;
    QString dh_standard;
};

struct InfoBlockObject {
    QString title;
    QStringList text;
};

struct WorkDayObject {
    QString dayWeekCode;
    bool dayOff = false;
    QString openTime;
    QString closeTime;

    /// 1 for Monday to 7 for Sunday, as QDate counts; 0 when the code names no weekday.
    int dayOfWeek() const;
    /// The way back; a day's code is also the text key of its name.
    static QString codeOf(int dayOfWeek);
};

/// Seconds since local midnight; past 24 hours while yesterday's opening hours still run.
struct TimeWindowObject {
    int startTime = 0;
    int endTime = 0;
};

struct DeliveryPointObject {
    Id id;
    QString name;
    // As the venue data writes them; empty when not given.
    QString latitude;
    QString longitude;
};

struct DeliverySystemObject {
    static constexpr int Courier = 1;
    static constexpr int PickUp = 2;

    int id = 0;
    QString name;
    int discount = 0;
    QList<DeliveryPointObject> points;
};

struct PaySystemObject {
    static constexpr int Cash = 1;
    static constexpr int Card = 2;

    int id = 0;
    QString name;
    QString image; ///< The logo, Base64.
};
