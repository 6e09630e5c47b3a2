/*
 * Each new connection passes its incoming bytes to readRequest, which waits for a whole request,
 * records it as an exchange and answers at once if a page was registered for its path. Without a
 * page the exchange keeps its socket in the public list, so that a test can answer it later. The
 * list is in the order in which requests were completed.
 */
#pragma once

#include <QPointer>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>

/// An HTTP server that answers the paths it has been given, and leaves every other request open for the test.
class LoopbackServer : public QTcpServer
{
public:
    struct Exchange {
        QString path;
        QByteArray head;
        QByteArray body;
        QPointer<QTcpSocket> socket;

        void answer(const QByteArray &content, int status = 200) const
        {
            socket->write(headOf(status, content.size()) + content);
        }
    };

    static QByteArray headOf(int status, qsizetype length)
    {
        return QString("HTTP/1.1 %1 X\r\nContent-Length: %2\r\n\r\n").arg(status).arg(length).toLatin1();
    }

    LoopbackServer()
    {
        // No port is given, so the system picks a free one, which url() reads back.
        listen(QHostAddress::LocalHost);
        connect(this, &QTcpServer::newConnection, this, [this] {
            QTcpSocket *socket = nextPendingConnection();
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { readRequest(socket); });
        });
    }

    QString url(const QString &path) const { return QString("http://127.0.0.1:%1").arg(serverPort()) + path; }
    void serve(const QString &path, const QByteArray &content, int status = 200) { m_pages[path] = {content, status}; }

    QStringList paths() const
    {
        QStringList paths;
        for (const Exchange &exchange : exchanges) {
            paths.append(exchange.path);
        }
        return paths;
    }

    QList<Exchange> exchanges;

private:
    void readRequest(QTcpSocket *socket)
    {
        static const QRegularExpression contentLength("Content-Length: (\\d+)",
                                                      QRegularExpression::CaseInsensitiveOption);
        // Peeking leaves the bytes in the socket, so a request that arrives in pieces is looked at
        // from its start again at the next readyRead.
        const QByteArray received = socket->peek(socket->bytesAvailable());
        const qsizetype headEnd = received.indexOf("\r\n\r\n");
        // Without the header the capture is empty and the length 0, so such a request is complete
        // at its blank line.
        const int length = contentLength.match(received).captured(1).toInt();
        if (headEnd < 0 || received.size() < headEnd + 4 + length) {
            return;
        }
        // Braced initialisers run from left to right, so the head is taken off the socket before
        // the body.
        const Exchange exchange{received.split(' ').at(1), socket->read(headEnd + 4), socket->read(length), socket};
        exchanges.append(exchange);
        if (const auto page = m_pages.constFind(exchange.path); page != m_pages.cend()) {
            exchange.answer(page->first, page->second);
        }
    }

    QHash<QString, std::pair<QByteArray, int>> m_pages;
};
