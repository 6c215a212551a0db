/*
 * Works out the overlay's figures and window frames. The CPU figures rest on one reading of the
 * tick counters kept behind a mutex: busyShare() subtracts it from the current counters and then
 * replaces it, and cpuUsage() scales that share by the core count. Callers therefore share one
 * interval, and each successful call starts the next one for everybody.
 */
#include "PZMarginTool.h"

#include "ProcessStats.h"

#include <QCoreApplication>
#include <QMutex>
#include <QSysInfo>

#include <limits>

namespace {
struct MarginTicks
{
    qint64 process = 0;
    qint64 total = 0;
};
QMutex &marginTicksLock()
{
    static QMutex lock;
    return lock;
}
std::optional<MarginTicks> &marginKeptTicks()
{
    static std::optional<MarginTicks> kept;
    return kept;
}
} // namespace

PZMarginTool::Frame PZMarginTool::compactFrame(double screenWidth, double y) { return {screenWidth - 40 - 10, y, 40, 20}; }

PZMarginTool::Frame PZMarginTool::expandedFrame(double screenWidth, double y) { return {(screenWidth - 300) / 2, y, 300, 25}; }

// The bottom limit is applied last, so it wins over topY. With a screen of 800 and a window of 20,
// a finger at 795 gives 780.
double PZMarginTool::draggedY(double fingerY, double topY, double screenHeight, double windowHeight)
{
    double y = fingerY;
    if (y < topY)
        y = topY;
    if (y > screenHeight - windowHeight)
        y = screenHeight - windowHeight;
    return y;
}

double PZMarginTool::memoryUsed()
{
    const std::optional<qint64> bytes = platform::ProcessStats::residentBytes();
    if (!bytes)
        return double(std::numeric_limits<qint64>::max());
    return double(*bytes) / 1024 / 1024;
}

std::optional<double> PZMarginTool::busyShare()
{
    const std::optional<qint64> process = platform::ProcessStats::threadTicks();
    const std::optional<qint64> total = platform::ProcessStats::totalTicks();
    if (!process || !total)
        return std::nullopt; // the kept reading stays
    QMutexLocker locker(&marginTicksLock());
    std::optional<MarginTicks> &kept = marginKeptTicks();
    // Both differences must be taken before the kept reading is overwritten, because kept refers
    // to the stored value itself. From 100 of 1000 ticks to 150 of 1400 the share is 50 / 400 =
    // 0.125, which cpuUsage() reports as 50 on four cores.
    const qint64 busy = kept ? *process - kept->process : *process;
    const qint64 all = kept ? *total - kept->total : *total;
    kept = MarginTicks{*process, *total};
    // Unchanged machine ticks: nothing ran since the last reading.
    if (all <= 0 || busy <= 0)
        return 0.0;
    return qMin(1.0, double(busy) / double(all));
}

float PZMarginTool::cpuUsage()
{
    const std::optional<double> share = busyShare();
    if (!share)
        return -1;
    // The machine's ticks count every core: a share of them is that many cores' worth.
    return float(*share * double(cpuCount()) * 100.0);
}

unsigned PZMarginTool::cpuCount() { return unsigned(qMax(1, platform::ProcessStats::coreCount())); }

QString PZMarginTool::systemVersion()
{
    static const QString version = QSysInfo::productVersion();
    return version;
}

QString PZMarginTool::appVersion() { return QCoreApplication::applicationVersion(); }

void PZMarginTool::resetForTesting()
{
    QMutexLocker locker(&marginTicksLock());
    marginKeptTicks().reset();
}
