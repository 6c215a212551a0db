/*
 * Registers callbacks on the default notification center, posts to them and compares the recorded
 * calls with the expected order. Each callback is tied to a context object and a name, and runs
 * before the post returns, so results are read right after it. The center is shared by all tests
 * and outlives them, so each test has to leave it without observers, by removing them or by
 * letting their contexts die. The later tests change the list of observers while a post is still
 * walking it.
 */
#include "QNTestMain.h"
#include <QTest>

#include "QNNotificationCenter.h"

namespace {

// cleanup() counts observers under these two names only; a test that registers under another name
// would leave leftovers unnoticed.
const QString kA = QStringLiteral("TstNotificationA");
const QString kB = QStringLiteral("TstNotificationB");

} // namespace

class tst_QNNotificationCenter : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup();
    void postsInRegistrationOrderWithPayload();
    void removeObserverByNameOrAll();
    void destroyedContextIsRemoved();
    void changesDuringPost_data();
    void changesDuringPost();
    void nestedPost();

private:
    QNNotificationCenter &center() { return QNNotificationCenter::defaultCenter(); }
};

// QtTest runs this after each test function and after each data row. The test has returned by
// then, so its local contexts are already destroyed and their observers must be gone.
void tst_QNNotificationCenter::cleanup()
{
    // Observers in these tests die with their contexts; nothing may be left behind.
    QCOMPARE(center().observerCount(kA), 0);
    QCOMPARE(center().observerCount(kB), 0);
}

void tst_QNNotificationCenter::postsInRegistrationOrderWithPayload()
{
    QObject first;
    QObject second;
    QStringList calls;
    QNNotification received;
    // The context declared second registers first, and its two observers enclose the one of the
    // other context. The expected order therefore shows that calls follow registration, not the
    // age or grouping of contexts.
    center().addObserver(&second, kA, [&](const QNNotification &n) {
        calls << QStringLiteral("second-1");
        received = n;
    });
    center().addObserver(&first, kA, [&](const QNNotification &) { calls << QStringLiteral("first"); });
    center().addObserver(&second, kA, [&](const QNNotification &) { calls << QStringLiteral("second-2"); });
    center().addObserver(&first, kB, [&](const QNNotification &) { calls << QStringLiteral("B"); });
    // One context may observe the same name twice; both registrations count and both are called,
    // which makes 3 here and not 2.
    QCOMPARE(center().observerCount(kA), 3);

    center().postNotificationName(kA, QStringLiteral("sender"), {{QStringLiteral("orderNo"), 42}});
    QCOMPARE(calls, QStringList({"second-1", "first", "second-2"}));
    QCOMPARE(received.name, kA);
    QCOMPARE(received.object, QVariant(QStringLiteral("sender")));
    QCOMPARE(received.userInfo.value(QStringLiteral("orderNo")).toInt(), 42);

    calls.clear();
    center().postNotificationName(QStringLiteral("nobody listens"));
    QVERIFY(calls.isEmpty());
}

void tst_QNNotificationCenter::removeObserverByNameOrAll()
{
    QObject context;
    int a = 0;
    int b = 0;
    center().addObserver(&context, kA, [&](const QNNotification &) { ++a; });
    center().addObserver(&context, kB, [&](const QNNotification &) { ++b; });

    // Removal with a name leaves the context's other names alone: the post of kA reaches nobody,
    // the post of kB still raises b to 1.
    center().removeObserver(&context, kA);
    center().postNotificationName(kA);
    center().postNotificationName(kB);
    QCOMPARE(a, 0);
    QCOMPARE(b, 1);

    center().removeObserver(&context);
    center().postNotificationName(kB);
    QCOMPARE(b, 1);

    // Registering again after a full removal still follows the context's life.
    center().addObserver(&context, kA, [&](const QNNotification &) { ++a; });
    center().removeObserver(&context);
    center().addObserver(&context, kA, [&](const QNNotification &) { ++a; });
    center().postNotificationName(kA);
    // Had the removal left the previous registration in place, both would have run and a would be
    // 2.
    QCOMPARE(a, 1);
    center().removeObserver(&context);
}

