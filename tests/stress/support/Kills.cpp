/*
 * Lets chance kill the app after a command or an answer that has changed the secret store. `watch`
 * records each write of a launch, `afterAction` throws the dice and fixes what the kill leaves
 * behind, and `carryOut` later closes the app and puts that state in place. As `carryOut` also
 * takes the recording off, the next launch needs `watch` again.
 */
#include "stress/support/Kills.h"

#include "stress/support/Trail.h"
#include "support/ui/Journey.h"

#include <QDirIterator>

namespace {

/// Most often as the guest signs out or in, the moments at which a mix of two sign-ins would show.
double killChance(const QString &action)
{
    static const QStringList signing{"ROOT_SIDE QUIT_FROM_CABINET", "CreateTokenBySession cas300"};
    return signing.contains(action.section(' ', 0, 1)) ? 0.25 : 0.05;
}

/// The guest's own files: the record of the guest, the address, the device's id.
QStringList guestFiles(const QString &cacheFolder)
{
    QStringList paths;
    for (QDirIterator files(cacheFolder, QDir::Files, QDirIterator::Subdirectories); files.hasNext();) {
        const QString path = files.next();
        if (files.fileInfo().dir().dirName() == u"User") {
            paths.append(path);
        }
    }
    return paths;
}

} // namespace

Kills::Kills(Journey &journey, const Dice &dice, Trail &trail)
    : m_journey(journey)
    , m_dice(dice)
    , m_trail(trail)
{
}

Kills::~Kills()
{
    // The callback holds `this`, and the store belongs to the journey, which outlives this object.
    m_journey.platform.secrets.written = nullptr;
}

void Kills::watch(Main &app)
{
    m_due = false;
    m_journey.platform.secrets.written = [this](const QString &name, const QString &value) {
        m_writes.append({name, value});
    };
    settle();
    // After the app's own handlers, so that what they save is in the store.
    connect(&app.dispatcher(), &MainEventDispatcher::command, this,
            [this](const MainEvent &command) { afterAction(command.mType + ' ' + command.operation); });
    connect(&app.services().apiClient, &ApiClient::apiEvent, this,
            [this](const ApiClientEvent &event) { afterAction(event.request.method + ' ' + event.data.resultCode); });
}

void Kills::settle()
{
    m_settled = m_journey.platform.secrets.secrets;
    m_writes.clear();
}

void Kills::afterAction(const QString &action)
{
    const SecretStore::Secrets &secrets = m_journey.platform.secrets.secrets;
    m_keepsLast = false;
    // A kill that is due keeps its state until it is carried out. Writes that leave the store as
    // it was stay in the list, so that `m_settled` with `m_writes` replayed still gives the
    // present store.
    if (m_due || m_stopped || secrets == m_settled) {
        return;
    }
    if (m_dice.chance(killChance(action))) {
        m_due = true;
        // From none to all: of 3 writes, 0 to 2 done is an early kill, and 3 leaves the store
        // complete.
        const qsizetype done = m_dice.below(m_writes.size() + 1);
        const bool early = done < m_writes.size();
        m_trail.note(QString("the system kills the app after %1, with %2 of the store's %3 writes done")
                         .arg(action)
                         .arg(done)
                         .arg(m_writes.size()));
        ++m_kills[action.section(' ', 0, 1)];
        m_early += early ? 1 : 0;
        m_secrets = m_settled;
        // Replayed in their order, as a later write may undo an earlier one; an empty value stands
        // for a removal.
        for (const auto &[name, value] : m_writes.first(done)) {
            value.isEmpty() ? void(m_secrets.remove(name)) : void(m_secrets.insert(name, value));
        }
        m_keepsLast = !early;
        // Read now, since the app runs on until `carryOut` and may change them.
        m_files.clear();
        for (const QString &path : guestFiles(m_journey.cacheFolder())) {
            QFile file(path);
            m_files.insert(path, file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray());
        }
    }
    settle();
}

void Kills::carryOut()
{
    // Closed first, so that nothing the app saves on its way out outlasts the state put back
    // below.
    m_journey.quit();
    m_journey.platform.secrets.written = nullptr;
    for (const QString &path : guestFiles(m_journey.cacheFolder())) {
        if (!m_files.contains(path)) {
            QFile::remove(path);
        }
    }
    for (auto file = m_files.cbegin(); file != m_files.cend(); ++file) {
        QFile written(file.key());
        if (!written.open(QIODevice::WriteOnly | QIODevice::Truncate) || written.write(file.value()) != file->size()) {
            qFatal("Cannot put back %s", qPrintable(file.key()));
        }
    }
    m_journey.platform.secrets.secrets = m_secrets;
    m_due = false;
}
