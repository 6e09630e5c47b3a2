#pragma once

#include "components/Page.h"
#include "components/RecordModel.h"
#include "items/account/OrderRow.h"
#include "views/account/AccountList.h"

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
    /// A text key in the rows' place, or empty.
    Q_PROPERTY(QString notice READ notice NOTIFY changed)
    Q_PROPERTY(bool canLoad READ canLoad NOTIFY changed)

public:
    MyOrdersFrame(MainEventDispatcher &dispatcher, const PlaceData &place, const Clock &clock, User &user);

    RecordModel *rows() { return &m_model; }
    QString notice() const;
    bool canLoad() const { return m_canLoad; }

    void setFrameData(const PageObject &data) override;
    void addNewItems(const QList<HistoryOrderObject> &items);
    /// The newest orders have not come: the answer was refused or lost, or waits for the connection.
    void notRead(AccountList::State why);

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
    AccountList m_list{"RootMyOrders.label.text.empty"};
    bool m_canLoad = false;
};
