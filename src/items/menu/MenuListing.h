#pragma once

#include "components/RecordModel.h"
#include "models/Menu.h"

class DishOffers;
class MainEventDispatcher;
class PlaceData;
class Translates;

/// The sub-sections or dishes of one menu section, as MenuList.qml shows them.
class MenuListing : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Listings belong to their frames")
    /// Of `DishOffer` when dishes are listed, else of `SectionRow`.
    Q_PROPERTY(RecordModel *rows READ rows CONSTANT)
    Q_PROPERTY(bool listsDishes READ listsDishes NOTIFY kindChanged)
    Q_PROPERTY(QString sectionType READ sectionType NOTIFY kindChanged)

public:
    /// A tap on a row sends a command of the family `mType`.
    MenuListing(QString mType, MainEventDispatcher &dispatcher, const PlaceData &place, const Translates &translates,
                DishOffers &offers);

    RecordModel *rows() { return &m_rows; }
    bool listsDishes() const { return m_list.type == SectionListObject::Type::Items; }
    /// The look that the venue has chosen for its section rows.
    QString sectionType() const { return m_sectionType; }

    QString sectionId() const { return m_list.parentId; }
    void show(const QString &sectionId);
    /// -1 when the dish is not listed.
    int rowOf(const QString &dishId) const;

    /// The row to put at the top, so that `focused` stands near the middle of a page `height` high.
    Q_INVOKABLE int topRowFor(int focused, double pitch, double height) const;

    Q_INVOKABLE void open(int row);
    Q_INVOKABLE void add(int row);
    Q_INVOKABLE void remove(int row);

Q_SIGNALS:
    void kindChanged();

private:
    QVariant rowAt(int row) const;

    const QString m_mType;
    MainEventDispatcher &m_dispatcher;
    const PlaceData &m_place;
    const Translates &m_translates;
    DishOffers &m_offers;
    SectionListObject m_list;
    QString m_sectionType;
    RecordModel m_rows;
};
