#pragma once

#include "components/Page.h"
#include "components/RecordModel.h"

class Translates;
class User;

/// The addresses saved in the guest's account, each with a button to remove it.
class MyAddresses : public Page
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Frames belong to the application")
    /// Each record is an address's text.
    Q_PROPERTY(RecordModel *rows READ rows CONSTANT)

public:
    MyAddresses(MainEventDispatcher &dispatcher, const Translates &translates, const User &user);

    /// City and area on one line; street, house and flat on the next. The checkout form offers an address so too.
    static QString textOf(const AccountAddressObject &address, const Translates &translates);

    RecordModel *rows() { return &m_rows; }
    void fillLayout();

    Q_INVOKABLE void remove(int row);

private:
    void frameShow() override;

    const User &m_user;
    RecordModel m_rows;
};
