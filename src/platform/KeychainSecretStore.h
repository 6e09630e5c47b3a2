#pragma once

#include "interfaces/SecretStore.h"

#include <QObject>

#include <chrono>

/// The system's keyring. Where there is none, nothing is read and nothing is kept.
class KeychainSecretStore : public QObject, public SecretStore
{
    Q_OBJECT

public:
    /// How long the start, and the exit, wait for a keyring that does not answer.
    static constexpr std::chrono::milliseconds PATIENCE = std::chrono::seconds(2);

    /// `service` sets the app's secrets apart from those of other programs.
    explicit KeychainSecretStore(QString service, std::chrono::milliseconds patience = PATIENCE);
    /// Waits for the writes that are still under way.
    ~KeychainSecretStore() override;

    void read(const QStringList &names, std::function<void(const Secrets &)> done) override;
    void write(const QString &name, const QString &value) override;

Q_SIGNALS:
    void writesFinished();

private:
    QString m_service;
    std::chrono::milliseconds m_patience;
    int m_pendingWrites = 0;
};
