#include "QNQuitSignals.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace {

int quitSignalPipe[2] = {-1, -1};
std::atomic<int> quitSignalReceived{0};

void onQuitSignal(int number)
{
    const int saved = errno;
    const char byte = char(number);
    // Nothing to do when the pipe is full: a quit is already on its way.
    // own write: a byte into the quit signal's pipe, not a file
    [[maybe_unused]] const ssize_t written = ::write(quitSignalPipe[1], &byte, 1);
    errno = saved;
}

} // namespace

namespace QNQuitSignals {

bool install()
{
    static const bool piped = [] {
        if (!QCoreApplication::instance() || ::pipe2(quitSignalPipe, O_CLOEXEC | O_NONBLOCK) != 0)
            return false;
        auto *notifier = new QSocketNotifier(quitSignalPipe[0], QSocketNotifier::Read, QCoreApplication::instance());
        QObject::connect(notifier, &QSocketNotifier::activated, notifier, [] {
            char byte = 0;
            while (::read(quitSignalPipe[0], &byte, 1) == 1)
                quitSignalReceived = int(byte);
            QCoreApplication::quit();
        });
        return true;
    }();
    if (!piped)
        return false;
    struct sigaction action = {};
    action.sa_handler = onQuitSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    return ::sigaction(SIGTERM, &action, nullptr) == 0 && ::sigaction(SIGINT, &action, nullptr) == 0;
}

int received() { return quitSignalReceived; }

} // namespace QNQuitSignals
