#pragma once

#include <QHash>
#include <QStringList>

#include <functional>

/// The platform's encrypted store of short texts.
class SecretStore
{
public:
    using Secrets = QHash<QString, QString>;

    virtual ~SecretStore() = default;

    /// Calls `done` once and soon, also when the store does not answer, with those of the secrets that it holds.
    virtual void read(const QStringList &names, std::function<void(const Secrets &)> done) = 0;
    /// An empty value deletes the secret.
    virtual void write(const QString &name, const QString &value) = 0;
};
