#pragma once

#include <QHash>
#include <QJsonObject>
#include <QString>

#include <functional>

/// An API request on its way to the service that answers it.
struct Call {
    QString service;
    QString method;
    QJsonObject data;
    /// The ten digits of the account that signed the call; empty for a guest who is not signed in.
    QString phone;

    /// A field that may come as a text or as a number.
    QString text(const QString &field) const { return data.value(field).toVariant().toString(); }
};

struct Answer {
    static Answer success(const QString &code, const QJsonObject &data = {}) { return {true, code, data}; }
    static Answer error(const QString &code) { return {false, code, {}}; }

    QJsonObject toJson() const { return {{"result", isSuccess ? 1 : 0}, {"resultCode", code}, {"data", data}}; }

    bool isSuccess = false;
    QString code;
    QJsonObject data;
};

/// What a service answers, by method name.
using Methods = QHash<QString, std::function<Answer(const Call &)>>;

/// Tells the person who runs the server of something that happened.
using Reporter = std::function<void(const QString &)>;
