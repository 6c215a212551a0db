/*
 * Exercises the class registry, the settable clock, calls posted to the main thread, and serial
 * queues with their own or a shared thread. Registry, clock and shared thread outlive a single
 * test, so names are unregistered and the clock is reset between tests. Helper threads are joined,
 * or their queues waited for, before the main thread reads what they wrote. Posted calls need a
 * turn of the event loop, which the QTRY macros provide. Qt Test runs the slots in declaration
 * order, so moving one can change what a later one finds.
 */
#include "QNTestMain.h"
#include <QCoreApplication>
#include <QDateTime>
#include <QMutex>
#include <QTest>
#include <QThread>

#include <atomic>
#include <thread>
#include <vector>

#include "QNClassRegistry.h"
#include "QNClock.h"
#include "QNDispatch.h"
#include "QNSerialQueue.h"

#include <sys/resource.h>

#include <algorithm>
#include <ctime>

namespace {
// Has no invokable constructor, so QMetaObject::newInstance() could not build it; creating it by
// name needs a factory.
class TstRegisteredPage : public QObject
{
    Q_OBJECT
};

class TstInvokablePage : public QObject
{
    Q_OBJECT
public:
    // Q_INVOKABLE puts the constructor into the meta-object. The registration with an empty
    // factory depends on that, having nothing else to create from.
    Q_INVOKABLE TstInvokablePage() = default;
};
} // namespace

class tst_QNLibsMechanisms : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup();

    void registryCreatesByName();
    void registryReadsWhileOthersRegister();

    void clockSources();
    void utcOffsetOverride();
    void localTimeTexts();

    void dispatchAsyncIsDeferredAndRunsOnMain();
    void dispatchDropsCallsOfDestroyedContexts();
    void dispatchAfterRunsLater();

    void serialQueueKeepsEachCallersOrder_data();
    void serialQueueKeepsEachCallersOrder();
    void sharedQueuesRunOnOneThreadBelowTheApp();
    // Last: it ends the shared thread for the rest of the process.
    void sharedThreadFinishesItsWorkAtQuit();
};

// Qt Test calls this after each test function and data row, failed ones included, so a check that
// returns early cannot leave a fixed time or zone offset behind.
void tst_QNLibsMechanisms::cleanup()
{
    QNClock::reset();
}

void tst_QNLibsMechanisms::registryCreatesByName()
{
    auto &registry = QNClassRegistry::instance();
    registry.registerClass<TstRegisteredPage>();
    registry.registerClass(QStringLiteral("TstInvokablePage"), &TstInvokablePage::staticMetaObject, {});
    // Meta-object and factory disagree here, which shows which one each call uses: create() yields
    // a TstInvokablePage while metaObject() still reports TstRegisteredPage.
    registry.registerClass(QStringLiteral("TstAlias"), &TstRegisteredPage::staticMetaObject,
                           [] { return static_cast<QObject *>(new TstInvokablePage); });

    QVERIFY(registry.contains(QStringLiteral("TstRegisteredPage")));
    std::unique_ptr<QObject> page(registry.create(QStringLiteral("TstRegisteredPage")));
    QVERIFY(qobject_cast<TstRegisteredPage *>(page.get()));
    std::unique_ptr<QObject> invokable(registry.create(QStringLiteral("TstInvokablePage")));
    QVERIFY(qobject_cast<TstInvokablePage *>(invokable.get()));
    std::unique_ptr<QObject> alias(registry.create(QStringLiteral("TstAlias")));
    QVERIFY(qobject_cast<TstInvokablePage *>(alias.get())); // the factory decides
    QCOMPARE(registry.metaObject(QStringLiteral("TstAlias")), &TstRegisteredPage::staticMetaObject);

    QVERIFY(!registry.contains(QStringLiteral("TstMissing")));
    // An unknown name gives null from both lookups, so a caller has to test the result before
    // using it.
    QCOMPARE(registry.create(QStringLiteral("TstMissing")), nullptr);
    QCOMPARE(registry.metaObject(QStringLiteral("TstMissing")), nullptr);

    const QStringList names = registry.classNames();
    QVERIFY(names.contains(QStringLiteral("TstAlias")));
    QVERIFY(std::is_sorted(names.begin(), names.end()));

    // The registry is one instance for the whole process, so names left in it would still be there
    // for the next test, which registers TstRegisteredPage afresh.
    for (const char *name : {"TstRegisteredPage", "TstInvokablePage", "TstAlias"})
        registry.unregisterClass(QString::fromLatin1(name));
    QVERIFY(!registry.contains(QStringLiteral("TstRegisteredPage")));
    QCOMPARE(registry.create(QStringLiteral("TstAlias")), nullptr);
}

