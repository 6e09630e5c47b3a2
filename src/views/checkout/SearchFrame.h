#pragma once

#include "components/Page.h"
#include "components/RecordModel.h"
#include "items/common/InputObject.h"
#include "views/checkout/StreetIndex.h"

/// The street picker: lists the streets of its page record whose names hold the typed text.
class SearchFrame : public Page
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Frames belong to the application")
    Q_PROPERTY(InputObject *input READ input CONSTANT)
    /// Each record is a street's shown name.
    Q_PROPERTY(RecordModel *rows READ rows CONSTANT)
    /// The text key of what shows while there are no rows.
    Q_PROPERTY(QString hint READ hint NOTIFY hintChanged)

public:
    SearchFrame(MainEventDispatcher &dispatcher, const Translates &translates);

    InputObject *input() { return &m_input; }
    RecordModel *rows() { return &m_rows; }
    QString hint() const;

    Q_INVOKABLE void select(int row);

Q_SIGNALS:
    void hintChanged();

private:
    void frameShow() override;
    void search();

    const Translates &m_translates;
    InputObject m_input;
    StreetIndex m_index;
    QList<StreetObject> m_found;
    RecordModel m_rows;
};
