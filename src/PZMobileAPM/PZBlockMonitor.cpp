#include "PZBlockMonitor.h"

#include "PZAPMConfig.h"
#include "PZAPMDBManager.h"
#include "PZAPMLog.h"
#include "ProcessStats.h"
#include "QNClock.h"
#include "ThreadBacktrace.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QJsonObject>
#include <QMutex>
#include <QThread>

#include <chrono>
#include <optional>

namespace {
// Sees every event of the GUI thread's objects before they do; stores and signals only.
class BlockEventWatch : public QObject
{
public:
    explicit BlockEventWatch(std::function<void()> seen) : m_seen(std::move(seen)) {}
    bool eventFilter(QObject *, QEvent *) override
    {
        m_seen();
        return false;
    }

private:
    std::function<void()> m_seen;
};
} // namespace

PZBlockMonitor &PZBlockMonitor::sharedMonitor()
{
    static PZBlockMonitor monitor;
    return monitor;
}

PZBlockMonitor::~PZBlockMonitor()
{
    // At the process's end the watcher still runs: stop it rather than leave a joinable thread.
    m_isCancel.store(true);
    if (m_thread) {
        m_semaphore.release();
        m_thread->join();
    }
}

void PZBlockMonitor::setCallbackWhenStandStill(std::function<void()> callback)
{
    if (!m_thread)
        m_callback = std::move(callback);
}

void PZBlockMonitor::startMonitor()
{
    if (m_thread)
        return;
    m_isCancel.store(false);
    registerObserver();
}

void PZBlockMonitor::registerObserver()
{
    platform::ThreadBacktrace::install();
    m_semaphore.acquire(m_semaphore.available());
    m_countTime = 0;
    QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance(QCoreApplication::instance()->thread());
    // The watcher ends with the application, before the objects it reads go away.
    static bool followingQuit = false;
    if (!followingQuit) {
        followingQuit = true;
        QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, QCoreApplication::instance(),
                         [this] { endMonitor(); });
    }
    m_observer = new BlockEventWatch([this] {
        m_activity.store(kBeforeSources);
        m_semaphore.release();
    });
    if (dispatcher) {
        // Direct: both run on the GUI thread in the dispatcher's loop and only store and signal.
        QObject::connect(dispatcher, &QAbstractEventDispatcher::awake, m_observer, [this] {
            m_activity.store(kAfterWaiting);
            m_semaphore.release();
        }, Qt::DirectConnection);
        QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, m_observer, [this] {
            m_activity.store(kBeforeWaiting);
            m_semaphore.release();
        }, Qt::DirectConnection);
    }
    // Every event the GUI thread hands out starts new work, also when the dispatcher
    // did not block in between (a burst of posted events): each counts as a sign of life.
    QCoreApplication::instance()->installEventFilter(m_observer);
    m_activity.store(kAfterWaiting);
    m_thread = std::make_unique<std::thread>([this] { watch(); });
}

void PZBlockMonitor::endMonitor()
{
    m_isCancel.store(true);
    delete m_observer;
    m_observer = nullptr;
    if (m_thread) {
        m_semaphore.release();
        m_thread->join();
        m_thread.reset();
    }
}

void PZBlockMonitor::watch()
{
    while (!m_isCancel.load()) {
        const bool signalled = m_semaphore.tryAcquire(1, m_limitMillisecond.load());
        if (m_isCancel.load())
            break;
        const quint64 activity = m_activity.load();
        if (signalled) {
            // Signals that piled up while the watcher waited say the same: the thread moved.
            m_semaphore.tryAcquire(m_semaphore.available());
            m_countTime = 0;
            continue;
        }
        if (activity != kBeforeSources && activity != kAfterWaiting) {
            m_countTime = 0;
            continue;
        }
        ++m_countTime;
        if (m_countTime < m_standstillCount.load()) {
            PZAPMLog::print(QString::number(m_countTime));
            continue;
        }
        if (m_callback)
            m_callback();
        const QString stack = platform::ThreadBacktrace::captureGuiThread();
        PZAPMLog::print(QStringLiteral("++++%1").arg(stack));
        reportANRBacktrace(stack);
        m_countTime = 0;
    }
}

