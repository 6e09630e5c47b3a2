#pragma once

#include <QJsonObject>
#include <QList>

class Package;

struct Dish {
    QString id;
    QString externalId;
    /// As the guest reads it.
    QString name;
    QString imageUrl;
    double price = 0;
    /// The id of a modifier that the dish offers; empty when it has none.
    QString firstOptionId;
};

/// What the services need to know of the venue document.
class Menu
{
public:
    explicit Menu(const Package &venue);

    /// A dish or a modifier option.
    Dish dish(const QString &id) const;
    /// The dishes that a guest can reach from the top section, in menu order.
    QList<Dish> dishes() const;
    QString syncSystem() const;
    QString currencySign() const;

private:
    QString text(const QJsonValue &key) const;

    const Package &m_venue;
    QJsonObject m_document;
    QJsonObject m_sections;
    QJsonObject m_elements;
};
