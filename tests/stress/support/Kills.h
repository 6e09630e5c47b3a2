#pragma once

#include "interfaces/SecretStore.h"
#include "stress/support/Dice.h"

#include <QMap>
#include <QObject>

class Journey;
class Main;
class Trail;

/// The system ends the app at once, as it may at any moment, here while the app saves its sign-in: right after a
/// command or an answer has changed the encrypted store.
///
/// The files are written before the call that writes them returns, while a phone's encrypted store takes its writes one
/// after another, a few milliseconds each. So a kill leaves the files as they are, and the store with the writes of
/// that command or answer done up to one of them: none, some or all, as a kill a moment later or sooner would. A killed
/// app sends nothing more, and hears nothing more: what it still does until it is taken away leaves no trace.
class Kills : public QObject
{
public:
    Kills(Journey &journey, const Dice &dice, Trail &trail);
    ~Kills() override;
    Q_DISABLE_COPY_MOVE(Kills)

    /// For each app that is launched.
    void watch(Main &app);
    /// Takes what the store holds now as settled, between two steps.
    void settle();
    /// Whether the app has been killed and is still to be taken away.
    bool isDue() const { return m_due; }
    /// Whether what the app is dealing with now is part of what it leaves: it lives, or it was killed after this very
    /// command or answer, with all of the store's writes done.
    bool keeps() const { return !m_due || m_keepsLast; }
    /// Takes the killed app away, and leaves the files and the store as the kill found them.
    void carryOut();
    /// For the end of a run: no more kills.
    void stop() { m_stopped = true; }

    /// The kills by what the app was doing: the command or the answer after which its sign-in was being saved.
    const QMap<QString, int> &kills() const { return m_kills; }
    /// Of them, those that found some of the store's writes still to do.
    int early() const { return m_early; }

private:
    void afterAction(const QString &action);

    Journey &m_journey;
    Dice m_dice;
    Trail &m_trail;
    SecretStore::Secrets m_settled;
    /// The writes to the store since it was last settled, in their order.
    QList<std::pair<QString, QString>> m_writes;
    bool m_due = false;
    bool m_keepsLast = false;
    bool m_stopped = false;
    /// What the kill leaves: the files of the guest, by path, and the store.
    QHash<QString, QByteArray> m_files;
    SecretStore::Secrets m_secrets;
    QMap<QString, int> m_kills;
    int m_early = 0;
};