// Three threads look up one name that stays registered while this thread adds and removes 2000
// others. A lookup that fails in the meantime counts as a miss.
void tst_QNLibsMechanisms::registryReadsWhileOthersRegister()
{
    auto &registry = QNClassRegistry::instance();
    registry.registerClass<TstRegisteredPage>();
    std::atomic<bool> stop = false;
    std::atomic<int> misses = 0;
    std::vector<std::thread> readers;
    for (int t = 0; t < 3; ++t) {
        readers.emplace_back([&] {
            while (!stop) {
                std::unique_ptr<QObject> page(registry.create(QStringLiteral("TstRegisteredPage")));
                // Misses are counted, not checked with QVERIFY, because that macro would return
                // from the lambda alone and the test function would carry on.
                if (!page || !registry.metaObject(QStringLiteral("TstRegisteredPage")))
                    ++misses;
                registry.classNames();
            }
        });
    }
    // Enough inserts to make the table grow under the readers.
    for (int i = 0; i < 2000; ++i)
        registry.registerClass(QStringLiteral("TstFiller%1").arg(i), nullptr, {});
    for (int i = 0; i < 2000; ++i)
        registry.unregisterClass(QStringLiteral("TstFiller%1").arg(i));
    // The readers loop until this is set, so it must come before the joins. No check that can
    // return early may stand between starting and joining them: destroying a joinable std::thread
    // ends the process.
    stop = true;
    for (auto &reader : readers)
        reader.join();
    QCOMPARE(misses.load(), 0);
    registry.unregisterClass(QStringLiteral("TstRegisteredPage"));
}

void tst_QNLibsMechanisms::clockSources()
{
    const qint64 before = QDateTime::currentMSecsSinceEpoch();
    QVERIFY(QNClock::nowMs() >= before);

    QNClock::setFixed(1700000000000);
    QCOMPARE(QNClock::nowMs(), 1700000000000);
    QCOMPARE(QNClock::now().toMSecsSinceEpoch(), 1700000000000);
    // Advances add up: 1500 + 500 moves the fixed time from 1700000000000 to 1700000002000.
    QNClock::advance(1500);
    QNClock::advance(500);
    QCOMPARE(QNClock::nowMs(), 1700000002000);

    // A new source starts without the earlier advance.
    qint64 ticks = 10;
    // Each reading uses up one tick, so the values also show that nowMs() asks the source once per
    // call: 10, 11, then 12 + 100 = 112. The lambda refers to a local, so the source must be
    // replaced before the clock is read after this function; the reset below, or cleanup() on
    // failure, does that.
    QNClock::setSource([&ticks] { return ticks++; });
    QCOMPARE(QNClock::nowMs(), 10);
    QCOMPARE(QNClock::nowMs(), 11);
    QNClock::advance(100);
    QCOMPARE(QNClock::nowMs(), 112);

    // advance() moves the system clock too, until reset().
    QNClock::reset();
    QNClock::advance(24 * 3600 * 1000LL);
    QVERIFY(QNClock::nowMs() >= before + 24 * 3600 * 1000LL);
    QNClock::reset();
    QVERIFY(QNClock::nowMs() < before + 24 * 3600 * 1000LL);
}

