#pragma once

#include "components/Page.h"
#include "components/RecordModel.h"
#include "items/account/OrderRow.h"

class Clock;
class PlaceData;
class User;

/// The order history, under date headings. It is fetched a page at a time.
class MyOrdersFrame : public Page
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Frames belong to the application")
    Q_PROPERTY(RecordModel *rows READ rows CONSTANT)
    Q_PROPERTY(bool empty READ isEmpty NOTIFY changed)
    Q_PROPERTY(bool canLoad READ canLoad NOTIFY changed)

public:
    MyOrdersFrame(MainEventDispatcher &dispatcher, const PlaceData &place, const Clock &clock, User &user);

    RecordModel *rows() { return &m_model; }
    bool isEmpty() const { return m_empty; }
    bool canLoad() const { return m_canLoad; }

    void setFrameData(const PageObject &data) override;
    void addNewItems(const QList<HistoryOrderObject> &items);

    Q_INVOKABLE void load();
    /// `pos` is a row's place among the guest's orders.
    Q_INVOKABLE void open(int pos);

Q_SIGNALS:
    void changed();

private:
    void frameShow() override;
    void fill();

    const PlaceData &m_place;
    const Clock &m_clock;
    User &m_user;
    QList<OrderRow> m_rows;
    RecordModel m_model;
    bool m_empty = false;
    bool m_canLoad = false;
};
