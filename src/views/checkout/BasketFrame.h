#pragma once

#include "components/Page.h"
#include "components/RecordModel.h"
#include "items/checkout/BasketRow.h"

class BasketData;
class PlaceData;
class Translates;
class User;
struct BasketEntry;
struct BasketLineObject;

/// The basket page: a row for each line, the sums, and the way on to the checkout form.
class BasketFrame : public Page
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Frames belong to the application")
    Q_PROPERTY(RecordModel *rows READ rows CONSTANT)
    Q_PROPERTY(QString sum READ sum NOTIFY changed)
    Q_PROPERTY(bool discounted READ isDiscounted NOTIFY changed)
    Q_PROPERTY(QString discount READ discount NOTIFY changed)
    Q_PROPERTY(QString paySum READ paySum NOTIFY changed)
    Q_PROPERTY(bool canCheckout READ canCheckout NOTIFY changed)

public:
    BasketFrame(MainEventDispatcher &dispatcher, const PlaceData &place, const Translates &translates,
                const BasketData &basket, const User &user);

    RecordModel *rows() { return &m_rows; }
    QString sum() const;
    bool isDiscounted() const;
    QString discount() const;
    QString paySum() const;
    bool canCheckout() const;

    void update();
    /// Gives every line its row; without rows the page says that the basket is empty.
    void constructLayout();
    /// Brings the sums and the checkout button up to date.
    void check();

    Q_INVOKABLE void plus(int row);
    Q_INVOKABLE void minus(int row);
    Q_INVOKABLE void checkout();
    Q_INVOKABLE void backToMenu();

Q_SIGNALS:
    void changed();

private:
    void frameShow() override;
    BasketRow rowAt(int row) const;
    BasketEntry entryAt(int row) const;
    QString modifiersOf(const BasketLineObject &line) const;

    const PlaceData &m_place;
    const Translates &m_translates;
    const BasketData &m_basket;
    const User &m_user;
    RecordModel m_rows;
};
