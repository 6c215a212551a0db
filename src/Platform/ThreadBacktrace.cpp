#include "ThreadBacktrace.h"

#include <QMutex>
#include <QStringList>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <ctime>
#include <cstdlib>
#include <execinfo.h>
#include <pthread.h>
#include <semaphore.h>

namespace platform {

namespace {

constexpr int kTbMaxFrames = 64;

struct TbState
{
    pthread_t target{};
    std::atomic<bool> installed{false};
    void *frames[kTbMaxFrames] = {};
    std::atomic<int> frameCount{0};
    sem_t done;
    QMutex captureLock; // one capture at a time: the buffer is shared
    std::function<QString()> source;
};

TbState &tbState()
{
    static TbState *state = [] {
        auto *s = new TbState;
        sem_init(&s->done, 0, 0);
        return s;
    }();
    return *state;
}

void tbHandler(int)
{
    const int saved = errno;
    TbState &state = tbState();
    state.frameCount.store(backtrace(state.frames, kTbMaxFrames));
    sem_post(&state.done);
    errno = saved;
}

} // namespace

void ThreadBacktrace::install()
{
    TbState &state = tbState();
    if (state.installed.exchange(true))
        return;
    state.target = pthread_self();
    // backtrace() loads libgcc on its first call, which is not safe inside a handler: do it here.
    void *warm[1];
    backtrace(warm, 1);
    struct sigaction action = {};
    action.sa_handler = tbHandler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGUSR2, &action, nullptr);
}

QString ThreadBacktrace::captureGuiThread()
{
    TbState &state = tbState();
    QMutexLocker guard(&state.captureLock);
    if (state.source)
        return state.source();
    if (!state.installed.load())
        return {};
    while (sem_trywait(&state.done) == 0) {
        // an answer that came too late for the previous capture
    }
    if (pthread_kill(state.target, SIGUSR2) != 0)
        return {};
    timespec until{};
    clock_gettime(CLOCK_REALTIME, &until);
    until.tv_nsec += 200 * 1000 * 1000;
    if (until.tv_nsec >= 1000 * 1000 * 1000) {
        until.tv_sec += 1;
        until.tv_nsec -= 1000 * 1000 * 1000;
    }
    int waited = 0;
    while ((waited = sem_timedwait(&state.done, &until)) != 0 && errno == EINTR) {
    }
    if (waited != 0)
        return {};
    const int count = state.frameCount.load();
    char **symbols = backtrace_symbols(state.frames, count);
    if (!symbols)
        return {};
    QStringList lines;
    // The first frames are the handler and the signal trampoline.
    for (int i = 0; i < count; ++i)
        lines << QStringLiteral("%1 %2").arg(i).arg(QString::fromLocal8Bit(symbols[i]));
    std::free(symbols);
    return lines.join(QLatin1Char('\n'));
}

void ThreadBacktrace::setSourceForTesting(std::function<QString()> source)
{
    TbState &state = tbState();
    QMutexLocker guard(&state.captureLock);
    state.source = std::move(source);
}

} // namespace platform
