#pragma once

#include "components/Page.h"
#include "components/RecordModel.h"
#include "items/checkout/ChoiceRow.h"
#include "items/checkout/OrderSums.h"
#include "views/checkout/OrderFields.h"

class BasketData;
class Clock;

/// The checkout form. Every entry and choice goes into `User`, from which the order is made when the guest sends it.
class OrderFrame : public Page
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Frames belong to the application")
    Q_PROPERTY(OrderFields *fields READ fields CONSTANT)
    Q_PROPERTY(RecordModel *deliveryRows READ deliveryRows CONSTANT)
    Q_PROPERTY(RecordModel *payRows READ payRows CONSTANT)
    Q_PROPERTY(int deliverySystem READ deliverySystem NOTIFY changed)
    Q_PROPERTY(int paySystem READ paySystem NOTIFY changed)
    Q_PROPERTY(int personAmount READ personAmount NOTIFY changed)
    Q_PROPERTY(bool deaf READ isDeaf NOTIFY changed)
    Q_PROPERTY(bool addressShown READ isAddressShown NOTIFY changed)
    Q_PROPERTY(bool addressButtonShown READ isAddressButtonShown NOTIFY changed)
    Q_PROPERTY(bool pickUpShown READ isPickUpShown NOTIFY changed)
    Q_PROPERTY(bool personsShown READ isPersonsShown NOTIFY changed)
    Q_PROPERTY(bool additionShown READ isAdditionShown NOTIFY changed)
    Q_PROPERTY(bool deafShown READ isDeafShown NOTIFY changed)
    Q_PROPERTY(OrderSums sums READ sums NOTIFY changed)

public:
    OrderFrame(MainEventDispatcher &dispatcher, const PlaceData &place, const Translates &translates,
               const BasketData &basket, User &user, const Clock &clock);

    OrderFields *fields() { return &m_fields; }
    RecordModel *deliveryRows() { return &m_deliveryRows; }
    RecordModel *payRows() { return &m_payRows; }
    int deliverySystem() const;
    int paySystem() const;
    int personAmount() const;
    bool isDeaf() const;
    bool isAddressShown() const;
    bool isAddressButtonShown() const;
    bool isPickUpShown() const;
    bool isPersonsShown() const;
    bool isAdditionShown() const;
    bool isDeafShown() const;
    /// The price rows, read from what the order costs now.
    OrderSums sums() const;

    void fillAddress();
    void fillPoint();
    void checkAddressButton();
    void saveInputData();
    /// Redraws the price rows.
    void checkSum();
    /// Outlines and tells what the check finds missing, as Send does; returns false where nothing stops the order.
    bool showWhatStops(const OrderCheck &check);

    double verticalScrollPosition() const { return m_scrollPosition; }
    Q_INVOKABLE void setVerticalScrollPosition(double position) { m_scrollPosition = position; }

    Q_INVOKABLE void selectDelivery(int systemId);
    Q_INVOKABLE void selectPay(int systemId);
    Q_INVOKABLE void selectPersons(int personAmount);
    Q_INVOKABLE void toggleDeaf();
    Q_INVOKABLE void chooseAddress();
    Q_INVOKABLE void openMap();
    /// Commits the fields, and confirms the order only where that has left the sums shown as they were.
    Q_INVOKABLE void send();

Q_SIGNALS:
    void changed();
    void scrollRequested(double position);
    void payChoiceRequested();

private:
    void frameShow() override;
    void frameHide() override;
    ChoiceRow deliveryRowAt(int row) const;
    ChoiceRow payRowAt(int row) const;
    bool isOffered(int paySystemId) const;
    void takePhone();
    void askForDiscount();
    void refuse(const QList<InputObject *> &fields, const QString &message);

    const PlaceData &m_place;
    const Translates &m_translates;
    const BasketData &m_basket;
    User &m_user;
    const Clock &m_clock;
    OrderFields m_fields;
    RecordModel m_deliveryRows;
    RecordModel m_payRows;
    double m_scrollPosition = 0;
};
