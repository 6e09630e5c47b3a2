#pragma once

#include <QJsonValue>
#include <QString>

/// An id from the venue's server. Ids compare as texts, but go back on the wire in the JSON type they came in.
struct Id {
    QString text;
    bool numeric = false;

    static Id fromJson(const QJsonValue &value);
    QJsonValue toJson() const;

    bool isEmpty() const { return text.isEmpty(); }
    operator const QString &() const { return text; }

    friend bool operator==(const Id &a, const Id &b) { return a.text == b.text; }
    friend bool operator==(const Id &a, const QString &b) { return a.text == b; }
};
