#pragma once

#include "interfaces/SecretStore.h"

#include <QJsonObject>
#include <QObject>
#include <QStringList>

/// Keeps the sign-in out of the guest's file, in the encrypted store, as one record written in one step: its number,
/// name, session, code, token and refresh token, and the farewells. So a sign-out, or a change of number, is kept
/// whole or not at all. The number and the name stay in the file as well, where the record's win.
/// The record is held in memory as well, so that it lasts for the run where that store does not answer.
class SignInSecrets : public QObject
{
public:
    explicit SignInSecrets(SecretStore &store);

    /// Earlier versions kept the four secrets and the farewells in entries of their own, beside the file's number
    /// and name; they are read where there is no record, and deleted once there is one.
    void load(std::function<void()> done);

    /// Puts the held sign-in into a record read from the file. A field that is not held keeps the file's own value.
    void fillIn(QJsonObject &record);
    /// Takes the secrets out of a record about to be written, and stores the sign-in if it has changed.
    void takeOut(QJsonObject &record);

private:
    void dropOlderEntries();

    SecretStore &m_store;
    /// The sign-in as last read or stored; from the older entries, only the fields that they held.
    QJsonObject m_held;
    /// Whether the encrypted store holds the record, whose number and name then count.
    bool m_recordStored = false;
    /// Whether the app has been given the sign-in or has set it. Only then does a blank one mean "delete".
    bool m_known = false;
    /// The older entries that the store holds.
    QStringList m_olderEntries;
};
