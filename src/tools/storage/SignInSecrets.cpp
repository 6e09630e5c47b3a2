#include "tools/storage/SignInSecrets.h"

#include <QPointer>

namespace {

const QStringList &secretFields()
{
    static const QStringList fields{"authPin", "authSession", "authToken", "authRefreshToken", "farewells"};
    return fields;
}

} // namespace

SignInSecrets::SignInSecrets(SecretStore &store)
    : m_store(store)
{
}

void SignInSecrets::load(std::function<void()> done)
{
    m_store.read(secretFields(), [self = QPointer(this), done = std::move(done)](const SecretStore::Secrets &stored) {
        if (!self) {
            return;
        }
        for (const QString &field : secretFields()) {
            // What was set while the store was being read is newer.
            if (stored.contains(field) && !self->m_held.contains(field)) {
                self->m_held.insert(field, stored[field]);
            }
        }
        done();
    });
}

void SignInSecrets::fillIn(QJsonObject &record)
{
    for (const QString &field : secretFields()) {
        if (const QString value = m_held.value(field); !value.isEmpty()) {
            record.insert(field, value);
            m_known.insert(field);
        }
    }
}

void SignInSecrets::takeOut(QJsonObject &record)
{
    for (const QString &field : secretFields()) {
        const QString value = record.take(field).toString();
        if (!value.isEmpty()) {
            m_known.insert(field);
        }
        if (m_known.contains(field) && value != m_held.value(field)) {
            m_held.insert(field, value);
            m_store.write(field, value);
        }
    }
}
