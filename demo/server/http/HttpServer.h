#pragma once

#include "server/http/HttpMessage.h"

#include <QTcpServer>

#include <functional>

/// As much of HTTP/1.1 as the demo needs: one request for each connection, on loopback.
/// Qt HTTP Server 6.4 has no safe way to answer late or to break a connection, and the faults need both.
class HttpServer
{
public:
    /// May be called at any later time; does nothing once the client has gone.
    using Responder = std::function<void(const HttpResponse &)>;
    using Handler = std::function<void(const HttpRequest &, const Responder &)>;

    explicit HttpServer(Handler handler);

    bool listen(quint16 port);
    quint16 port() const { return m_server.serverPort(); }
    QString errorString() const { return m_server.errorString(); }
    /// Stops listening and cuts every open connection.
    void close();

private:
    void accept(QTcpSocket *socket);

    Handler m_handler;
    QTcpServer m_server;
};
