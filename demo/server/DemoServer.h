#pragma once

#include "server/Faults.h"
#include "server/Request.h"
#include "server/api/Api.h"
#include "server/content/Package.h"
#include "server/http/HttpServer.h"
#include "server/services/AccountService.h"
#include "server/services/AuthService.h"
#include "server/services/BankSite.h"
#include "server/services/OrderBook.h"
#include "server/services/OrderService.h"
#include "server/services/PaymentService.h"
#include "server/services/PushMessageService.h"

#include <QObject>

/// A stand-in for a venue's server: the API, the two packages, the pictures and a bank, with all state in memory.
/// It listens on loopback only and works in the event loop of the thread that made it, without ever blocking it.
///
///     DemoServer server;
///     server.listen();
///     server.setVenueSetting("SECTION_TYPE", "NO_IMAGE");
///     server.faults().once("CreateOrder", Fault::refuse("dgs_501"));
///     ...
///     QTRY_COMPARE(server.count("CreateOrder"), 2);
class DemoServer : public QObject
{
    Q_OBJECT

public:
    explicit DemoServer(QObject *parent = nullptr);

    /// Port 0 takes a free one. On failure errorString() tells why.
    bool listen(quint16 port = 0);
    QString errorString() const { return m_http.errorString(); }
    /// "http://127.0.0.1:<port>". Its root page answers the connection probe.
    QString baseUrl() const;
    QString apiUrl() const { return baseUrl() + "/api/"; }

    /// Refuses new connections and cuts the open ones. The state stays.
    void goAway();
    /// Listens on the same port again.
    bool comeBack();
    Faults &faults() { return m_faults; }

    /// Everything received, oldest first. `name` is an API method or one of the names in Request.
    const QList<Request> &requests() const { return m_requests; }
    QList<Request> requests(const QString &name) const;
    int count(const QString &name) const;
    /// An empty record when there was none.
    Request last(const QString &name) const;
    void clearRequests() { m_requests.clear(); }
    /// One line for each way in which an API request broke the protocol.
    const QStringList &malformedRequests() const { return m_malformed; }

    Package &venue() { return m_venue; }
    Package &theme() { return m_theme; }
    /// `name` comes without the prefix that all settings share, as in "CAN_CHECKOUT".
    void setVenueSetting(const QString &name, const QString &value);
    /// QJsonValue::Undefined removes the table, which leaves the venue always open.
    void setWorkTimeTable(const QJsonValue &rows);

    AuthService &auth() { return m_auth; }
    AccountService &accounts() { return m_accounts; }
    OrderBook &orders() { return m_orders; }
    OrderService &orderService() { return m_orderService; }
    PushMessageService &push() { return m_push; }

Q_SIGNALS:
    void requestReceived(const QString &name);
    /// What the person who runs the server should see: an SMS code, an order, a payment, a review.
    void reported(const QString &text);

private:
    void serve(const HttpRequest &http, const HttpServer::Responder &responder);
    void deliver(const QString &name, const Fault &fault, const std::function<void()> &send);
    /// Also notes the answer's code in `request`.
    HttpResponse answerCall(Request &request, const Fault &fault);
    HttpResponse download(const Request &request);
    Answer announcePackages(const Call &call) const;
    Reporter reporter();

    quint16 m_port = 0;
    QList<Request> m_requests;
    QStringList m_malformed;
    Package m_venue;
    Package m_theme;
    OrderBook m_orders;
    AuthService m_auth;
    AccountService m_accounts;
    OrderService m_orderService;
    BankSite m_bank;
    PaymentService m_payments;
    PushMessageService m_push;
    Api m_api;
    Faults m_faults;
    HttpServer m_http;
};
