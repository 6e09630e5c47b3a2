/*
 * Checks that the API client and the downloader both verify the server's certificate over HTTPS.
 * Each row creates a fresh certificate with the openssl program, which must be installed, starts a
 * TLS server with it, perhaps adds it to the trusted ones, and sends one request from each. Both
 * must agree with the row, and the server's count shows whether a request got through the
 * handshake.
 */
#include "support/LoopbackServer.h"
#include "tools/net/ApiClient.h"
#include "tools/net/DataLoader.h"

#include <QNetworkAccessManager>
#include <QProcess>
#include <QSslKey>
#include <QSslServer>
#include <QTest>

namespace {

/// A new key and a self-signed certificate for the address, both as PEM.
QByteArray makeIdentity(const QString &address)
{
    QProcess openssl;
    // With no output file given, the certificate goes to standard output too, right beside the key
    // that "-keyout -" sends there. "-nodes" leaves the key unencrypted, so it can be read without
    // a password.
    openssl.startCommand("openssl req -x509 -newkey rsa:2048 -nodes -days 1 -subj /CN=test -keyout - "
                         "-addext subjectAltName=IP:"
                         + address);
    openssl.waitForFinished();
    return openssl.readAllStandardOutput();
}

/// Answers whatever gets through the handshake with a success.
struct SecureServer : QSslServer {
    explicit SecureServer(const QByteArray &identity)
    {
        QSslConfiguration configuration;
        // The same bytes serve twice: the certificate and the key are each read from their own PEM
        // block.
        configuration.setLocalCertificate(QSslCertificate(identity));
        configuration.setPrivateKey(QSslKey(identity, QSsl::Rsa));
        // The server asks its clients for no certificate; the checking under test is done on the
        // client's side.
        configuration.setPeerVerifyMode(QSslSocket::VerifyNone);
        setSslConfiguration(configuration);
        // No port is given, so the system picks a free one, and url() has to ask for it
        // afterwards.
        listen(QHostAddress::LocalHost);
        connect(this, &QTcpServer::pendingConnectionAvailable, this, [this] {
            QTcpSocket *socket = nextPendingConnection();
            const auto answer = [this, socket] {
                ++requests;
                const QByteArray body = R"({"result":1})";
                socket->write(LoopbackServer::headOf(200, body.size()) + body);
            };
            // Answers once per connection, so a request that arrives in several pieces is neither
            // counted nor answered twice.
            connect(socket, &QTcpSocket::readyRead, this, answer, Qt::SingleShotConnection);
        });
    }

    QString url() const { return QString("https://127.0.0.1:%1/").arg(serverPort()); }

    int requests = 0;
};

} // namespace

class HttpsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void talksOnlyToAServerThatItTrusts_data()
    {
        QTest::addColumn<QString>("certified");
        QTest::addColumn<bool>("trusted");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("trusted") << "127.0.0.1" << true << true;
        QTest::newRow("not trusted") << "127.0.0.1" << false << false;
        QTest::newRow("trusted for another host") << "127.0.0.2" << true << false;
    }

    void talksOnlyToAServerThatItTrusts()
    {
        QFETCH(QString, certified);
        QFETCH(bool, trusted);
        QFETCH(bool, accepted);
        const QByteArray identity = makeIdentity(certified);
        // If openssl cannot be run, its output is empty. Without this check the rows that expect a
        // refusal would pass for the wrong reason.
        QVERIFY2(!QSslCertificate(identity).isNull(), "openssl has made no certificate");
        SecureServer server(identity);
        if (trusted) {
            // The default configuration belongs to the whole process and keeps certificates added
            // by earlier rows. The untrusted row still holds, because each row makes a new key and
            // certificate. It is set before the requests, which start from the default.
            QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
            configuration.addCaCertificate(QSslCertificate(identity));
            QSslConfiguration::setDefaultConfiguration(configuration);
        }

        QList<bool> outcomes;
        QNetworkAccessManager network;
        ApiClient client(network, server.url(), server.url());
        connect(&client, &ApiClient::apiEvent, this, [&outcomes](const ApiClientEvent &event) {
            outcomes.append(event.type == ApiClientEvent::API_REQUEST_SUCCESS);
        });
        DataLoader loader(network);
        connect(&loader, &DataLoader::loaderEvent, this, [&outcomes](const DataLoaderEvent &event) {
            // The loader also sends events that do not end a load; counting them would fill the
            // list too early.
            if (event.failed() || event.type == DataLoaderEvent::DATALOAD_STATUS_COMPLETE) {
                outcomes.append(!event.failed());
            }
        });
        client.apiRequest({.service = "Orders", .method = "Place"});
        loader.load(server.url());

        QTRY_COMPARE_WITH_TIMEOUT(outcomes.size(), 2, 30'000);
        // Both entries must be equal, so it does not matter which of the two finishes first.
        QCOMPARE(outcomes, QList({accepted, accepted}));
        // A refused certificate has to stop the client before it sends: zero means that no request
        // reached the server, not merely that its answer was ignored.
        QCOMPARE(server.requests, accepted ? 2 : 0);
    }
};

QTEST_GUILESS_MAIN(HttpsTest)
#include "HttpsTest.moc"
