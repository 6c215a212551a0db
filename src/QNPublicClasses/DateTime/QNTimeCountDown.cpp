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

void QNTimeCountDown::startTime(const QString &startTime, const QString &benchTime, CountDownBlock block)
{
    m_block = std::move(block);
    const QDateTime start = QDateTime::fromString(startTime, kTimeCountDownPattern);
    const QDateTime bench = QDateTime::fromString(benchTime, kTimeCountDownPattern);
    if (!start.isValid() || !bench.isValid())
        return;
    const qint64 seconds = start.secsTo(bench);
    if (seconds == 0 || m_running)
        return;
    m_totalSeconds = seconds;
    m_startedMs = QNClock::nowMs();
    m_running = true;
    timeCountDownLive().insert(this);
    if (!m_timer) {
        m_timer = new QTimer(this);
        m_timer->setInterval(1000);
        connect(m_timer, &QTimer::timeout, this, &QNTimeCountDown::tick);
    }
    m_timer->start();
    // The first report comes at once, but from the event loop: callers finish setting up first.
    QMetaObject::invokeMethod(this, &QNTimeCountDown::tick, Qt::QueuedConnection);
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
    if (m_block)
        m_block(left / 86400, left % 86400 / 3600, left % 3600 / 60, left % 60, false);
}

void QNTimeCountDown::finish()
{
    m_running = false;
    timeCountDownLive().remove(this);
    if (m_timer)
        m_timer->stop();
    if (m_block)
        m_block(0, 0, 0, 0, true);
}

void QNTimeCountDown::tickAllForTesting()
{
    const QList<QNTimeCountDown *> live = timeCountDownLive().values();
    for (QNTimeCountDown *countDown : live) {
        if (timeCountDownLive().contains(countDown))
            countDown->tick();
    }
}
