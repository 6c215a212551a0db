// qn-gateway: runs the sandbox gateway as a process until SIGINT or SIGTERM.
#include "SandboxGateway.h"
#include "SandboxAccountServer.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

#include <csignal>
#include <cstdio>
#include <pthread.h>

namespace {

// Gives nullopt when the file cannot be opened or its top level is not a JSON object; broken JSON
// parses to a null document and so ends at the same check. A missing key is no failure: its text
// field becomes an empty string.
std::optional<SandboxGateway::Session> readSession(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll());
    if (!document.isObject())
        return std::nullopt;
    const QJsonObject json = document.object();
    SandboxGateway::Session session;
    session.wid = json.value(QStringLiteral("wid")).toString();
    session.token = json.value(QStringLiteral("token")).toString();
    session.signSalt = json.value(QStringLiteral("signSalt")).toString();
    session.refreshToken = json.value(QStringLiteral("refreshToken")).toString();
    session.aesKey = json.value(QStringLiteral("aesKey")).toString();
    // The struct's own value is the fallback, so a file without expiresIn, or with text such as
    // "3600" in place of a number, keeps the default lifetime.
    session.expiresIn = json.value(QStringLiteral("expiresIn")).toInteger(session.expiresIn);
    return session;
}

} // namespace

int main(int argc, char *argv[])
{
    // Block the stop signals before any thread exists, so every server thread inherits the mask
    // and only sigwait() below receives them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("qn-gateway"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Loopback sandbox of the platform's HTTP gateway."));
    parser.addHelpOption();
    const QCommandLineOption portOption(QStringLiteral("port"), QStringLiteral("Port on 127.0.0.1."),
                                        QStringLiteral("N"), QStringLiteral("18080"));
    const QCommandLineOption fixturesOption(QStringLiteral("fixtures"), QStringLiteral("Fixtures folder."),
                                            QStringLiteral("DIR"),
                                            SandboxGateway::defaultFixturesDir());
    const QCommandLineOption sessionOption(
        QStringLiteral("session-file"),
        QStringLiteral("JSON with wid, token, signSalt, refreshToken, aesKey of a signed-in session."),
        QStringLiteral("FILE"));
    const QCommandLineOption oneTapOption(
        QStringLiteral("onetap-phone"),
        QStringLiteral("Number the one-tap token signs in (default: oneTapPhone of accounts.json); "
                       "a number without an account is registered."),
        QStringLiteral("PHONE"));
    const QCommandLineOption stateOption(
        QStringLiteral("state-file"),
        QStringLiteral("Keep sessions, accounts, orders, carts and payments in FILE across restarts."),
        QStringLiteral("FILE"));
    const QCommandLineOption errorLogOption(
        QStringLiteral("error-log"),
        QStringLiteral("Append every refused or failed answer (route, errcode, errmsg) to FILE."),
        QStringLiteral("FILE"));
    // The help text takes its kinds from dataFaultNames(), the same list the error message below
    // prints, so the two stay in step.
    const QCommandLineOption badAnswersOption(
        QStringLiteral("bad-answers"),
        QStringLiteral("Make every load's \"data\" bad one way (%1); changes and sign-in stay whole.")
            .arg(SandboxGateway::dataFaultNames().join(QStringLiteral(", "))),
        QStringLiteral("KIND"));
    const QCommandLineOption sparseOption(
        QStringLiteral("sparse-answers"),
        QStringLiteral("Serve every load as sparse as allowed: no null, empty list or empty text in \"data\"."));
    parser.addOptions({portOption, fixturesOption, sessionOption, oneTapOption, stateOption, errorLogOption,
                       badAnswersOption, sparseOption});
    // process() ends the program itself for --help or an unknown option, so the code below sees a
    // command line that has parsed.
    parser.process(app);

    bool portOk = false;
    const uint port = parser.value(portOption).toUInt(&portOk);
    // The range check has to come before the quint16 cast at start(): 70000 parses as a uint but
    // would wrap to 4464. Bad arguments exit with 2, a failed listen with 1.
    if (!portOk || port > 65535) {
        std::fprintf(stderr, "qn-gateway: bad --port value\n");
        return 2;
    }

    SandboxGateway gateway(parser.value(fixturesOption));
    // Before --session-file: a session given on the command line wins over the kept one.
    if (parser.isSet(stateOption))
        gateway.setStateFile(parser.value(stateOption));
    if (parser.isSet(sessionOption)) {
        const std::optional<SandboxGateway::Session> session = readSession(parser.value(sessionOption));
        if (!session) {
            std::fprintf(stderr, "qn-gateway: cannot read the session file\n");
            return 2;
        }
        gateway.setSession(*session);
    }

    SandboxGateway::EveryLoad everyLoad;
    // Both switches are gathered into one EveryLoad and handed over once, so they can be combined.
    // Without --bad-answers the fault keeps the struct's default.
    everyLoad.sparse = parser.isSet(sparseOption);
    if (parser.isSet(badAnswersOption)) {
        const std::optional<SandboxGateway::DataFault> fault = SandboxGateway::dataFaultNamed(parser.value(badAnswersOption));
        // An unknown kind stops the program before it listens, so a typing error cannot pass as a
        // run with whole answers.
        if (!fault) {
            std::fprintf(stderr, "qn-gateway: --bad-answers takes one of: %s\n",
                         qPrintable(SandboxGateway::dataFaultNames().join(QStringLiteral(", "))));
            return 2;
        }
        everyLoad.fault = *fault;
    }
    gateway.setEveryLoad(everyLoad);
    if (parser.isSet(errorLogOption))
        gateway.setErrorLog(parser.value(errorLogOption));
    if (parser.isSet(oneTapOption))
        gateway.service<SandboxAccountServer>().setOneTapPhone(parser.value(oneTapOption));

    // All options are applied before this call, so the first request already meets the configured
    // gateway.
    if (!gateway.start(quint16(port))) {
        std::fprintf(stderr, "qn-gateway: cannot listen on 127.0.0.1:%u\n", port);
        return 1;
    }
    // Prints the port the gateway reports, not the option's value. The flush matters when stdout
    // is a pipe: the line would stay in the buffer while the main thread sleeps in sigwait(), and
    // a parent process waiting for it would hang.
    std::fprintf(stdout, "listening on 127.0.0.1:%u\n", unsigned(gateway.port()));
    std::fflush(stdout);

    int received = 0;
    // The main thread sleeps here until a blocked signal is pending, so stop() runs as ordinary
    // code and not inside a signal handler. app.exec() is not called, so nothing may rely on an
    // event loop in this thread.
    sigwait(&stopSignals, &received);
    gateway.stop();
    return 0;
}
