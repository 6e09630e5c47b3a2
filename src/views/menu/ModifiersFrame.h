#pragma once

#include "components/Frame.h"
#include "components/RecordModel.h"
#include "items/menu/ModifierChoice.h"
#include "items/menu/OptionGroup.h"

#include <QSet>

class PlaceData;
class Translates;

/// The modifiers dialog: the guest picks a dish's options and the number of portions.
class ModifiersFrame : public Frame
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Frames belong to the application")
    Q_PROPERTY(RecordModel *boxes READ boxes CONSTANT)
    Q_PROPERTY(int quantity READ quantity NOTIFY changed)
    Q_PROPERTY(QString price READ price NOTIFY changed)

public:
    ModifiersFrame(MainEventDispatcher &dispatcher, const PlaceData &place, const Translates &translates);

    /// The dish as chosen so far.
    const ModifiersObject &frameData() const { return m_dish; }
    /// Opens the dialog afresh.
    void setFrameData(const ModifiersObject &data);
    /// The quantity selector's answer.
    void setSelectedCount(int count);

    RecordModel *boxes() { return &m_boxes; }
    int quantity() const { return m_dish.count; }
    /// Of all portions with their options.
    QString price() const;

    Q_INVOKABLE void tap(int box, int row);
    Q_INVOKABLE void plus();
    Q_INVOKABLE void minus();
    Q_INVOKABLE void confirm();
    Q_INVOKABLE void close();

Q_SIGNALS:
    void changed();

private:
    OptionGroup boxAt(int index) const;
    QString priceOf(Kopecks unitPrice, int units) const;
    void recalculate();
    void reportShortfall(const ModifierGroupObject &group);

    const PlaceData &m_place;
    const Translates &m_translates;
    ModifiersObject m_dish;
    ModifierChoice m_choice;
    QSet<int> m_markedBoxes;
    RecordModel m_boxes;
};