void PZBlockMonitor::reportANRBacktrace(const QString &stack)
{
    const QJsonObject record{
        {QStringLiteral("name"), QStringLiteral("app.anr")},
        {QStringLiteral("resource"), QStringLiteral("app.anr")},
        {QStringLiteral("type"), QStringLiteral("anr")},
        {QStringLiteral("error"), 1},
        {QStringLiteral("start"), QNClock::nowMs()},
        {QStringLiteral("duration"), qint64(m_limitMillisecond.load()) * m_standstillCount.load()},
        {QStringLiteral("meta"),
         QJsonObject{{QStringLiteral("http"),
                      QJsonObject{{QStringLiteral("user"), QJsonObject::fromVariantMap(PZAPMConfig::sharedConfig().thumbUserData())}}},
                     {QStringLiteral("error"), QJsonObject{{QStringLiteral("stack"), stack},
                                                           {QStringLiteral("msg"), QStringLiteral("anr error")},
                                                           {QStringLiteral("type"), QStringLiteral("anr")}}}}}};
    PZAPMDBManager::insertItem(record, PZAPMDBManager::Stall);
}

PZMainThreadMonitor::PZMainThreadMonitor(double thresholdSeconds, std::function<void()> catchHandler)
    : m_threshold(thresholdSeconds), m_catchHandler(std::move(catchHandler)), m_context(new QObject)
{
    m_context->moveToThread(QCoreApplication::instance()->thread());
    m_thread = std::make_unique<std::thread>([this] { ping(); });
}

PZMainThreadMonitor::~PZMainThreadMonitor()
{
    m_cancelled.store(true);
    m_semaphore.release(); // a round waiting for the GUI thread's answer ends now
    m_thread->join();
    m_context->deleteLater();
}

void PZMainThreadMonitor::ping()
{
    while (!m_cancelled.load()) {
        m_response.store(false);
        QMetaObject::invokeMethod(m_context, [this] {
            m_response.store(true);
            m_semaphore.release();
        }, Qt::QueuedConnection);
        // Sleeps in small steps so that the monitor's end is not held up by a long threshold. A
        // steady clock, not the app's settable one: the watchdog judges how long the GUI thread
        // really kept it waiting.
        const auto until = std::chrono::steady_clock::now() + std::chrono::microseconds(qint64(m_threshold * 1e6));
        while (!m_cancelled.load() && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        if (m_cancelled.load())
            break;
        if (!m_response.load() && m_catchHandler)
            m_catchHandler();
        m_semaphore.acquire();
    }
}

namespace {
struct CpuReading
{
    qint64 threads = 0;
    qint64 total = 0;
};

QMutex &cpuLock()
{
    static QMutex lock;
    return lock;
}

std::optional<CpuReading> &cpuPrevious()
{
    static std::optional<CpuReading> previous;
    return previous;
}
} // namespace

double PZCPUMonitor::cpuUsedByAllThreads()
{
    const auto threads = platform::ProcessStats::threadTicks();
    const auto total = platform::ProcessStats::totalTicks();
    const int cores = platform::ProcessStats::coreCount();
    double used = 0;
    {
        QMutexLocker guard(&cpuLock());
        if (threads && total) {
            const auto previous = cpuPrevious();
            // The machine's ticks count every core: a share of them times the cores is cores used.
            if (previous && *total > previous->total)
                used = double(*threads - previous->threads) / double(*total - previous->total) * cores;
            cpuPrevious() = CpuReading{*threads, *total};
        }
    }
    if (used < 0)
        used = 0;
    PZAPMLog::print(QStringLiteral("==========CPU使用率==========%1").arg(used, 0, 'f', 6));
    return used;
}

void PZCPUMonitor::resetForTesting()
{
    QMutexLocker guard(&cpuLock());
    cpuPrevious().reset();
}
