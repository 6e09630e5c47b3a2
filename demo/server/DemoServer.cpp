/*
 * Plays the venue's server, its downloads and its bank from memory. serve() takes a request
 * through fixed steps: classify it, take the fault planned for it, build the response, record the
 * request, and send or hold back the response. API calls go through a protocol check to the
 * methods that the constructor has gathered from the services; other requests are downloads. The
 * services work on the same orders and venue, so what one changes the others can see. Addresses
 * handed to the app are valid only once listen() has succeeded.
 */
#include "server/DemoServer.h"

#include "server/api/Protocol.h"

#include <QFile>
#include <QJsonDocument>
#include <QMimeDatabase>
#include <QTimer>

#include <algorithm>

namespace {

constexpr auto venuePackagePath = "/packages/dh_menu.zip";
constexpr auto themePackagePath = "/packages/theme.zip";
constexpr auto picturesPath = "/pictures/";

// Gives the name under which a download is recorded. An unknown path gives an empty one.
QString downloadName(const QString &path)
{
    if (path == "/") {
        return Request::probe;
    }
    if (path == venuePackagePath) {
        return Request::venuePackage;
    }
    if (path == themePackagePath) {
        return Request::themePackage;
    }
    if (path.startsWith(picturesPath)) {
        return Request::picture;
    }
    if (path.startsWith("/bank/") || path.startsWith("/pages/")) {
        return Request::bankPage;
    }
    // classify() has already taken out the POST requests to this path, so what arrives here with
    // it is no API call.
    return path == "/api/" ? Request::bankResult : QString();
}

Request classify(const HttpRequest &http)
{
    if (http.method != "POST" || http.url.path() != "/api/") {
        return {.name = downloadName(http.url.path()), .url = http.url};
    }
    // A body that is not a JSON object yields an empty one. The request still counts as an API
    // call, with empty names, and goes through the protocol check.
    const QJsonObject body = QJsonDocument::fromJson(http.body).object();
    return {.name = body["method"].toString(),
            .url = http.url,
            .isApiCall = true,
            .service = body["service"].toString(),
            .data = body["data"].toObject()};
}

HttpResponse picture(const QString &fileName)
{
    QFile file(":/demo/pictures/" + fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        return {.status = 404};
    }
    // Judged by the file's extension alone, without looking into its content.
    const QMimeType type = QMimeDatabase().mimeTypeForFile(fileName, QMimeDatabase::MatchExtension);
    return {.contentType = type.name().toUtf8(), .body = file.readAll()};
}

} // namespace

DemoServer::DemoServer(QObject *parent)
    : QObject(parent)
    , m_venue(":/demo/venue", "dh_menu.json")
    , m_theme(":/demo/theme", "theme.json")
    , m_orders(m_venue)
    , m_auth(reporter())
    , m_accounts(m_orders)
    , m_orderService(m_orders, m_venue, reporter())
    , m_bank(m_orders, reporter())
    , m_payments(m_orders, m_bank, reporter())
    , m_push(m_venue)
    , m_api(m_auth)
    , m_http([this](const HttpRequest &http, const HttpServer::Responder &responder) { serve(http, responder); })
{
    // Answered here rather than by a service, because it needs both packages and the server's
    // address.
    m_api.add({{"GetObject", [this](const Call &call) { return announcePackages(call); }}});
    m_api.add(m_auth.methods());
    m_api.add(m_accounts.methods());
    m_api.add(m_orderService.methods());
    m_api.add(m_payments.methods());
    m_api.add(m_push.methods());
}

bool DemoServer::listen(quint16 port)
{
    if (!m_http.listen(port)) {
        return false;
    }
    // Read back from the socket, since port 0 lets the system choose. The base addresses follow
    // only now, as they contain this port.
    m_port = m_http.port();
    m_venue.setBaseUrl(baseUrl());
    m_theme.setBaseUrl(baseUrl());
    m_bank.setBaseUrl(baseUrl());
    return true;
}

QString DemoServer::baseUrl() const
{
    return QString("http://127.0.0.1:%1").arg(m_port);
}

void DemoServer::goAway()
{
    // m_port keeps its value, so comeBack() can return to the address that the app already knows.
    m_http.close();
}

bool DemoServer::comeBack()
{
    // A server that still listens on its port counts as back, and is not started a second time.
    return m_http.port() == m_port || m_http.listen(m_port);
}

QList<Request> DemoServer::requests(const QString &name) const
{
    QList<Request> named;
    // Keeps the order of arrival, on which last() relies.
    std::ranges::copy_if(m_requests, std::back_inserter(named), [&](const Request &each) { return each.name == name; });
    return named;
}

