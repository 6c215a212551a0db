// The memory warning: the desktop source warns once each time memory falls low (below a
// twentieth available) and again only after it rose above a tenth; unreadable figures never
// warn; the hub keeps its listeners when a test installs its own source.

#include "QNTestMain.h"
#include "MemoryWarning.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

// Nothing here waits for real memory to run low: the meminfo tests write their own figures into
// m_dir and call check() themselves, and the hub test fires a manual source.
class tst_MemoryWarning : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    // Gives the same path on each call and truncates what was there, so a test can change the
    // figures under a source that already holds the path. Returns an empty path if the file can't
    // be opened.
    QString writeFigures(const QByteArray &text)
    {
        const QString path = m_dir.filePath(QStringLiteral("meminfo"));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return {};
        file.write(text);
        return path;
    }

    static QByteArray figures(qint64 totalKb, qint64 availableKb)
    {
        // MemFree is fixed at 1000 kB, far from the available figure, so reading the wrong line
        // would show: figures(8000000, 2000000) must give 0.25, not 1000 / 8000000.
        return QStringLiteral("MemTotal:       %1 kB\nMemFree:          1000 kB\nMemAvailable:   %2 kB\nBuffers:  10 kB\n")
            .arg(totalKb)
            .arg(availableKb)
            .toLatin1();
    }

private Q_SLOTS:
    void availableShares_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<double>("share");
        QTest::newRow("a quarter") << figures(8000000, 2000000) << 0.25;
        // Zero available is a readable share and differs from the -1.0 rows below, which stand for
        // no share at all.
        QTest::newRow("nothing left") << figures(8000000, 0) << 0.0;
        QTest::newRow("no available line") << QByteArray("MemTotal: 8000000 kB\nMemFree: 10 kB\n") << -1.0;
        QTest::newRow("no total") << QByteArray("MemAvailable: 10 kB\n") << -1.0;
        QTest::newRow("zero total") << figures(0, 0) << -1.0;
        QTest::newRow("garbage") << QByteArray("MemTotal: lots\nMemAvailable: some\n") << -1.0;
        QTest::newRow("empty") << QByteArray() << -1.0;
    }
    void availableShares()
    {
        QFETCH(QByteArray, text);
        QFETCH(double, share);
        const std::optional<double> read = platform::MeminfoMemoryWarningSource::availableShare(text);
        // A negative share in the row means an empty optional, so 0.0 still demands a value.
        QCOMPARE(read.has_value(), share >= 0);
        if (read)
            QCOMPARE(*read, share);
    }

    // Available shares in turn, and how many warnings they gave by then.
    void warnsOncePerLowSpell_data()
    {
        QTest::addColumn<QList<int>>("availablePercents");
        QTest::addColumn<QList<int>>("warningsAfter");
        QTest::newRow("plenty") << QList<int>{50, 40, 30} << QList<int>{0, 0, 0};
        QTest::newRow("falls low once") << QList<int>{50, 4, 3, 2} << QList<int>{0, 1, 1, 1};
        // 6 and 8 lie between the two limits: no warning, but no recovery either, so the second 4
        // and the 3 stay silent.
        QTest::newRow("hovers at the edge") << QList<int>{4, 6, 4, 8, 3} << QList<int>{1, 1, 1, 1, 1};
        // 11 is above a tenth and arms the source again, so the next 4 gives the second warning.
        QTest::newRow("recovers, falls again") << QList<int>{4, 11, 4} << QList<int>{1, 1, 2};
    }
    void warnsOncePerLowSpell()
    {
        QFETCH(QList<int>, availablePercents);
        QFETCH(QList<int>, warningsAfter);
        QVERIFY(m_dir.isValid());
        // Half is available at first, so the count starts at 0 even if start() reads the file.
        const QString path = writeFigures(figures(1000000, 500000));
        platform::MeminfoMemoryWarningSource source(path, 60 * 60 * 1000);
        int warnings = 0;
        source.start([&warnings] { ++warnings; });
        for (int i = 0; i < availablePercents.size(); ++i) {
            // One percent of 1000000 kB is 10000 kB: a 4 in the row writes 40000 kB, a share of
            // 0.04.
            writeFigures(figures(1000000, availablePercents.at(i) * 10000));
            source.check();
            QCOMPARE(warnings, warningsAfter.at(i));
        }
    }

    void unreadableFiguresNeverWarn()
    {
        platform::MeminfoMemoryWarningSource source(m_dir.filePath(QStringLiteral("no-such-file")), 10);
        int warnings = 0;
        source.start([&warnings] { ++warnings; });
        source.check();
        QCOMPARE(warnings, 0);
    }

    void hubKeepsItsListeners()
    {
        // The spy is connected to the hub once, before either source is set; it must hear both.
        QSignalSpy spy(&platform::MemoryWarning::instance(), &platform::MemoryWarning::didReceiveMemoryWarning);
        auto first = std::make_unique<platform::ManualMemoryWarningSource>();
        // Taken before the move, which leaves the unique_ptr empty.
        platform::ManualMemoryWarningSource *firstSource = first.get();
        platform::MemoryWarning::setSource(std::move(first));
        firstSource->fire();
        QCOMPARE(spy.count(), 1);
        auto second = std::make_unique<platform::ManualMemoryWarningSource>();
        platform::ManualMemoryWarningSource *secondSource = second.get();
        platform::MemoryWarning::setSource(std::move(second));
        secondSource->fire();
        secondSource->fire();
        // One from the first source and two from the second.
        QCOMPARE(spy.count(), 3);
        platform::MemoryWarning::setSource(nullptr);
    }
};

QN_TEST_MAIN(tst_MemoryWarning)
#include "tst_MemoryWarning.moc"
