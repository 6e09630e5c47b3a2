#pragma once

#include "components/Page.h"
#include "components/RecordModel.h"
#include "views/account/AccountList.h"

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
    /// A text key in the rows' place, or empty.
    Q_PROPERTY(QString notice READ notice NOTIFY changed)

public:
    MyAddresses(MainEventDispatcher &dispatcher, const Translates &translates, const User &user);

    /// City and area on one line; street, house and flat on the next. The checkout form offers an address so too.
    static QString textOf(const AccountAddressObject &address, const Translates &translates);

    RecordModel *rows() { return &m_rows; }
    QString notice() const { return m_list.notice(m_rows.count() > 0); }
    /// Each opening asks for the addresses again.
    void setFrameData(const PageObject &data) override;
    /// The addresses as the server has given them.
    void fillLayout();
    /// They have not come: the answer was refused or lost, or waits for the connection.
    void notRead(AccountList::State why);

    Q_INVOKABLE void remove(int row);

Q_SIGNALS:
    void changed();

private:
    void frameShow() override;
    void refresh();

    const User &m_user;
    RecordModel m_rows;
    AccountList m_list{"RootMyAddresses.label.text.empty"};
};
