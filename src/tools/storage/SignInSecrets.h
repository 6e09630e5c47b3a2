#pragma once

#include "interfaces/SecretStore.h"

#include <QJsonObject>
#include <QObject>
#include <QSet>

/// Keeps the secret fields of the guest's record, the sign-in's four and the farewells, out of its file and in the
/// encrypted store.
/// They are held in memory as well, so they last for the run where that store does not answer.
class SignInSecrets : public QObject
{
public:
    explicit SignInSecrets(SecretStore &store);

    void load(std::function<void()> done);

    /// Puts the held secrets into a record read from the file. A field that is not held keeps the file's own value.
    void fillIn(QJsonObject &record);
    /// Takes the secrets out of a record about to be written, and stores those that have changed.
    void takeOut(QJsonObject &record);

private:
    SecretStore &m_store;
    SecretStore::Secrets m_held;
    /// The secrets that the app has been given or has set. Only for these does a blank field mean "delete".
    QSet<QString> m_known;
};
