/*
 * Reads one HTTP request from each connection, hands it to the handler and closes the connection
 * after the response. Bytes gather in the socket until parse() finds a whole request; the handler
 * then gets a responder that it may call at once or later, and respond() writes the answer. The
 * sockets stay children of the server, which is how close() finds them.
 */
#include "server/http/HttpServer.h"

#include <QPointer>
#include <QTcpSocket>

#include <optional>

namespace {

// Counts head and body together: exactly 4194304 waiting bytes still pass, one more cuts the
// connection.
constexpr qint64 largestRequest = 4LL * 1024 * 1024;

/// Nothing until the whole request is there.
std::optional<HttpRequest> parse(const QByteArray &bytes)
{
    const QByteArray endOfHead = "\r\n\r\n";
    const qsizetype headSize = bytes.indexOf(endOfHead);
    if (headSize < 0) {
        return std::nullopt;
    }
    const QList<QByteArray> lines = bytes.left(headSize).split('\n');
    const QByteArray lengthField = "content-length:";
    qsizetype bodySize = 0;
    for (const QByteArray &line : lines) {
        if (line.toLower().startsWith(lengthField)) {
            bodySize = line.mid(lengthField.size()).trimmed().toUInt();
        }
    }
    const QByteArray body = bytes.mid(headSize + endOfHead.size(), bodySize);
    // With a length of 5 and 3 bytes there so far, mid() returns 3 and the caller waits for more.
    if (body.size() < bodySize) {
        return std::nullopt;
    }
    const QList<QByteArray> words = lines.first().split(' ');
    return HttpRequest{.method = words.value(0), .url = QUrl::fromEncoded(words.value(1)), .body = body};
}

void respond(QTcpSocket &socket, const HttpResponse &response, bool withBody)
{
    if (response.delivery != HttpResponse::Delivery::None) {
        QByteArray head = "HTTP/1.1 " + QByteArray::number(response.status) + " \r\n";
        head += "Content-Type: " + response.contentType + "\r\n";
        // The length is that of the full body even for HEAD or a cut-short reply: of 10 bytes
        // announced, CutShort sends 5.
        head += "Content-Length: " + QByteArray::number(response.body.size()) + "\r\n";
        if (!response.location.isEmpty()) {
            head += "Location: " + response.location + "\r\n";
        }
        socket.write(head + "Cache-Control: no-store\r\nConnection: close\r\n\r\n");
        if (withBody) {
            const bool isWhole = response.delivery == HttpResponse::Delivery::Whole;
            socket.write(isWhole ? response.body : response.body.left(response.body.size() / 2));
        }
    }
    // Closes only after the pending bytes are written, unlike abort().
    socket.disconnectFromHost();
}

} // namespace

HttpServer::HttpServer(Handler handler)
    : m_handler(std::move(handler))
{
    QObject::connect(&m_server, &QTcpServer::newConnection, &m_server, [this] {
        while (QTcpSocket *socket = m_server.nextPendingConnection()) {
            accept(socket);
        }
    });
}

bool HttpServer::listen(quint16 port)
{
    return m_server.listen(QHostAddress::LocalHost, port);
}

void HttpServer::close()
{
    m_server.close();
    const QList<QTcpSocket *> sockets = m_server.findChildren<QTcpSocket *>();
    for (QTcpSocket *socket : sockets) {
        socket->abort();
    }
}

void HttpServer::accept(QTcpSocket *socket)
{
    QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
        if (socket->bytesAvailable() > largestRequest) {
            socket->abort();
            return;
        }
        // peek() leaves the bytes in the socket, so the next attempt parses from the start again.
        const std::optional<HttpRequest> request = parse(socket->peek(socket->bytesAvailable()));
        if (!request) {
            return;
        }
        // Later bytes must not start the handler a second time.
        QObject::disconnect(socket, &QTcpSocket::readyRead, nullptr, nullptr);
        const bool withBody = request->method != "HEAD";
        m_handler(*request, [client = QPointer(socket), withBody](const HttpResponse &response) {
            // The socket may be deleted before a late answer; the state check also makes a second
            // answer do nothing.
            if (client && client->state() == QAbstractSocket::ConnectedState) {
                respond(*client, response, withBody);
            }
        });
    });
}
