/*
 * Runs the demo server as a program of its own: it reads the port from the command line, starts to
 * listen, and then prints what the server reports for as long as the event loop runs.
 */
#include "server/DemoServer.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char *argv[])
{
    const QCoreApplication application(argc, argv);

    QCommandLineParser parser;
    parser.setApplicationDescription(
        "A demo restaurant for the venue app to run against. It listens on 127.0.0.1 only,\n"
        "keeps everything in memory, and prints each SMS code and each order.");
    parser.addHelpOption();
    const QCommandLineOption portOption("port", "The port to listen on: 8480 by default, 0 for any free one.", "number",
                                        "8480");
    parser.addOption(portOption);
    parser.process(application);

    QTextStream out(stdout);
    QTextStream errors(stderr);
    bool isPort = false;
    // Text, negative numbers and anything above 65535 clear isPort. The flag is needed because a
    // failed conversion also gives 0, which is a valid choice here.
    const quint16 port = parser.value(portOption).toUShort(&isPort);
    if (!isPort) {
        errors << "--port takes a number from 0 to 65535." << Qt::endl;
        return EXIT_FAILURE;
    }

    DemoServer server;
    if (!server.listen(port)) {
        errors << "The demo server cannot listen on port " << port << ": " << server.errorString() << '.' << Qt::endl;
        return EXIT_FAILURE;
    }
    // Connected before the event loop starts, so that no report on a request is missed. Qt::endl
    // flushes, so a code appears at once even when the output is piped.
    QObject::connect(&server, &DemoServer::reported, &server, [&out](const QString &text) { out << text << Qt::endl; });
    // Asked for only after listen(), when the address holds the real port even if 0 was given.
    out << "The demo server is listening on " << server.baseUrl() << Qt::endl;
    out << "Sign in with any phone number: the SMS code appears here. +7" << Account::regularPhone
        << " has a discount of " << Account::regularDiscount << " %." << Qt::endl;
    return QCoreApplication::exec();
}
