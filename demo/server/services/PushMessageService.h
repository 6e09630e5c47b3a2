#pragma once

#include "server/api/Call.h"

class Package;

/// Keeps the devices' push tokens and the messages behind notifications.
/// It starts with three: "1" has a picture, "2" a title and a text, "3" a long text.
class PushMessageService
{
public:
    explicit PushMessageService(const Package &venue);

    Methods methods();

    /// `message` holds `title`, `text`, `btnTitle` and `imgUrl`; "{{BASE}}" stands for the server's address.
    void setMessage(const QString &id, const QJsonObject &message) { m_messages.insert(id, message); }
    /// By device id.
    const QHash<QString, QString> &tokens() const { return m_tokens; }

private:
    Answer saveToken(const Call &call);
    Answer message(const Call &call) const;

    const Package &m_venue;
    QHash<QString, QJsonObject> m_messages;
    QHash<QString, QString> m_tokens;
};