void tst_QNNotificationCenter::destroyedContextIsRemoved()
{
    int calls = 0;
    QObject keeper;
    center().addObserver(&keeper, kA, [&](const QNNotification &) { ++calls; });
    {
        QObject shortLived;
        // The short-lived observers add 100 instead of 1, so a total other than 1 tells which side
        // was called wrongly: 101 would mean one of them outlived its context.
        center().addObserver(&shortLived, kA, [&](const QNNotification &) { calls += 100; });
        center().addObserver(&shortLived, kB, [&](const QNNotification &) { calls += 100; });
        QCOMPARE(center().observerCount(kA), 2);
    }
    // The counts drop as soon as the scope ends, with no event loop run in between.
    QCOMPARE(center().observerCount(kA), 1);
    QCOMPARE(center().observerCount(kB), 0);
    center().postNotificationName(kA);
    center().postNotificationName(kB);
    QCOMPARE(calls, 1);
    center().removeObserver(&keeper);
}

void tst_QNNotificationCenter::changesDuringPost_data()
{
    // firstPost is the post during which the change happens, secondPost the next one. A removal
    // takes effect at once for observers not yet reached; an added observer has to wait for the
    // next post.
    QTest::addColumn<QString>("change");
    QTest::addColumn<QStringList>("firstPost");
    QTest::addColumn<QStringList>("secondPost");

    // Observers 1, 2, 3 in that order; observer 1 makes the change.
    QTest::newRow("removes itself") << "remove-self" << QStringList{"1", "2", "3"}
                                    << QStringList{"2", "3"};
    QTest::newRow("removes a later one") << "remove-3" << QStringList{"1", "2"}
                                         << QStringList{"1", "2"};
    QTest::newRow("destroys a later one's context") << "destroy-2" << QStringList{"1", "3"}
                                                    << QStringList{"1", "3"};
    // Observer 1 adds another "4" during the second post too, but that one would first be called
    // in a third post, so "4" is expected just once.
    QTest::newRow("adds an observer") << "add" << QStringList{"1", "2", "3"}
                                      << QStringList{"1", "2", "3", "4"};
}

void tst_QNNotificationCenter::changesDuringPost()
{
    QFETCH(QString, change);
    QFETCH(QStringList, firstPost);
    QFETCH(QStringList, secondPost);

    QStringList calls;
    // Held by pointer so that a callback can destroy a context in the middle of a post, which a
    // local QObject wouldn't allow.
    auto one = std::make_unique<QObject>();
    auto two = std::make_unique<QObject>();
    auto three = std::make_unique<QObject>();
    // With remove-self the center drops this registration while its callback is still running, and
    // must still go on to observers 2 and 3.
    center().addObserver(one.get(), kA, [&](const QNNotification &) {
        calls << QStringLiteral("1");
        if (change == QLatin1String("remove-self"))
            center().removeObserver(one.get());
        else if (change == QLatin1String("remove-3"))
            center().removeObserver(three.get(), kA);
        else if (change == QLatin1String("destroy-2"))
            two.reset();
        else if (change == QLatin1String("add"))
            center().addObserver(three.get(), kA, [&](const QNNotification &) { calls << QStringLiteral("4"); });
    });
    center().addObserver(two.get(), kA, [&](const QNNotification &) { calls << QStringLiteral("2"); });
    center().addObserver(three.get(), kA, [&](const QNNotification &) { calls << QStringLiteral("3"); });

    center().postNotificationName(kA);
    QCOMPARE(calls, firstPost);
    calls.clear();
    center().postNotificationName(kA);
    QCOMPARE(calls, secondPost);
}

void tst_QNNotificationCenter::nestedPost()
{
    QObject context;
    QStringList calls;
    // Its entry is logged before the inner post starts, so "A1:outer" comes ahead of "B:from A" in
    // the list.
    center().addObserver(&context, kA, [&](const QNNotification &n) {
        calls << QStringLiteral("A1:") + n.object.toString();
        center().postNotificationName(kB, QStringLiteral("from A"));
    });
    center().addObserver(&context, kB, [&](const QNNotification &n) {
        calls << QStringLiteral("B:") + n.object.toString();
        // A handler of the inner post removes an observer of the outer one.
        center().removeObserver(&context, kA);
    });
    // Registered but never called: by the time the outer post gets here, the inner one has removed
    // both kA observers, including the one still running.
    center().addObserver(&context, kA, [&](const QNNotification &) { calls << QStringLiteral("A2"); });

    center().postNotificationName(kA, QStringLiteral("outer"));
    QCOMPARE(calls, QStringList({"A1:outer", "B:from A"}));
    QCOMPARE(center().observerCount(kA), 0);
    // The kB observer is still registered, since the handler removed only kA.
    center().removeObserver(&context);
}

QN_TEST_GUILESS_MAIN(tst_QNNotificationCenter)
#include "tst_QNNotificationCenter.moc"
