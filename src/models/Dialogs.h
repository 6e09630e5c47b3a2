#pragma once

#include <QJsonObject>
#include <QList>
#include <QVariant>

#include <limits>
#include <optional>

// The records that open the overlays. `closing` lets a tap beside the panel close it.
// Titles and messages are text keys or finished texts; button captions are text keys.

struct AlertButtonObject {
    QString name;
    QString operation;
    QVariant data;
};

struct AlertObject {
    bool closing = false;
    QString title;
    QString message;
    // The lines of the closed-venue block, which shows only with `addText1`.
    QString addText1;
    QString addText2;
    QString addText3;
    std::optional<AlertButtonObject> button1;
    std::optional<AlertButtonObject> button2;
    QString type; ///< A kind of question, as a toast has one, by which its sender can find it again.
};

struct MenuButtonObject {
    QString text;
    QString operation;
    QVariant data;
};

struct ButtonsMenuObject {
    bool closing = false;
    QString title;
    QString message;
    QList<MenuButtonObject> buttons;
};

/// A row of the pick-list; a tap sends `type` as the operation, with `value`.
struct PopupItemObject {
    QString name;
    QString type;
    QVariant value;
};

struct PopupObject {
    bool closing = false;
    QList<PopupItemObject> menu;
};

struct BusyObject {
    QString message;
    QString mUid; ///< The request waited for, if any.
};

struct IndicatorObject {
    QString title;
    QString mUid;
};

struct SelectorObject {
    int min = std::numeric_limits<int>::min();
    int max = std::numeric_limits<int>::max();
};

struct TimePickerObject {
    QString type;
    int startTime = 0;
    int endTime = 0;
};

/// A push message, shown as it was received.
struct NotifyObject {
    QString title;
    QString text;
    QString btnTitle;
    QString imgUrl;

    static NotifyObject fromJson(const QJsonObject &json);
};

/// The result menu of the payment page, with the buttons that it shows.
struct PayMenuObject {
    QString title;
    QString message;
    bool cancel = false;
    bool change = false;
    bool ok = false;
    bool repeat = false;
};
