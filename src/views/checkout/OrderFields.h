#pragma once

#include "items/common/InputObject.h"
#include "tools/guest/OrderCheck.h"

class PlaceData;
class Translates;
class User;

/// The fields of the checkout form. They show what `User` holds, and write every entry back as it is typed, so that
/// filling them again loses nothing. Only the phone waits for `savePhone`: the order's number changes when the guest
/// leaves the field, and with it the discount that the number has.
class OrderFields : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The fields belong to the checkout form")
    Q_PROPERTY(InputObject *phone READ phone CONSTANT)
    Q_PROPERTY(InputObject *fio READ fio CONSTANT)
    Q_PROPERTY(InputObject *town READ town CONSTANT)
    Q_PROPERTY(InputObject *area READ area CONSTANT)
    Q_PROPERTY(InputObject *street READ street CONSTANT)
    Q_PROPERTY(InputObject *house READ house CONSTANT)
    Q_PROPERTY(InputObject *entrance READ entrance CONSTANT)
    Q_PROPERTY(InputObject *floor READ floor CONSTANT)
    Q_PROPERTY(InputObject *flat READ flat CONSTANT)
    Q_PROPERTY(InputObject *point READ point CONSTANT)
    Q_PROPERTY(InputObject *time READ time CONSTANT)
    Q_PROPERTY(InputObject *discont READ discont CONSTANT)
    Q_PROPERTY(InputObject *change READ change CONSTANT)
    Q_PROPERTY(InputObject *comment READ comment CONSTANT)

public:
    OrderFields(const PlaceData &place, const Translates &translates, User &user);

    /// Starts a showing: marks, texts, and no outlines.
    void fill();
    void fillAddress();
    void fillPoint();
    void savePhone();
    void saveStreet();
    void dropFocus();

    /// The fields of these entries, to be outlined.
    QList<InputObject *> fieldsOf(const QList<OrderCheck::Entry> &entries);

    InputObject phoneInput{"RootOrder.input.title.phone",
                           {.maxChars = 11, .restrict = "0-9", .numeric = true, .mask = InputObject::Mask::Phone}};
    InputObject fioInput{"RootOrder.input.title.fio", {.maxChars = 30, .restrict = "^0-9"}};
    InputObject townInput{"RootOrder.input.title.city"};
    InputObject areaInput{"RootOrder.input.title.region"};
    InputObject streetInput{"RootOrder.input.title.street"};
    InputObject houseInput{"RootOrder.input.title.house", {.maxChars = 10}};
    InputObject entranceInput{"RootOrder.input.title.entrance", {.maxChars = 2, .numeric = true}};
    InputObject floorInput{"RootOrder.input.title.floor", {.maxChars = 3, .numeric = true}};
    InputObject flatInput{"RootOrder.input.title.flat", {.maxChars = 4}};
    InputObject pointInput{"RootOrder.input.title.point"};
    InputObject timeInput{"RootOrder.input.title.time"};
    InputObject discontInput{"RootOrder.input.title.discont", {.maxChars = 16, .restrict = "0-9"}};
    InputObject changeInput{"RootOrder.input.title.change", {.maxChars = 7, .restrict = "0-9"}};
    InputObject commentInput{"RootOrder.input.title.comment"};

private:
    InputObject *phone() { return &phoneInput; }
    InputObject *fio() { return &fioInput; }
    InputObject *town() { return &townInput; }
    InputObject *area() { return &areaInput; }
    InputObject *street() { return &streetInput; }
    InputObject *house() { return &houseInput; }
    InputObject *entrance() { return &entranceInput; }
    InputObject *floor() { return &floorInput; }
    InputObject *flat() { return &flatInput; }
    InputObject *point() { return &pointInput; }
    InputObject *time() { return &timeInput; }
    InputObject *discont() { return &discontInput; }
    InputObject *change() { return &changeInput; }
    InputObject *comment() { return &commentInput; }
    QList<InputObject *> all();

    const PlaceData &m_place;
    const Translates &m_translates;
    User &m_user;
    bool m_phoneEdited = false;
};