int DemoServer::count(const QString &name) const
{
    return int(std::ranges::count(m_requests, name, &Request::name));
}

Request DemoServer::last(const QString &name) const
{
    const QList<Request> named = requests(name);
    // Without a match this is a default Request, not an error.
    return named.isEmpty() ? Request() : named.last();
}

void DemoServer::setVenueSetting(const QString &name, const QString &value)
{
    m_venue.setValue({"settings", "MODE_DRULIO_HALL_" + name}, value);
}

void DemoServer::setWorkTimeTable(const QJsonValue &rows)
{
    m_venue.setValue({"workTimeTable"}, rows);
}

void DemoServer::serve(const HttpRequest &http, const HttpServer::Responder &responder)
{
    Request request = classify(http);
    // Taken before the answer is built, as the fault decides whether the request has any effect at
    // all.
    const Fault fault = m_faults.take(request);
    HttpResponse response;
    if (request.isApiCall) {
        response = answerCall(request, fault);
    } else if (fault.takesEffect) {
        // Skipped when the fault denies the effect; the response then stays a default one unless
        // the fault brings its own.
        response = download(request);
    }
    // Recorded after answerCall() has filled in the account and the result code, and before
    // sending, so a delayed or held request is on the list already.
    m_requests.append(request);
    // A response from the fault replaces the real one, but the call has had its effect by then:
    // the app can be told of a failure although the order was taken. The lambda owns its copies,
    // because it may run long after this method has returned.
    deliver(request.name, fault, [responder, response = fault.response.value_or(response)] { responder(response); });
    Q_EMIT requestReceived(request.name);
}

void DemoServer::deliver(const QString &name, const Fault &fault, const std::function<void()> &send)
{
    // Holding goes before a delay: with both set, the delay is not applied.
    if (fault.isHeld) {
        m_faults.hold(name, send);
    } else if (fault.delayMs > 0) {
        // Bound to this object, so nothing is sent once the server has been destroyed.
        QTimer::singleShot(fault.delayMs, Qt::PreciseTimer, this, send);
    } else {
        send();
    }
}

HttpResponse DemoServer::answerCall(Request &request, const Fault &fault)
{
    const Call call{.service = request.service, .method = request.name, .data = request.data};
    const QStringList violations = Protocol::violations(call);
    for (const QString &violation : violations) {
        m_malformed.append(violation);
        Q_EMIT reported("Malformed request: " + violation);
    }

    // The fault's own answer survives only if the call takes no effect; otherwise one of the
    // branches below overwrites it.
    Answer answer = fault.answer.value_or(Answer());
    // A call that breaks the protocol never reaches the services, so it cannot change their state.
    if (fault.takesEffect && violations.isEmpty()) {
        // Before the answer, which may end the sign-in.
        request.account = m_api.accountOf(call);
        answer = m_api.answer(call);
    } else if (fault.takesEffect) {
        answer = Answer::error("s102");
    }
    QJsonObject json = answer.toJson();
    // Altered before the result code is read, so the record shows the code after the change.
    if (fault.rewriter) {
        fault.rewriter(json);
    }
    request.resultCode = json.value("resultCode").toString();
    return {.contentType = "application/json; charset=utf-8",
            .body = QJsonDocument(json).toJson(QJsonDocument::Compact)};
}

HttpResponse DemoServer::download(const Request &request)
{
    if (request.name == Request::probe) {
        return {.contentType = "text/plain", .body = "The demo venue server is up.\n"};
    }
    if (request.name == Request::venuePackage) {
        return {.contentType = "application/zip", .body = m_venue.archive()};
    }
    if (request.name == Request::themePackage) {
        return {.contentType = "application/zip", .body = m_theme.archive()};
    }
    if (request.name == Request::picture) {
        return picture(request.url.fileName());
    }
    // Bank pages and results end up here, and so does any path that has no name.
    return m_bank.page(request.url);
}

Answer DemoServer::announcePackages(const Call &call) const
{
    if (call.text("objectId") != VENUE_PLACE_ID) {
        return Answer::error("gs2_301");
    }
    // The versions go along with the addresses, so that an app whose packages are current need not
    // download them.
    return Answer::success("gs2_300",
                           {{"Version", m_venue.version()},
                            {"UrlDownload", baseUrl() + venuePackagePath},
                            {"ThemeVersion", m_theme.version()},
                            {"ThemeUrl", baseUrl() + themePackagePath}});
}

Reporter DemoServer::reporter()
{
    // Lets the services report through a plain function, without knowing this class. It holds a
    // bare pointer to the server, so it must not be called after the server is gone.
    return [this](const QString &text) { Q_EMIT reported(text); };
}
