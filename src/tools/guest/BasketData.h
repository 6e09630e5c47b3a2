#pragma once

#include "models/Basket.h"
#include "tools/guest/Money.h"

#include <QHash>
#include <QObject>

class PlaceData;

/// The basket: one line per dish and choice of options, priced in kopecks.
class BasketData : public QObject
{
    Q_OBJECT

public:
    using LineKey = std::pair<QString, QString>; ///< Dish id and modifier key.

    struct Contents {
        QList<BasketLineObject> lines;
        QHash<LineKey, ModifierMapObject> modifiers;
    };

    /// The modifier key of a dish without options.
    static constexpr auto SIMPLE = "simple";

    explicit BasketData(const PlaceData &place);

    void addElement(const BasketEntry &value);
    /// Takes one unit off; a line at 0 stays until `removeZeroItems`.
    void removeElement(const BasketEntry &value);
    void removeZeroItems();
    /// Takes out the units that an order carried, as `products` gave them; what was added since stays.
    /// A line gives up at most what it holds, and lines left at 0 go.
    void takeOut(const QList<OrderProductObject> &products);
    void clear();

    const BasketLineObject *item(const QString &id, const QString &modifierKey) const;
    /// Units of a dish over all its lines.
    int amount(const QString &id) const;
    Money::Kopecks totalPriceOf(const QString &id) const;
    /// The options of a line; empty for one without.
    ModifierMapObject getModifiers(const BasketLineObject &line) const;
    const QList<BasketLineObject> &dataAsArray() const;
    int length() const;
    int totalAmount() const;
    /// The price before any discount. The basket holds no discount of its own: what the order costs is `OrderCost`'s.
    Money::Kopecks kopecks() const { return m_kopecks; }
    /// The lines that hold units, as the order carries them.
    QList<OrderProductObject> products() const;
    Contents dataForHistory() const { return {m_lines, m_modifiers}; }

Q_SIGNALS:
    /// Lines or amounts have changed.
    void changed();

private:
    void changeAmount(BasketLineObject &line, int units);
    /// Whether any line was at 0.
    bool dropEmptyLines();

    const PlaceData &m_place;
    QList<BasketLineObject> m_lines;
    QHash<LineKey, int> m_positions;
    QHash<LineKey, ModifierMapObject> m_modifiers;
    int m_amount = 0;
    Money::Kopecks m_kopecks = 0;
};
