/*
 * Carries notifications between processes over a local socket, as one JSON object per line. The
 * sender blocks until its bytes are written. The listener claims a path only after finding that
 * nobody answers there, and then emits received() for each complete line that holds an object.
 */
#include "platform/PushChannel.h"

#include <QCryptographicHash>
#include <QJsonDocument>
#include <QLocalSocket>
#include <QStandardPaths>

namespace {

// Limits each single wait, not a whole send, which may wait once to connect and again for every
// portion written.
constexpr int WAIT_MS = 5000;

bool connectTo(QLocalSocket &socket, const QString &path)
{
    socket.connectToServer(path);
    return socket.waitForConnected(WAIT_MS);
}

} // namespace

QString PushChannel::pathFor(const QString &cacheFolder)
{
    // Qt gives this folder only when it is closed to other users. The cache folder's own path may be too long for a
    // socket.
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    // A digest has the same length for any folder, and 16 of its digits keep the socket's path
    // short.
    const QByteArray digest = QCryptographicHash::hash(cacheFolder.toUtf8(), QCryptographicHash::Sha256);
    return folder.isEmpty() ? QString() : folder + "/venue-push-" + digest.toHex().left(16);
}

bool PushChannel::send(const QString &path, const QJsonObject &payload)
{
    QLocalSocket socket;
    if (!connectTo(socket, path)) {
        return false;
    }
    // The newline ends the message. Compact JSON has none inside, since line breaks within strings
    // are escaped.
    socket.write(QJsonDocument(payload).toJson(QJsonDocument::Compact) + '\n');
    while (socket.bytesToWrite() > 0) {
        if (!socket.waitForBytesWritten(WAIT_MS)) {
            return false;
        }
    }
    return true;
}

PushChannel::PushChannel(const QString &path)
{
    // The probe must come before removeServer(), which would otherwise take the socket away from
    // an app that is still running.
    if (QLocalSocket other; path.isEmpty() || connectTo(other, path)) {
        return;
    }
    // An app that was killed has left its socket behind.
    QLocalServer::removeServer(path);
    // Takes effect only when set before listen().
    m_server.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&m_server, &QLocalServer::newConnection, this, &PushChannel::accept);
    if (!m_server.listen(path)) {
        qWarning("Notifications cannot reach this app: %s", qUtf8Printable(m_server.errorString()));
    }
}

void PushChannel::accept()
{
    while (QLocalSocket *socket = m_server.nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            // One signal may bring half a line or several. Complete lines are taken in turn, and a
            // partial one stays buffered until the rest arrives.
            while (socket->canReadLine()) {
                if (const auto payload = QJsonDocument::fromJson(socket->readLine()); payload.isObject()) {
                    Q_EMIT received(payload.object());
                }
            }
        });
    }
}
