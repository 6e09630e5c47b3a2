#pragma once

#include <QJsonObject>
#include <QLocalServer>

/// The local socket by which a notification reaches the running app. Only the same user can connect to it.
class PushChannel : public QObject
{
    Q_OBJECT

public:
    /// The socket of the app that works in this cache folder.
    static QString pathFor(const QString &cacheFolder);
    /// False when no app listens there. Needs no event loop.
    static bool send(const QString &path, const QJsonObject &payload);

    /// Listens, unless another app already does.
    explicit PushChannel(const QString &path);

Q_SIGNALS:
    void received(const QJsonObject &payload);

private:
    void accept();

    QLocalServer m_server;
};
