#pragma once

#include "events/MainEvent.h"

#include <QObject>

/// The command bus. Delivery is synchronous: when `dispatch` returns, the handler has done its work.
class MainEventDispatcher : public QObject
{
    Q_OBJECT

public:
    void dispatch(const QString &mType, const QString &operation = {}, const QVariant &value = {})
    {
        Q_EMIT command({mType, operation, value});
    }

    /// For a value that is one of our records.
    template<typename Record>
    requires(!std::is_convertible_v<Record, QVariant>) void dispatch(const QString &mType, const QString &operation,
                                                                     const Record &value)
    {
        dispatch(mType, operation, QVariant::fromValue(value));
    }

Q_SIGNALS:
    void command(const MainEvent &event);
};
