/*
 * Shows the saved addresses by reading them straight from the guest's data, so no copy is kept
 * here that could go stale. Opening the page, an answer, a failure and an account change all end
 * in refresh(), which matches the row count to the data and lets QML read the notice again.
 * Removal is only requested by an event; the row goes once the account itself has changed.
 */
#include "views/account/MyAddresses.h"

#include "tools/guest/User.h"
#include "tools/look/Translates.h"

MyAddresses::MyAddresses(MainEventDispatcher &dispatcher, const Translates &translates, const User &user)
    : Page("RootMyAddresses", dispatcher)
    , m_user(user)
    , m_rows([&translates, &user](int row) { return textOf(user.myAddresses.value(row), translates); })
{
    connect(&user, &User::accountChanged, this, &MyAddresses::refresh);
}

QString MyAddresses::textOf(const AccountAddressObject &address, const Translates &translates)
{
    QString text;
    const auto add = [&](const QString &key, QString caption, const QString &ending) {
        const QString part = address.part(key);
        if (part.isEmpty()) {
            return;
        }
        // The built-in captions end in a blank of their own.
        if (!caption.isEmpty() && !caption.back().isSpace()) {
            caption += ' ';
        }
        text += caption + part + ending;
    };
    add("city", {}, ", ");
    add("area", {}, {});
    // The line break is added only after a city or area, so a bare street does not start on an
    // empty line.
    if (!text.isEmpty()) {
        text += '\n';
    }
    add("street", {}, ", ");
    add("house", translates.hashToText("RootMyAddresses.address.house"), ", ");
    add("flat", translates.hashToText("RootMyAddresses.address.flat"), {});
    // Cuts the separator left by a missing last part: street "Oak" and house "5" without a flat
    // give "Oak, house 5, ", which becomes "Oak, house 5".
    while (text.endsWith(',') || text.endsWith(' ')) {
        text.chop(1);
    }
    return text;
}

void MyAddresses::setFrameData(const PageObject &data)
{
    Page::setFrameData(data);
    m_list.setState(AccountList::State::Asked);
    refresh();
}

void MyAddresses::fillLayout()
{
    m_list.setState(AccountList::State::Read);
    refresh();
}

void MyAddresses::notRead(AccountList::State why)
{
    m_list.setState(why);
    refresh();
}

void MyAddresses::refresh()
{
    m_rows.refresh(m_user.myAddresses.size());
    Q_EMIT changed();
}

void MyAddresses::remove(int row)
{
    if (row >= 0 && row < m_user.myAddresses.size()) {
        dispatch("ROOT_MY_ADDRESSES", "REMOVE_ADDRESS", AddressRowObject{row, m_user.myAddresses.at(row)});
    }
}

void MyAddresses::frameShow()
{
    refresh();
}
