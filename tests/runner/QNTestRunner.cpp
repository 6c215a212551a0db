// main() of a module's test runner: picks the registered class named by the first argument,
// creates the application object that class asked for and hands the remaining arguments to
// QtTest. `--list` prints the registered names.

#include "QNTestMain.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHostAddress>
#include <QNetworkProxyFactory>
#if defined(QT_WIDGETS_LIB)
#include <QApplication>
#if __has_include("QNPlainLabels.h")
#include "QNPlainLabels.h"
#define QN_RUNNER_PLAIN_LABELS 1
#endif
#elif defined(QT_GUI_LIB)
#include <QGuiApplication>
#endif

#include <cstdio>
#include <cstdlib>
#include <string>
#include <cstring>
#include <memory>
#include <vector>

namespace QNTestRunner {
namespace {

struct Entry
{
    QByteArray key;
    const char *file;
    AppKind kind;
    RunFunction initMain;
    RunFunction run;
};

std::vector<Entry> &entries()
{
    static std::vector<Entry> all;
    return all;
}

// Tests speak to loopback only (the sandbox gateway, local servers). Any other host goes to a proxy
// on a closed loopback port, so a stray address in a fixture or a test fails at once instead of
// asking the machine's resolver or leaving the machine.
class LoopbackOnlyProxyFactory : public QNetworkProxyFactory
{
public:
    QList<QNetworkProxy> queryProxy(const QNetworkProxyQuery &query) override
    {
        const QString host = query.peerHostName();
        const QHostAddress address(host);
        const bool loopback = host.isEmpty() || host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0
            || (!address.isNull() && address.isLoopback());
        // An HTTP proxy cannot carry datagrams; those stay as the test sends them.
        if (loopback || query.queryType() == QNetworkProxyQuery::UdpSocket)
            return {QNetworkProxy(QNetworkProxy::NoProxy)};
        return {QNetworkProxy(QNetworkProxy::HttpProxy, QStringLiteral("127.0.0.1"), 9)};
    }
};

std::unique_ptr<QCoreApplication> makeApplication(AppKind kind, int &argc, char **argv)
{
    switch (kind) {
    case AppKind::None:
        return nullptr;
    case AppKind::Widgets:
#if defined(QT_WIDGETS_LIB)
    {
        // Web views need shared GL contexts, and the attribute must precede the application.
        QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
        auto app = std::make_unique<QApplication>(argc, argv);
#if defined(QN_RUNNER_PLAIN_LABELS)
        // Labels default to plain text in the app; pages under test behave the same.
        QNPlainLabels::install(app.get());
#endif
        return app;
    }
#endif
        [[fallthrough]];
    case AppKind::Gui:
#if defined(QT_WIDGETS_LIB) || defined(QT_GUI_LIB)
        return std::make_unique<QGuiApplication>(argc, argv);
#endif
        [[fallthrough]];
    case AppKind::Core:
        break;
    }
    return std::make_unique<QCoreApplication>(argc, argv);
}

// ctest gives each test class a home of its own (data, settings, caches) that outlives the run:
// a run starts it empty, so nothing an earlier run left answers for this one (a picture cached by
// an earlier run whose gateway had the same port would show without a download). Only the folder
// ctest named as the home, once: a process the test starts does not empty it again.
void startWithAnEmptyHome()
{
    const QString named = qEnvironmentVariable("QN_TEST_FRESH_HOME");
    qunsetenv("QN_TEST_FRESH_HOME");
    if (named.isEmpty() || named != qEnvironmentVariable("HOME") || !named.contains(QLatin1String("/test-home/")))
        return;
    QDir home(named);
    const QFileInfoList entries = home.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    for (const QFileInfo &entry : entries) {
        if (entry.isDir() && !entry.isSymLink())
            QDir(entry.filePath()).removeRecursively();
        else
            QFile::remove(entry.filePath());
    }
}

// The names of the process's threads still running (Linux: /proc/self/task/*/comm).
std::string liveThreadNames()
{
    std::string names;
    const QFileInfoList tasks = QDir(QStringLiteral("/proc/self/task")).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QFileInfo &task : tasks) {
        QFile comm(task.filePath() + QStringLiteral("/comm"));
        if (!comm.open(QIODevice::ReadOnly))
            continue;
        if (!names.empty())
            names += ", ";
        names += comm.readAll().trimmed().toStdString();
    }
    return names;
}

} // namespace

void endWithinPatience(int status)
{
    if (status == 0)
        return;
    const std::string threads = liveThreadNames();
    std::fprintf(stderr, "the test program ends with its failed rows; threads still running: %s\n", threads.c_str());
    std::fflush(stderr);
    std::fflush(stdout);
    std::_Exit(status);
}

QString fixturesDir()
{
    const QString fromEnvironment = qEnvironmentVariable("QN_FIXTURES_DIR");
    return fromEnvironment.isEmpty() ? QStringLiteral(QN_SOURCE_FIXTURES_DIR) : fromEnvironment;
}

Registration::Registration(const char *file, AppKind kind, RunFunction initMain, RunFunction run)
{
    const QByteArray key = QFileInfo(QString::fromLocal8Bit(file)).completeBaseName().toLocal8Bit();
    entries().push_back({key, file, kind, initMain, run});
}

} // namespace QNTestRunner

int main(int argc, char *argv[])
{
    using namespace QNTestRunner;
    if (argc < 2 || std::strcmp(argv[1], "--list") == 0) {
        for (const Entry &entry : entries())
            std::printf("%s\n", entry.key.constData());
        return argc < 2 ? 2 : 0;
    }
    const Entry *found = nullptr;
    for (const Entry &entry : entries()) {
        if (entry.key == argv[1])
            found = &entry;
    }
    if (!found) {
        std::fprintf(stderr, "no test class registered as '%s' (see --list)\n", argv[1]);
        return 2;
    }
    // The class name takes the place of the program name, so QtTest and a custom main see the
    // arguments they would see in an executable of their own.
    argv[1] = argv[0];
    int restArgc = argc - 1;
    char **restArgv = argv + 1;
    startWithAnEmptyHome();
    QNetworkProxyFactory::setApplicationProxyFactory(new LoopbackOnlyProxyFactory);
    if (found->initMain)
        found->initMain(restArgc, restArgv);
    std::unique_ptr<QCoreApplication> app = makeApplication(found->kind, restArgc, restArgv);
    if (app)
        app->setAttribute(Qt::AA_Use96Dpi, true);
    QTest::setMainSourcePath(found->file);
    const int status = found->run(restArgc, restArgv);
    // A custom main's program too (a class's own has started it already).
    endWithinPatience(status);
    return status;
}
