#include "QNClock.h"

#include <QMutex>
#include <QString>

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

QString QNClock::localTimeText(qint64 ms)
{
    // The zone's conversion is the cost, and a second's date and time are the same for each of
    // its milliseconds: worked out once a second on each thread, anew when the zone set in the
    // environment changes.
    struct Second
    {
        qint64 second = std::numeric_limits<qint64>::min();
        QByteArray zone;
        QString text; // "yyyy-MM-dd HH:mm:ss "
    };
    static thread_local Second last;
    const qint64 second = ms >= 0 ? ms / 1000 : -((-ms + 999) / 1000);
    const int milli = int(ms - second * 1000);
    const QByteArray zone = qgetenv("TZ");
    if (last.second != second || last.zone != zone) {
        last.second = second;
        last.zone = zone;
        last.text = QDateTime::fromMSecsSinceEpoch(second * 1000).toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss "));
    }
    QString text = last.text;
    text += QChar(u'0' + milli / 100);
    text += QChar(u'0' + milli / 10 % 10);
    text += QChar(u'0' + milli % 10);
    return text;
}
