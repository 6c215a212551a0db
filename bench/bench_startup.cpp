// Start-up cost of the app against a bare Qt window of the same size: each round starts the app
// until its first scene is painted (--exit-after-first-paint) and a 375 × 812 window with one
// label until its first paint (this program again, with --bare-window), each as a child process
// on a fresh data folder, and takes the wall time to exit and the child's peak resident memory
// (wait4's ru_maxrss). The medians of the rounds give both ratios, printed at the end. Target:
// at most 2× in wall time and in peak memory.
// Measure a Release build: the app's path is the one configured with this program.

#include <benchmark/benchmark.h>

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

constexpr int Rounds = 9;

struct Sample
{
    double seconds = 0;
    double cpuSeconds = 0; // user + system time of the child: less sensitive to a busy machine
    double peakMiB = 0;
    bool ok = false;
};

std::vector<Sample> g_app;
std::vector<Sample> g_bare;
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

double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const size_t mid = values.size() / 2;
    return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}

void measure(benchmark::State &state, bool app)
{
    std::vector<Sample> &samples = app ? g_app : g_bare;
    const std::vector<std::string> args =
        app ? std::vector<std::string>{QN_STARTUP_APP, "--exit-after-first-paint"}
            : std::vector<std::string>{g_self, "--bare-window"};
    for (auto _ : state) {
        // A fresh data folder every time: every round is the first start of an install.
        const std::string home = makeTempDir();
        const Sample sample = runChild(args, home);
        removeTree(home);
        if (!sample.ok) {
            state.SkipWithError(app ? "the app did not exit cleanly after its first paint"
                                    : "the bare window did not exit cleanly");
            return;
        }
        state.SetIterationTime(sample.seconds);
        samples.push_back(sample);
    }
    std::vector<double> peaks;
    std::vector<double> cpu;
    for (const Sample &s : samples) {
        peaks.push_back(s.peakMiB);
        cpu.push_back(s.cpuSeconds * 1000.0);
    }
    state.counters["peak_MiB"] = median(peaks);
    state.counters["cpu_ms"] = median(cpu);
}

void BM_BareWindowFirstPaint(benchmark::State &state) { measure(state, false); }
void BM_AppFirstScene(benchmark::State &state) { measure(state, true); }

} // namespace

BENCHMARK(BM_BareWindowFirstPaint)->UseManualTime()->Iterations(Rounds)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AppFirstScene)->UseManualTime()->Iterations(Rounds)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--bare-window") == 0)
            return runBareWindow(argc, argv);
    }
    char self[4096] = {};
    const ssize_t length = readlink("/proc/self/exe", self, sizeof self - 1);
    g_self = length > 0 ? std::string(self, size_t(length)) : std::string(argv[0]);

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    if (g_app.empty() || g_bare.empty())
        return 0;
    auto pick = [](const std::vector<Sample> &samples, double Sample::*field) {
        std::vector<double> values;
        for (const Sample &s : samples)
            values.push_back(s.*field);
        return median(values);
    };
    const double appTime = pick(g_app, &Sample::seconds);
    const double bareTime = pick(g_bare, &Sample::seconds);
    const double appPeak = pick(g_app, &Sample::peakMiB);
    const double barePeak = pick(g_bare, &Sample::peakMiB);
    const double appCpu = pick(g_app, &Sample::cpuSeconds);
    const double bareCpu = pick(g_bare, &Sample::cpuSeconds);
    std::printf("first scene, medians of %d rounds: app %.3f s (CPU %.3f s), %.1f MiB; bare window %.3f s (CPU %.3f s), "
                "%.1f MiB\n",
                Rounds, appTime, appCpu, appPeak, bareTime, bareCpu, barePeak);
    std::printf("app / bare window: wall time %.2f×, peak memory %.2f× (target: at most 2× each); CPU time %.2f×\n",
                appTime / bareTime, appPeak / barePeak, appCpu / bareCpu);
    return 0;
}
