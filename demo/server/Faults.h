#pragma once

#include "server/Fault.h"
#include "server/Request.h"

#include <QHash>
#include <QList>

/// The faults that are in store, and the answers that they hold back.
/// A `name` is an API method or one of the names in Request.
class Faults
{
public:
    using Chooser = std::function<Fault(const Request &)>;

    /// For the next request of this name. Several are used up in turn, and come before a standing fault.
    void once(const QString &name, const Fault &fault) { m_once[name].append(fault); }
    void always(const QString &name, const Fault &fault) { m_standing.insert(name, fault); }
    /// Decides for every request that has no fault by name.
    void setChooser(Chooser chooser) { m_chooser = std::move(chooser); }
    void clear(const QString &name);
    /// Forgets all faults and the chooser. Held answers stay held.
    void clear();

    /// Without a name, of every request.
    int heldCount(const QString &name = {}) const;
    /// Sends the held answers, oldest first; without a name, all of them.
    void release(const QString &name = {});
    /// Sends the held answers of every name but this one, oldest first.
    void releaseOthers(const QString &name);

private:
    friend class DemoServer;

    struct HeldAnswer {
        QString name;
        std::function<void()> send;
    };

    Fault take(const Request &request);
    void releaseIf(const std::function<bool(const QString &name)> &sends);
    void hold(const QString &name, std::function<void()> send);

    QHash<QString, QList<Fault>> m_once;
    QHash<QString, Fault> m_standing;
    Chooser m_chooser;
    QList<HeldAnswer> m_held;
};