void tst_QNLibsMechanisms::utcOffsetOverride()
{
    // The machine's own offset is read, not assumed, so the test holds in whatever zone it runs.
    const int real = QDateTime::currentDateTime().offsetFromUtc();
    QCOMPARE(QNClock::utcOffsetSeconds(), real);
    QNClock::setUtcOffsetSecondsForTesting(8 * 3600);
    QCOMPARE(QNClock::utcOffsetSeconds(), 8 * 3600);
    QNClock::setUtcOffsetSecondsForTesting(std::nullopt);
    QCOMPARE(QNClock::utcOffsetSeconds(), real);
    // Set again so that reset() has an override to clear; without this line the last comparison
    // would pass whatever reset() did.
    QNClock::setUtcOffsetSecondsForTesting(-5 * 3600);
    QNClock::reset();
    QCOMPARE(QNClock::utcOffsetSeconds(), real);
}

// A record's stamp: local date and time to the millisecond, in the zone in force when it is
// written, also when the zone changes within a second.
void tst_QNLibsMechanisms::localTimeTexts()
{
    const QByteArray saved = qgetenv("TZ");
    // qgetenv() returns an empty array both for an unset and for an empty variable, so whether TZ
    // existed is kept separately for the restore.
    const bool hadZone = qEnvironmentVariableIsSet("TZ");
    const auto inZone = [](const char *zone) {
        qputenv("TZ", zone);
        // Makes the C library read TZ again; changing the variable alone need not reach its local
        // time functions.
        tzset();
    };
    const qint64 at = QDateTime(QDate(2026, 12, 29), QTime(1, 5, 7, 42), Qt::UTC).toMSecsSinceEpoch();
    QStringList texts;
    inZone("Asia/Shanghai");
    // 01:05:07.042 UTC is 09:05:07.042 at UTC+8. Adding 957 ms gives .999, the last millisecond of
    // that second, and 958 ms rolls over to 09:05:08.000.
    texts << QNClock::localTimeText(at) << QNClock::localTimeText(at + 957) << QNClock::localTimeText(at + 958);
    inZone("UTC");
    // The same instant as the last Shanghai text must now read 01:05:08, so a text kept per second
    // may not survive a zone change. At -1 the division into seconds has to round down, giving
    // 23:59:59 999 of the day before the epoch.
    texts << QNClock::localTimeText(at + 958) << QNClock::localTimeText(-1);
    inZone("America/New_York");
    // Summer time starts in New York between these two instants, 1 ms apart: 01:59:59.999 at UTC-5
    // is followed by 03:00:00.000 at UTC-4.
    texts << QNClock::localTimeText(QDateTime(QDate(2026, 3, 8), QTime(6, 59, 59, 999), Qt::UTC).toMSecsSinceEpoch())
          << QNClock::localTimeText(QDateTime(QDate(2026, 3, 8), QTime(7, 0, 0, 0), Qt::UTC).toMSecsSinceEpoch());
    // The zone is put back before the comparison, since a failing QCOMPARE returns at once and
    // would leave later tests in New York time.
    if (hadZone)
        qputenv("TZ", saved);
    else
        qunsetenv("TZ");
    tzset();
    QCOMPARE(texts, QStringList({"2026-12-29 09:05:07 042", "2026-12-29 09:05:07 999", "2026-12-29 09:05:08 000",
                                 "2026-12-29 01:05:08 000", "1969-12-31 23:59:59 999", "2026-03-08 01:59:59 999",
                                 "2026-03-08 03:00:00 000"}));
}

void tst_QNLibsMechanisms::dispatchAsyncIsDeferredAndRunsOnMain()
{
    QVERIFY(QNDispatch::isMainThread());
    // Starts as true so that the check fails if the worker's lambda does not set it.
    bool workerIsMain = true;
    std::thread([&] { workerIsMain = QNDispatch::isMainThread(); }).join();
    QVERIFY(!workerIsMain);

    QObject context;
    QStringList order;
    QNDispatch::async(&context, [&] { order << QStringLiteral("context"); });
    QNDispatch::async(nullptr, [&] { order << QStringLiteral("app"); });
    order << QStringLiteral("caller");
    QThread *ranOn = nullptr;
    std::thread([&] {
        QNDispatch::async(&context, [&] {
            ranOn = QThread::currentThread();
            order << QStringLiteral("from worker");
        });
    }).join();
    // No event loop has turned since the calls were posted, so even the worker's, already joined,
    // must still be waiting.
    QCOMPARE(order, QStringList({"caller"}));
    QTRY_COMPARE(order, QStringList({"caller", "context", "app", "from worker"}));
    QCOMPARE(ranOn, QCoreApplication::instance()->thread());
}

