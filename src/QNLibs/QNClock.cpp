#include "QNClock.h"

#include <QMutex>

#include <atomic>
#include <limits>

namespace {

struct ClockState
{
    QMutex mutex;
    std::function<qint64()> source; // empty: the system clock
    qint64 offsetMs = 0;            // added by advance()
    std::optional<int> utcOffset;
};

ClockState &clockState()
{
    static ClockState state;
    return state;
}

} // namespace

qint64 QNClock::nowMs()
{
    ClockState &s = clockState();
    std::function<qint64()> source;
    qint64 offset = 0;
    {
        QMutexLocker lock(&s.mutex);
        source = s.source;
        offset = s.offsetMs;
    }
    // The source runs outside the lock, so it may itself read or move the clock.
    const qint64 base = source ? source() : QDateTime::currentMSecsSinceEpoch();
    return base + offset;
}

QDateTime QNClock::now()
{
    return QDateTime::fromMSecsSinceEpoch(nowMs());
}

void QNClock::setSource(std::function<qint64()> source)
{
    ClockState &s = clockState();
    QMutexLocker lock(&s.mutex);
    s.source = std::move(source);
    s.offsetMs = 0;
}

void QNClock::setFixed(qint64 msSinceEpoch)
{
    setSource([msSinceEpoch] { return msSinceEpoch; });
}

void QNClock::advance(qint64 ms)
{
    ClockState &s = clockState();
    QMutexLocker lock(&s.mutex);
    s.offsetMs += ms;
}

void QNClock::reset()
{
    ClockState &s = clockState();
    QMutexLocker lock(&s.mutex);
    s.source = nullptr;
    s.offsetMs = 0;
    s.utcOffset.reset();
}

int QNClock::utcOffsetSeconds()
{
    {
        ClockState &s = clockState();
        QMutexLocker lock(&s.mutex);
        if (s.utcOffset)
            return *s.utcOffset;
    }
    // Every request sends the time zone, and asking the system re-reads the zone file each
    // time. Zone offsets only change on whole minutes, so one answer serves its minute: the
    // minute and the offset are packed into one atomic word.
    static std::atomic<qint64> cached{std::numeric_limits<qint64>::min()};
    const qint64 minute = QDateTime::currentMSecsSinceEpoch() / 60000;
    const qint64 packed = cached.load(std::memory_order_relaxed);
    if (packed != std::numeric_limits<qint64>::min() && (packed >> 32) == minute)
        return int(qint32(packed & 0xffffffff));
    const int offset = QDateTime::currentDateTime().offsetFromUtc();
    cached.store((minute << 32) | quint32(offset), std::memory_order_relaxed);
    return offset;
}

void QNClock::setUtcOffsetSecondsForTesting(std::optional<int> seconds)
{
    ClockState &s = clockState();
    QMutexLocker lock(&s.mutex);
    s.utcOffset = seconds;
}
