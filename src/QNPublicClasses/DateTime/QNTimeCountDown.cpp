#include "QNTimeCountDown.h"

#include "QNClock.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QPointer>
#include <QSet>
#include <QTimer>

namespace {
const QString kTimeCountDownPattern = QStringLiteral("yyyy.MM.dd HH:mm:ss");

QSet<QNTimeCountDown *> &timeCountDownLive()
{
    static QSet<QNTimeCountDown *> live;
    return live;
}
} // namespace

QNTimeCountDown::QNTimeCountDown(QObject *parent) : QObject(parent) {}

QNTimeCountDown::~QNTimeCountDown()
{
    timeCountDownLive().remove(this);
}

namespace {
QDateTime timeCountDownRead(const QString &text)
{
    return QDateTime::fromString(text, kTimeCountDownPattern);
}
} // namespace

qint64 QNTimeCountDown::getDateDifferenceWithNowDateStr(const QString &nowStr, const QString &deadlineStr)
{
    const QDateTime now = timeCountDownRead(nowStr);
    const QDateTime deadline = timeCountDownRead(deadlineStr);
    const qint64 nowSecs = now.isValid() ? now.toSecsSinceEpoch() : 0;
    const qint64 deadlineSecs = deadline.isValid() ? deadline.toSecsSinceEpoch() : 0;
    return deadlineSecs - nowSecs;
}

void QNTimeCountDown::startTime(const QString &startTime, const QString &benchTime, CountDownBlock block)
{
    m_block = std::move(block);
    if (m_running)
        return; // the running count goes on and now reports to the new block
    // An unreadable text is no moment: counting from 1970 would show decades left, or "over" for
    // a deadline nobody could read.
    if (!timeCountDownRead(startTime).isValid() || !timeCountDownRead(benchTime).isValid())
        return;
    m_totalSeconds = getDateDifferenceWithNowDateStr(startTime, benchTime);
    // A deadline at the very moment given is over at once (the first tick says so): a row reused
    // for it must not keep the figures of the row it showed before.
    m_startedMs = QNClock::nowMs();
    m_running = true;
    timeCountDownLive().insert(this);
    if (!m_timer) {
        m_timer = new QTimer(this);
        m_timer->setInterval(1000);
        // The remaining time is read from the clock at each tick, so a tick that came early
        // would repeat the last figure.
        m_timer->setTimerType(Qt::PreciseTimer);
        connect(m_timer, &QTimer::timeout, this, &QNTimeCountDown::tick);
    }
    m_timer->start();
    // The first report comes at once, but from the event loop: callers finish setting up first.
    QMetaObject::invokeMethod(this, &QNTimeCountDown::tick, Qt::QueuedConnection);
}

void QNTimeCountDown::stop()
{
    m_running = false;
    timeCountDownLive().remove(this);
    if (m_timer)
        m_timer->stop();
}

void QNTimeCountDown::activityOver(bool)
{
    stop();
    QPointer<QNTimeCountDown> self(this);
    QMetaObject::invokeMethod(
        this,
        [self] {
            if (self)
                self->actionBlock(true, 0, 0, 0, 0);
        },
        Qt::QueuedConnection);
}

void QNTimeCountDown::actionBlock(bool over, qint64 day, qint64 hour, qint64 minute, qint64 second)
{
    if (m_block)
        m_block(day, hour, minute, second, over);
}

void QNTimeCountDown::tick()
{
    if (!m_running)
        return;
    const qint64 elapsed = (QNClock::nowMs() - m_startedMs) / 1000;
    const qint64 left = m_totalSeconds - elapsed;
    if (left <= 0) {
        finish();
        return;
    }
    const qint64 day = left / 86400;
    const qint64 hour = (left - day * 86400) / 3600;
    const qint64 minute = (left - day * 86400 - hour * 3600) / 60;
    actionBlock(false, day, hour, minute, left - day * 86400 - hour * 3600 - minute * 60);
}

void QNTimeCountDown::finish()
{
    stop();
    actionBlock(true, 0, 0, 0, 0);
}

void QNTimeCountDown::tickAllForTesting()
{
    const QList<QNTimeCountDown *> live = timeCountDownLive().values();
    for (QNTimeCountDown *countDown : live) {
        if (timeCountDownLive().contains(countDown))
            countDown->tick();
    }
}

#include "moc_QNTimeCountDown.cpp"