void tst_QNLibsMechanisms::dispatchDropsCallsOfDestroyedContexts()
{
    int calls = 0;
    {
        QObject context;
        // Both calls are still pending when the context dies at the closing brace; they must go
        // with it, although the app's event loop runs on.
        QNDispatch::async(&context, [&] { ++calls; });
        QNDispatch::after(0, &context, [&] { ++calls; });
    }
    auto *context = new QObject;
    // Asked for from another thread, for a context living on this one. The join ensures the
    // request is made before the context is deleted.
    std::thread([&] { QNDispatch::after(1, context, [&] { ++calls; }); }).join();
    delete context;

    bool sentinel = false;
    // Due after the dropped calls would have been, so once it has run they have had their chance
    // to run wrongly.
    QNDispatch::after(5, nullptr, [&] { sentinel = true; });
    QTRY_VERIFY(sentinel);
    QCoreApplication::processEvents();
    QCOMPARE(calls, 0);
}

void tst_QNLibsMechanisms::dispatchAfterRunsLater()
{
    QObject context;
    QStringList order;
    // The longer delay is asked for first, so "0" coming before "30" shows that the delay decides
    // and not the order of the calls.
    QNDispatch::after(30, &context, [&] { order << QStringLiteral("30"); });
    QNDispatch::after(0, &context, [&] { order << QStringLiteral("0"); });
    QThread *ranOn = nullptr;
    std::thread([&] {
        QNDispatch::after(10, &context, [&] {
            ranOn = QThread::currentThread();
            order << QStringLiteral("worker");
        });
    }).join();
    QVERIFY(order.isEmpty());
    QTRY_COMPARE(order.size(), 3);
    // Only the order of the two timers started together is certain.
    QVERIFY(order.contains(QStringLiteral("worker")));
    QVERIFY(order.indexOf(QStringLiteral("0")) < order.indexOf(QStringLiteral("30")));
    QCOMPARE(ranOn, QCoreApplication::instance()->thread());
}

// Tasks run one at a time in the order each caller queued them, whether they come from one
// thread or several at once, and a task may queue another; a wait returns once all before it ran.
void tst_QNLibsMechanisms::serialQueueKeepsEachCallersOrder_data()
{
    QTest::addColumn<int>("placement");
    QTest::newRow("own thread") << int(QNSerialQueue::Placement::OwnThread);
    QTest::newRow("shared thread") << int(QNSerialQueue::Placement::SharedThread);
}

