#pragma once
// Readings of the kernel's process files: when this process started, the CPU ticks its threads
// and the whole machine have spent, and its resident memory. Everything is read from /proc
// through one file reader, which a test replaces with fixed texts. Any thread.

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

namespace platform {

class ProcessStats
{
public:
    // Reads one file of /proc ("/proc/self/stat", "/proc/stat", "/proc/self/task"); nothing when
    // it cannot be read. For "/proc/self/task" the reader answers the thread ids, one a line.
    using Reader = std::function<std::optional<QByteArray>(const QString &path)>;

    // The process's start in milliseconds since 1970, with fractions: the boot time of
    // /proc/stat ("btime") plus the start ticks of /proc/self/stat. Nothing when either file
    // does not read.
    static std::optional<double> processStartMs();
    // Ticks spent by every thread of this process (user + system), and by the whole machine
    // (the "cpu" line of /proc/stat, all fields). Nothing when unreadable.
    static std::optional<qint64> threadTicks();
    static std::optional<qint64> totalTicks();
    // Resident memory in bytes (VmRSS of /proc/self/status).
    static std::optional<qint64> residentBytes();
    static long ticksPerSecond();
    // The machine's cores as /proc/stat lists them ("cpu0", "cpu1" ...); at least 1.
    static int coreCount();

    // Tests: every reading goes through `reader` until reset (an empty reader restores /proc).
    static void setReaderForTesting(Reader reader);
};

} // namespace platform
