/*
 * A page over a single past order that keeps no order of its own: the getters read the page data
 * through order(). Replacing that data in setFrameData() therefore changes them together, and one
 * signal is enough to announce it.
 */
#pragma once

#include "components/Page.h"
#include "components/RecordModel.h"
#include "items/account/ProductRow.h"

class PlaceData;

/// One past order with its products, and the button that puts them into the basket again.
class MyOrderFrame : public Page
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Frames belong to the application")
    Q_PROPERTY(RecordModel *products READ products CONSTANT)
    Q_PROPERTY(QString number READ number NOTIFY changed)
    Q_PROPERTY(QString date READ date NOTIFY changed)
    Q_PROPERTY(QString status READ status NOTIFY changed)
    Q_PROPERTY(QString statusCode READ statusCode NOTIFY changed)
    Q_PROPERTY(QString cost READ cost NOTIFY changed)
    Q_PROPERTY(bool canRepeat READ canRepeat NOTIFY changed)

public:
    MyOrderFrame(MainEventDispatcher &dispatcher, const PlaceData &place);

    RecordModel *products() { return &m_products; }
    QString number() const { return order().orderId; }
    QString date() const;
    QString status() const;
    QString statusCode() const { return order().customStatus.code; }
    QString cost() const;
    bool canRepeat() const;

    // Stores the order, then refreshes the product rows and emits changed().
    void setFrameData(const PageObject &data) override;

    // Sends the whole order with the event; the basket is not touched here.
    Q_INVOKABLE void repeat();

Q_SIGNALS:
    void changed();

private:
    const HistoryOrderObject &order() const { return frameData().order; }
    ProductRow productAt(int row) const;

    const PlaceData &m_place;
    // Its row function calls productAt() on this object, so rows are made from the order that is
    // current at that moment.
    RecordModel m_products;
};