void tst_QNLibsMechanisms::serialQueueKeepsEachCallersOrder()
{
    QFETCH(int, placement);
    // Static, so both data rows use the same pair. The row's value is the index into it, so the
    // array must keep the order of the enumerator values.
    static QNSerialQueue *queues[2] = {new QNSerialQueue(QStringLiteral("tst.own")),
                                       new QNSerialQueue(QStringLiteral("tst.shared"), QNSerialQueue::Placement::SharedThread)};
    QNSerialQueue &queue = *queues[placement];
    constexpr int kCallers = 4;
    constexpr int kTasks = 500;
    std::vector<std::vector<int>> seen(kCallers);
    std::atomic<int> running{0};
    std::atomic<bool> overlapped{false};
    std::vector<std::thread> callers;
    for (int c = 0; c < kCallers; ++c)
        callers.emplace_back([&, c] {
            for (int i = 0; i < kTasks; ++i)
                queue.async([&, c, i] {
                    // fetch_add() returns the value before the addition: anything but 0 means
                    // another task was still inside.
                    if (running.fetch_add(1) != 0)
                        overlapped = true;
                    // Needs no lock as long as tasks do not overlap: the outer vector has its full
                    // size from the start and each caller's tasks append to their own row.
                    seen[c].push_back(i);
                    running.fetch_sub(1);
                });
        });
    for (std::thread &caller : callers)
        caller.join();
    bool chained = false;
    queue.async([&] { queue.async([&] { chained = true; }); });
    // The first wait covers the outer task, which may queue the inner one behind that wait; the
    // second wait then covers the inner one.
    queue.waitForQueued();
    queue.waitForQueued();
    QVERIFY(!overlapped);
    QVERIFY(chained);
    for (int c = 0; c < kCallers; ++c) {
        // The count shows lost or repeated tasks, the sort check below it tasks out of order.
        QCOMPARE(int(seen[c].size()), kTasks);
        QVERIFY(std::is_sorted(seen[c].cbegin(), seen[c].cend()));
    }
}

// Queues placed on the shared thread use one thread, not the caller's, and their work runs at a
// lower priority than the app's own threads.
void tst_QNLibsMechanisms::sharedQueuesRunOnOneThreadBelowTheApp()
{
    static QNSerialQueue first(QStringLiteral("tst.first"), QNSerialQueue::Placement::SharedThread);
    static QNSerialQueue second(QStringLiteral("tst.second"), QNSerialQueue::Placement::SharedThread);
    QThread *firstThread = nullptr;
    QThread *secondThread = nullptr;
    int niceThere = 0;
    first.async([&] {
        firstThread = QThread::currentThread();
        // Read inside the task because on Linux the nice value belongs to the calling thread. A
        // higher value means a lower priority.
        niceThere = getpriority(PRIO_PROCESS, 0);
    });
    second.async([&] { secondThread = QThread::currentThread(); });
    first.waitForQueued();
    second.waitForQueued();
    QVERIFY(firstThread);
    QCOMPARE(firstThread, secondThread);
    QVERIFY(firstThread != QThread::currentThread());
    QVERIFY2(niceThere > getpriority(PRIO_PROCESS, 0), qPrintable(QString::number(niceThere)));
}

// As the app quits the shared thread runs what is queued there, a task one queue's task queued
// on another included, and ends; a task given afterwards runs on the caller, nothing is lost.
void tst_QNLibsMechanisms::sharedThreadFinishesItsWorkAtQuit()
{
    static QNSerialQueue first(QStringLiteral("tst.quit.first"), QNSerialQueue::Placement::SharedThread);
    static QNSerialQueue second(QStringLiteral("tst.quit.second"), QNSerialQueue::Placement::SharedThread);
    QThread *thread = nullptr;
    first.async([&] { thread = QThread::currentThread(); });
    first.waitForQueued();
    QVERIFY(thread && thread != QThread::currentThread());
    std::vector<int> ran;
    QMutex lock;
    const auto note = [&](int n) {
        const QMutexLocker locker(&lock);
        ran.push_back(n);
    };
    // Odd numbers go to `second`, so task 99 runs there and queues number 100 on `first`: 101
    // entries in all.
    for (int i = 0; i < 100; ++i)
        (i % 2 ? second : first).async([&, i] {
            note(i);
            if (i == 99)
                first.async([&] { note(100); });
        });
    QNSerialQueue::finishSharedThread(QNTestRunner::kPatienceMs);
    QCOMPARE(ran.size(), size_t(101));
    QVERIFY(thread->isFinished());
    QThread *after = nullptr;
    second.async([&] { after = QThread::currentThread(); });
    // Compared without a wait: the task has to have run inside async() itself.
    QCOMPARE(after, QThread::currentThread());
    // Must return even though the shared thread has ended; a wait that relied on that thread would
    // hang here.
    second.waitForQueued();
}

QN_TEST_GUILESS_MAIN(tst_QNLibsMechanisms)
#include "tst_QNLibsMechanisms.moc"
