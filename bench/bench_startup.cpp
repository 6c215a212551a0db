// Start-up cost of the app against a bare Qt window of the same size: each round starts the app
// until its first scene is painted (--exit-after-first-paint) and a 375 × 812 window with one
// label until its first paint (this program again, with --bare-window), each as a child process
// on a fresh data folder, and takes the wall time to exit and the child's peak resident memory
// (wait4's ru_maxrss). The rounds of the two sides are interleaved; the per-round ratios give
// the result lines. Target: at most 1.5× in wall time and 1.3× in peak memory.
// Measure a Release build as merchants get it (scripts/bench.sh builds one without the developer
// tools): the app's path is the one configured with this program.

#include "QNBenchRatio.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr int Rounds = 11;

struct Sample
{
    double seconds = 0;
    double cpuSeconds = 0; // user + system time of the child: less sensitive to a busy machine
    double peakMiB = 0;
    bool ok = false;
};

std::string g_self;

// The bare window: quits on the event loop turn after its first paint, like the app does.
class QuitAfterPaint : public QObject
{
protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            qApp->removeEventFilter(this);
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        }
        return QObject::eventFilter(watched, event);
    }
};

int runBareWindow(int argc, char **argv)
{
    QApplication app(argc, argv);
    QuitAfterPaint quit;
    app.installEventFilter(&quit);
    QWidget window;
    window.resize(375, 812);
    auto *label = new QLabel(QStringLiteral("商家助手"), &window);
    label->move(20, 20);
    window.show();
    return app.exec();
}

std::string makeTempDir()
{
    char pattern[] = "/tmp/qn-bench-startup-XXXXXX";
    const char *dir = mkdtemp(pattern);
    return dir ? std::string(dir) : std::string();
}

// Starts `argv` with its own home, data, config, cache and runtime folders under `home` and
// waits for it; the wall time runs from fork to reaped exit.
Sample runChild(const std::vector<std::string> &args, const std::string &home)
{
    Sample sample;
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid < 0)
        return sample;
    if (pid == 0) {
        const std::string runtime = home + "/runtime";
        mkdir(runtime.c_str(), 0700);
        setenv("HOME", home.c_str(), 1);
        setenv("XDG_DATA_HOME", (home + "/data").c_str(), 1);
        setenv("XDG_CONFIG_HOME", (home + "/config").c_str(), 1);
        setenv("XDG_CACHE_HOME", (home + "/cache").c_str(), 1);
        setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        setenv("QT_LOGGING_RULES", "qn.debug=false", 0);
        // Log lines are not what is measured.
        if (FILE *null = std::fopen("/dev/null", "w")) {
            dup2(fileno(null), STDOUT_FILENO);
            dup2(fileno(null), STDERR_FILENO);
        }
        std::vector<char *> argv;
        for (const std::string &arg : args)
            argv.push_back(const_cast<char *>(arg.c_str()));
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid)
        return sample;
    sample.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    sample.peakMiB = double(usage.ru_maxrss) / 1024.0; // KiB on Linux
    sample.cpuSeconds = double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
        + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    sample.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return sample;
}

void removeTree(const std::string &dir)
{
    const std::string command = "rm -rf '" + dir + "'";
    if (std::system(command.c_str()) != 0)
        std::fprintf(stderr, "could not remove %s\n", dir.c_str());
}


// One round of one side on a fresh data folder: every round is the first start of an install.
Sample runSide(bool app)
{
    const std::vector<std::string> args =
        app ? std::vector<std::string>{QN_STARTUP_APP, "--exit-after-first-paint"}
            : std::vector<std::string>{g_self, "--bare-window"};
    const std::string home = makeTempDir();
    const Sample sample = runChild(args, home);
    removeTree(home);
    return sample;
}

} // namespace

int main(int argc, char **argv)
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--bare-window") == 0)
            return runBareWindow(argc, argv);
    }
    char self[4096] = {};
    const ssize_t length = readlink("/proc/self/exe", self, sizeof self - 1);
    g_self = length > 0 ? std::string(self, size_t(length)) : std::string(argv[0]);

    // Both sides once off the record: the first start after a build pays for cold files.
    runSide(false);
    runSide(true);
    std::vector<Sample> app;
    std::vector<Sample> bare;
    bool failed = false;
    auto side = [&](bool isApp) {
        const Sample sample = runSide(isApp);
        if (!sample.ok)
            failed = true;
        (isApp ? app : bare).push_back(sample);
        return sample;
    };
    std::vector<double> wall;
    std::vector<double> memory;
    std::vector<double> cpu;
    for (int round = 0; round < Rounds && !failed; ++round) {
        Sample a;
        Sample b;
        if (round % 2 == 0) {
            a = side(true);
            b = side(false);
        } else {
            b = side(false);
            a = side(true);
        }
        if (failed)
            break;
        wall.push_back(a.seconds / b.seconds);
        memory.push_back(a.peakMiB / b.peakMiB);
        cpu.push_back(a.cpuSeconds / std::max(b.cpuSeconds, 1e-3));
    }
    if (failed) {
        std::fprintf(stderr, "a child did not exit cleanly after its first paint\n");
        return 1;
    }
    auto pick = [](const std::vector<Sample> &samples, double Sample::*field) {
        std::vector<double> values;
        for (const Sample &s : samples)
            values.push_back(s.*field);
        return qnbench::medianOf(values);
    };
    std::printf("first scene, medians of %d interleaved rounds: app %.3f s (CPU %.3f s), %.1f MiB; bare window "
                "%.3f s (CPU %.3f s), %.1f MiB; CPU time ratio %.2f\n",
                Rounds, pick(app, &Sample::seconds), pick(app, &Sample::cpuSeconds), pick(app, &Sample::peakMiB),
                pick(bare, &Sample::seconds), pick(bare, &Sample::cpuSeconds), pick(bare, &Sample::peakMiB),
                qnbench::medianOf(cpu));
    qnbench::printRatio("first scene wall time vs bare window", wall, "<=", 1.5);
    qnbench::printRatio("first scene peak memory vs bare window", memory, "<=", 1.3);
    return 0;
}
