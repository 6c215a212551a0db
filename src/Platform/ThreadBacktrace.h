#pragma once
// The GUI thread's call stack, taken from another thread: the watcher sends the GUI thread
// SIGUSR2, whose handler records backtrace() into a fixed buffer and posts a semaphore (both
// safe in a signal handler); the watcher then turns the frames into text. install() runs once
// on the GUI thread; capture() from any other thread, one capture at a time.

#include <QString>

#include <functional>

namespace platform {

class ThreadBacktrace
{
public:
    // Remembers the calling thread as the one to sample and installs the signal handler.
    static void install();
    // The installed thread's stack as text, one frame a line; empty when it did not answer
    // within 200 ms or nothing was installed.
    static QString captureGuiThread();

    // Tests: captures answer `source` instead until reset with an empty function.
    static void setSourceForTesting(std::function<QString()> source);
};

} // namespace platform
