#pragma once
// Stalls of the GUI thread as "app.anr" records (row type 1) with the GUI thread's stack. The
// event dispatcher's awake (the thread starts its work) and aboutToBlock (it is about to wait
// for events) each store the phase and signal a semaphore, nothing more; a watcher thread waits
// on it limitMillisecond at a time, and standstillCount waits in a row that time out while the
// thread is at work make a stall: the stack is taken by SIGUSR2 and backtrace() and the record
// written on the watcher thread. One record per further standstill of the same busy stretch.
// startMonitor()/endMonitor() on the GUI thread.
//
// PZCPUMonitor sums the CPU use of the process's threads against the machine's ticks.

#include <QSemaphore>
#include <QString>

#include <atomic>
#include <functional>
#include <memory>
#include <thread>

class QObject;

class PZBlockMonitor
{
public:
    // The phases the watcher tells apart.
    static constexpr quint64 kBeforeSources = 4;
    static constexpr quint64 kBeforeWaiting = 32;
    static constexpr quint64 kAfterWaiting = 64;

    static PZBlockMonitor &sharedMonitor();

    int limitMillisecond() const { return m_limitMillisecond.load(); }
    void setLimitMillisecond(int ms) { m_limitMillisecond.store(ms < 20 ? 20 : ms); }
    int standstillCount() const { return m_standstillCount.load(); }
    void setStandstillCount(int count) { m_standstillCount.store(count < 1 ? 1 : count); }
    void setCallbackWhenStandStill(std::function<void()> callback);

    void startMonitor();
    void endMonitor();
    bool isRunning() const { return m_thread != nullptr; }
    void reportANRBacktrace(const QString &stack);

private:
    PZBlockMonitor() = default;
    ~PZBlockMonitor();
    void registerObserver();
    void watch();

    QSemaphore m_semaphore;
    std::atomic<quint64> m_activity{0};
    std::atomic<bool> m_isCancel{true};
    std::atomic<int> m_limitMillisecond{50};
    std::atomic<int> m_standstillCount{5};
    std::function<void()> m_callback; // set before startMonitor; read by the watcher
    qint64 m_countTime = 0;            // the watcher's own
    std::unique_ptr<std::thread> m_thread;
    QObject *m_observer = nullptr;
};

// A watchdog of the GUI thread: a thread of its own posts a task to the GUI thread, sleeps the
// threshold, calls the handler (on the watchdog's thread) when the task has not run by then, and
// waits for the GUI thread to answer before the next round, so one hang is told once. Runs from
// construction until the monitor is destroyed.
class PZMainThreadMonitor
{
public:
    PZMainThreadMonitor(double thresholdSeconds, std::function<void()> catchHandler);
    ~PZMainThreadMonitor();
    PZMainThreadMonitor(const PZMainThreadMonitor &) = delete;
    PZMainThreadMonitor &operator=(const PZMainThreadMonitor &) = delete;

private:
    void ping();

    double m_threshold;
    std::function<void()> m_catchHandler;
    std::atomic<bool> m_response{false};
    std::atomic<bool> m_cancelled{false};
    QSemaphore m_semaphore;
    QObject *m_context = nullptr; // lives on the GUI thread; the posted tasks die with it
    std::unique_ptr<std::thread> m_thread;
};

class PZCPUMonitor
{
public:
    // The CPU use of all threads since the previous call, 1.0 being one core fully busy; 0 on
    // the first call and when the machine's ticks did not move.
    static double cpuUsedByAllThreads();
    static void resetForTesting();
};
