// The relocation tables the loader read once: only whole pages of a table that lies inside one
// segment never written are given back (a written page would lose its contents), and the
// process runs on after the executable's and its libraries' tables were dropped.

#include "QNTestMain.h"
#include "LoadTables.h"

#include <QMetaObject>
#include <QTest>
#include <QTimer>

using platform::LoadTables;

namespace {
constexpr std::uintptr_t kPage = 0x1000;
} // namespace

class tst_LoadTables : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void droppablePages_data()
    {
        QTest::addColumn<quint64>("start");
        QTest::addColumn<quint64>("size");
        QTest::addColumn<bool>("secondWritable");
        QTest::addColumn<quint64>("firstPage");
        QTest::addColumn<quint64>("bytes");
        // Segments: read-only 0x1000–0x9000, then 0x9000–0xd000 (written or not, by row).
        QTest::newRow("inside, the partial pages at both ends kept") << quint64(0x1100) << quint64(0x3000) << true
                                                                    << quint64(0x2000) << quint64(0x2000);
        QTest::newRow("inside, on page bounds") << quint64(0x2000) << quint64(0x2000) << true << quint64(0x2000)
                                                << quint64(0x2000);
        QTest::newRow("less than a whole page") << quint64(0x2100) << quint64(0x0e00) << true << quint64(0) << quint64(0);
        QTest::newRow("in a written segment") << quint64(0x9000) << quint64(0x2000) << true << quint64(0) << quint64(0);
        QTest::newRow("in the second, never written") << quint64(0x9000) << quint64(0x2000) << false << quint64(0x9000)
                                                      << quint64(0x2000);
        QTest::newRow("running on into the next segment") << quint64(0x8000) << quint64(0x2000) << false << quint64(0)
                                                          << quint64(0);
        QTest::newRow("in no segment") << quint64(0x20000) << quint64(0x2000) << false << quint64(0) << quint64(0);
        QTest::newRow("no table") << quint64(0x2000) << quint64(0) << false << quint64(0) << quint64(0);
        QTest::newRow("wrapping past the end of memory") << quint64(~std::uintptr_t(0) - 0xfff) << quint64(0x2000)
                                                         << false << quint64(0) << quint64(0);
    }
    void droppablePages()
    {
        QFETCH(quint64, start);
        QFETCH(quint64, size);
        QFETCH(bool, secondWritable);
        const std::vector<LoadTables::Segment> segments{{0x1000, 0x8000, false}, {0x9000, 0x4000, secondWritable}};
        const LoadTables::Range range = LoadTables::droppablePages(start, size, segments, kPage);
        QTEST(quint64(range.start), "firstPage");
        QTEST(quint64(range.size), "bytes");
    }

    // This program's own tables (a position-independent executable with vtables and
    // meta-objects) go, and what the loader fixed up with them still works.
    void theProcessRunsOnWithoutItsTables()
    {
        QVERIFY(LoadTables::dropRelocationTables() > 0);
        QTimer timer;
        QCOMPARE(QString::fromLatin1(timer.metaObject()->className()), QStringLiteral("QTimer"));
        QVERIFY(qobject_cast<QObject *>(&timer) == &timer);
        bool ran = false;
        QMetaObject::invokeMethod(&timer, [&ran] { ran = true; }, Qt::DirectConnection);
        QVERIFY(ran);
        // Read again, the pages come back from the file: dropping twice is as safe as once.
        QVERIFY(LoadTables::dropRelocationTables() > 0);
    }
};

QN_TEST_GUILESS_MAIN(tst_LoadTables)
#include "tst_LoadTables.moc"
