/*
 * Checks which row of its table an answer handler runs for an answer, and that it warns of rows
 * that could never run. The cases share one started guest, but each fills a handler of its own.
 * The rows only write their name into a string, which is compared with the expected one. The case
 * that takes the connection away withdraws its request and brings the connection back for the
 * others.
 */
#include "support/ui/Journey.h"

namespace {

using Outcome = AnswerHandler::Outcome;
using Type = ApiClientEvent::Type;

/// Made under a sign-in that has ended.
constexpr RequestOrigin endedSignIn{.signIn = 1'000'000, .ofSignIn = true};

} // namespace

class AnswerHandlerTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // The app's own tables are entered here, and a row that could never run would warn, which fails.
        m_guest.emplace();
        m_guest->start();
        m_guest->awaitConnection(Connectivity::Status::Up);
    }
    // Set for each case anew, since Qt Test drops the pattern when a test function ends. An empty
    // expression matches every warning.
    void init() { QTest::failOnWarning(QRegularExpression()); }
    void cleanupTestCase() { m_guest.reset(); }

    void eachAnswerRunsTheRowOfItsOutcome_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("code"); // For a failure, its kind.
        QTest::addColumn<bool>("stands");
        QTest::addColumn<QString>("row"); // Empty for none.
        QTest::newRow("success") << int(Type::API_REQUEST_SUCCESS) << "cus700" << true << "success";
        QTest::newRow("error") << int(Type::API_REQUEST_ERROR) << "cus701" << true << "error";
        QTest::newRow("a code of its own in the other class")
            << int(Type::API_REQUEST_SUCCESS) << "cus701" << true << "unusable";
        QTest::newRow("another request's code") << int(Type::API_REQUEST_ERROR) << "cas301" << true << "unusable";
        // No row of GetFavorites itself lists s152, so the row of every request takes it, and as
        // an error only.
        QTest::newRow("a code of every request") << int(Type::API_REQUEST_ERROR) << "s152" << true << "every";
        QTest::newRow("a code of every request, as a success")
            << int(Type::API_REQUEST_SUCCESS) << "s152" << true << "unusable";
        QTest::newRow("garbled") << int(Type::API_REQUEST_FAIL) << "format_error" << true << "unusable";
        QTest::newRow("lost") << int(Type::API_REQUEST_FAIL) << "fault_error" << true << "lost";
        // Once the sign-in has ended, a success still has a row to run, the one entered through
        // outlived(). Errors and losses then run nothing, not even the row of every request.
        QTest::newRow("outlived success") << int(Type::API_REQUEST_SUCCESS) << "cus700" << false << "outlived";
        QTest::newRow("outlived error") << int(Type::API_REQUEST_ERROR) << "cus701" << false << "";
        QTest::newRow("outlived, lost") << int(Type::API_REQUEST_FAIL) << "fault_error" << false << "";
        QTest::newRow("outlived, a code of every request") << int(Type::API_REQUEST_ERROR) << "s152" << false << "";
    }
    void eachAnswerRunsTheRowOfItsOutcome()
    {
        QFETCH(int, type);
        QFETCH(QString, code);
        QFETCH(bool, stands);
        QFETCH(QString, row);

        QString ran;
        AnswerHandler handler(context());
        enterOwnRows(handler, ran);
        const bool failed = type == Type::API_REQUEST_FAIL;
        // A failed request carries its kind in errorID and no result code. The other two types
        // carry a result code and no errorID.
        handler.apiHandler({
            .type = Type(type),
            .data = {.resultCode = failed ? QString() : code},
            .mUid = "own",
            .request = {.method = "GetFavorites", .origin = stands ? RequestOrigin{} : endedSignIn},
            .errorID = failed ? code : QString(),
        });
        // An empty string means that no row ran, since ran starts empty and just the rows write to
        // it.
        QCOMPARE(ran, row);
    }

    void aRequestLostOfflineWaitsForTheConnection()
    {
        QString ran;
        AnswerHandler handler(context());
        enterOwnRows(handler, ran);
        RequestRegistry &registry = m_guest->app().services().registry;
        const QString mUid = registry.registerNewRequest({.method = "GetFavorites"});
        m_guest->goOffline();
        // The same fault_error runs the lost row while the guest is connected. Offline it runs the
        // waiting row, and the registry keeps the request for the connection.
        handler.apiHandler({.type = Type::API_REQUEST_FAIL,
                            .mUid = mUid,
                            .request = {.method = "GetFavorites"},
                            .errorID = "fault_error"});
        QCOMPARE(ran, "waiting");
        QVERIFY(registry.waiting(RespondObject::Waiting::ForInternet).contains(mUid));
        registry.cancel(mUid);
        m_guest->goOnline();
    }

    void aRowThatCouldNeverRunIsTold_data()
    {
        QTest::addColumn<QString>("method");
        QTest::addColumn<int>("outcome");
        QTest::addColumn<QStringList>("codes");
        QTest::addColumn<QString>("told");
        QTest::newRow("a misspelt method") << "GetPaymentInf" << int(Outcome::Lost) << QStringList()
                                           << "GetPaymentInf names a method that no request has";
        // The method is spelt right in this row and the next, so the codes alone are wrong: a
        // success needs some, a lost answer takes none.
        QTest::newRow("a success without codes")
            << "GetPaymentInfo" << int(Outcome::Success) << QStringList() << "GetPaymentInfo lists no codes";
        QTest::newRow("a lost answer with codes") << "GetPaymentInfo" << int(Outcome::Lost) << QStringList{"x"}
                                                  << "GetPaymentInfo lists codes of an outcome that has none";
    }
    void aRowThatCouldNeverRunIsTold()
    {
        QFETCH(QString, method);
        QFETCH(int, outcome);
        QFETCH(QStringList, codes);
        QFETCH(QString, told);
        AnswerHandler handler(context());
        // Must come before enter(), which gives the warning. An expected message that never comes
        // fails the case, and one that does come is not caught by the pattern from init().
        QTest::ignoreMessage(QtWarningMsg, qUtf8Printable("The answer row of " + told));
        handler.enter({{method, Outcome(outcome), codes, [](const auto &) {}}});
    }

private:
    Area::Context context()
    {
        Main &app = m_guest->app();
        return {app.stores(), app.screens(), app.services()};
    }

    /// Each row notes its name in `ran`.
    static void enterOwnRows(AnswerHandler &handler, QString &ran)
    {
        // Keeps name as a copy, since the parameter is gone when the row runs, but ran by
        // reference, so the caller's string must live as long as the row may run.
        const auto note = [&ran](const QString &name) { return [&ran, name](const auto &) { ran = name; }; };
        using enum AnswerHandler::Outcome;
        handler.enter({
            {"GetFavorites", Success, {"cus700"}, note("success")},
            {"GetFavorites", Error, {"cus701"}, note("error")},
            {"GetFavorites", Unusable, note("unusable")},
            {"GetFavorites", Lost, note("lost")},
            {"GetFavorites", Waiting, note("waiting")},
            {"GetFavorites", AnswerHandler::outlived(Success), {"cus700"}, note("outlived")},
            {AnswerHandler::everyRequest, Error, {"s152"}, note("every")},
        });
    }

    std::optional<Journey> m_guest;
};

JOURNEY_MAIN(AnswerHandlerTest)
#include "AnswerHandlerTest.moc"
