#include "AMDeadtimeTimer.h"

#include "QNClock.h"
#include "QNLog.h"

#include <QTimer>

AMDeadtimeTimer::AMDeadtimeTimer(QObject *parent) : QObject(parent) {}

AMDeadtimeTimer::~AMDeadtimeTimer()
{
    stop();
    QNLog(QStringLiteral("AMDeadtimeTimer dealloc"));
}

void AMDeadtimeTimer::runWithDeadtime(const QDateTime &deadline, Block block)
{
    stop();
    m_block = std::move(block);
    m_deadTime = deadline;
    m_countdownTimer = new QTimer(this);
    m_countdownTimer->setInterval(1000);
    m_countdownTimer->setTimerType(Qt::PreciseTimer);
    connect(m_countdownTimer, &QTimer::timeout, this, &AMDeadtimeTimer::tick);
    m_countdownTimer->start();
    tick();
}

void AMDeadtimeTimer::stop()
{
    if (m_countdownTimer) {
        m_countdownTimer->stop();
        m_countdownTimer->deleteLater();
        m_countdownTimer = nullptr;
    }
    m_running = false;
}

void AMDeadtimeTimer::tick()
{
    if (!m_countdownTimer)
        return;
    const qint64 leftMs = m_deadTime.toMSecsSinceEpoch() - QNClock::nowMs();
    if (leftMs > 0) {
        // Whole seconds strictly before the deadline. Callers take the deadline in the same
        // millisecond as the first tick, so plain truncation would read a deadline 59 s away as
        // 59 (and show 1 instead of 0 on the last tick whenever the timer fires on the exact
        // millisecond); a clock finer than ours would already have moved on: 58, ..., 0.
        const qint64 seconds = (leftMs - 1) / 1000;
        m_running = true;
        if (m_block)
            m_block(AMTimeLeft{seconds / 3600, (seconds % 3600) / 60, seconds % 60});
        return;
    }
    // The callback may start a new countdown on this object: take it out first.
    Block block = std::move(m_block);
    m_block = nullptr;
    stop();
    if (block)
        block(std::nullopt);
}

#include "moc_AMDeadtimeTimer.cpp"
