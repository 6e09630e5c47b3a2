#include "tools/storage/SignInSecrets.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QPointer>

namespace {

constexpr auto RECORD = "signIn";

/// Also the names of the entries in which earlier versions kept them.
const QStringList &secretFields()
{
    static const QStringList fields{"authPin", "authSession", "authToken", "authRefreshToken", "farewells"};
    return fields;
}

/// Kept in the file as well, for earlier versions.
const QStringList &sharedFields()
{
    static const QStringList fields{"clientId", "clientName"};
    return fields;
}

bool isBlank(const QJsonValue &value)
{
    return value.isArray() ? value.toArray().isEmpty() : value.toString().isEmpty();
}

bool isBlank(const QJsonObject &signIn)
{
    return std::ranges::all_of(signIn, [](const QJsonValue &value) { return isBlank(value); });
}

} // namespace

SignInSecrets::SignInSecrets(SecretStore &store)
    : m_store(store)
{
}

void SignInSecrets::load(std::function<void()> done)
{
    m_store.read(QStringList(RECORD) + secretFields(),
                 [self = QPointer(this), done = std::move(done)](const SecretStore::Secrets &stored) {
                     if (!self) {
                         return;
                     }
                     for (const QString &field : secretFields()) {
                         if (stored.contains(field)) {
                             self->m_olderEntries.append(field);
                         }
                     }
                     // What the app has stored while the store was being read is newer.
                     if (self->m_known) {
                         self->dropOlderEntries();
                     } else if (stored.contains(RECORD)) {
                         self->m_held = QJsonDocument::fromJson(stored[RECORD].toUtf8()).object();
                         self->m_recordStored = true;
                     } else {
                         for (const QString &field : self->m_olderEntries) {
                             self->m_held.insert(field, stored[field]);
                         }
                     }
                     done();
                 });
}

void SignInSecrets::fillIn(QJsonObject &record)
{
    for (auto field = m_held.begin(); field != m_held.end(); ++field) {
        if (m_recordStored || !isBlank(field.value())) {
            record.insert(field.key(), field.value());
        }
    }
    m_known = true;
}

void SignInSecrets::takeOut(QJsonObject &record)
{
    QJsonObject signIn;
    for (const QString &field : secretFields()) {
        signIn.insert(field, record.take(field));
    }
    for (const QString &field : sharedFields()) {
        signIn.insert(field, record.value(field));
    }
    const bool blank = isBlank(signIn);
    if (blank && !m_known) {
        return;
    }
    if (signIn != m_held || m_recordStored == blank) {
        // One write, so that the sign-in is stored whole or not at all.
        m_store.write(RECORD,
                      blank ? QString() : QString::fromUtf8(QJsonDocument(signIn).toJson(QJsonDocument::Compact)));
        m_held = signIn;
        m_recordStored = !blank;
    }
    m_known = true;
    dropOlderEntries();
}

void SignInSecrets::dropOlderEntries()
{
    for (const QString &field : std::exchange(m_olderEntries, {})) {
        m_store.write(field, {});
    }
}
