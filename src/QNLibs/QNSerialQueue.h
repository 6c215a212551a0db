#pragma once
// A serial queue (on a thread with an event loop, so its tasks may use timers and queued calls):
// tasks run one after another in the order they were queued, from any thread. A task queued
// while the queue is busy, or already woken for an earlier one, is taken in the same round: a
// burst of tasks costs the thread one wake-up, not one each. A queue runs on a thread of its
// own, or shares the process's one background thread with the other queues placed there, each
// still serial: queues whose tasks come in the same bursts (the request recorders, at the end of
// an exchange) then wake one thread instead of one each. Tasks on the shared thread must never
// wait for another queue. Lives for the process (the recorders that own one never end before it).

#include <QList>
#include <QMutex>
#include <QString>

#include <functional>

class QObject;
class QThread;

class QNSerialQueue
{
public:
    enum class Placement { OwnThread, SharedThread };
    explicit QNSerialQueue(const QString &name, Placement placement = Placement::OwnThread);
    QNSerialQueue(const QNSerialQueue &) = delete;
    QNSerialQueue &operator=(const QNSerialQueue &) = delete;

    void async(std::function<void()> task);
    // Blocks the caller until every task queued before has run (never from the queue itself).
    void waitForQueued();
    bool isCurrent() const;

    // As the app quits, before its statics go: runs the tasks queued on the shared thread, then
    // ends that thread (a task left running there would use what the process is destroying: a
    // masking pattern, a log's file). Past `budgetMs` the tasks not yet started are dropped, so a
    // quit never waits long. Queues on their own threads are left as they are (their tasks may
    // wait, at a gate, for what no longer comes). Later tasks for the shared thread run on the
    // caller at once. Main thread; once.
    static void finishSharedThread(int budgetMs = 3000);

    // Lets the calling thread's work yield to the app's own threads (the recorders' background
    // threads call it once): on a busy machine it then runs in their gaps instead of delaying a
    // request or a frame. The shared thread does so itself.
    static void yieldToAppThreads();

private:
    void drain();
    static bool sharedThreadFinished();

    bool m_shared = false;
    QThread *m_thread = nullptr;
    QObject *m_context = nullptr; // lives on m_thread
    QMutex m_lock;
    QList<std::function<void()>> m_pending; // behind m_lock
    bool m_woken = false;                   // a drain is posted or running; behind m_lock
};
