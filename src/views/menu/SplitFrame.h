#pragma once

#include "components/Frame.h"
#include "components/RecordModel.h"
#include "items/menu/OptionRow.h"

class DishOffers;
class PlaceData;
struct ElementObject;

/// The variant chooser: the guest picks one variant of a dish and the number of portions.
class SplitFrame : public Frame
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Frames belong to the application")
    Q_PROPERTY(RecordModel *rows READ rows CONSTANT)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(int quantity READ quantity NOTIFY changed)
    Q_PROPERTY(QString price READ price NOTIFY changed)

public:
    SplitFrame(MainEventDispatcher &dispatcher, const PlaceData &place, DishOffers &offers);

    const QString &frameData() const { return m_dishId; }
    /// Opens the chooser afresh for the dish with this id.
    void setFrameData(const QString &dishId);

    RecordModel *rows() { return &m_rows; }
    QString title() const;
    int quantity() const { return m_quantity; }
    /// Of all portions; empty when there is no variant to choose.
    QString price() const;

    Q_INVOKABLE void select(int row);
    Q_INVOKABLE void plus();
    Q_INVOKABLE void minus();
    Q_INVOKABLE void add();
    Q_INVOKABLE void close();

Q_SIGNALS:
    void changed();

private:
    OptionRow rowAt(int row) const;

    const PlaceData &m_place;
    DishOffers &m_offers;
    QString m_dishId;
    QList<const ElementObject *> m_variants;
    int m_selected = 0;
    int m_quantity = 1;
    RecordModel m_rows;
};
