#pragma once

#include "events/MainEvent.h"

#include <QHash>

#include <functional>

/// The one receiver of commands. It looks a command up by family and operation; one that nobody has entered, or that
/// comes without the value it takes, changes nothing. An action may send further commands.
class CommandHandler
{
public:
    void on(const QString &mType, const QString &operation, const std::function<void()> &action)
    {
        m_actions.insert({mType, operation}, [action](const QVariant &) { action(); });
    }

    template<typename Value>
    void on(const QString &mType, const QString &operation, const std::function<void(const Value &)> &action)
    {
        m_actions.insert({mType, operation}, [action](const QVariant &value) {
            if (value.canConvert<Value>()) {
                action(value.value<Value>());
            }
        });
    }

    void globalHandler(const MainEvent &event) const
    {
        if (const auto action = m_actions.constFind({event.mType, event.operation}); action != m_actions.cend()) {
            (*action)(event.value);
        }
    }

private:
    QHash<std::pair<QString, QString>, std::function<void(const QVariant &)>> m_actions;
};
