// The overlay's figures and frames: CPU use from this process's ticks against the machine's
// (unchanged ticks read 0, unreadable ones -1), resident memory in megabytes, and the tab's,
// the bar's and a drag's geometry.

#include "QNTestMain.h"
#include "PZFPSLabel.h"
#include "PZMarginTool.h"
#include "UIViewController_ClassName.h"
#include "QNCommonTool.h"
#include "ProcessStats.h"

#include <QApplication>
#include <QTest>

namespace {
// /proc as the readings see it: this process's one thread spent `process` ticks (user and
// system halves), the machine `total` over `cores` cores.
platform::ProcessStats::Reader marginProc(qint64 process, qint64 total, int cores, std::optional<qint64> rssKb = 10240)
{
    return [=](const QString &path) -> std::optional<QByteArray> {
        if (path == QLatin1String("/proc/stat")) {
            QByteArray text = "cpu  " + QByteArray::number(total) + " 0 0 0\n";
            for (int i = 0; i < cores; ++i)
                text += "cpu" + QByteArray::number(i) + " 1 0 0 0\n";
            return text + "btime 1767000000\n";
        }
        if (path == QLatin1String("/proc/self/task"))
            return QByteArray("7\n");
        if (path == QLatin1String("/proc/self/task/7/stat"))
            return "7 (QN (x)) S 0 0 0 0 0 0 0 0 0 0 " + QByteArray::number(process - process / 2) + " "
                   + QByteArray::number(process / 2) + " 0 0\n";
        if (path == QLatin1String("/proc/self/status") && rssKb)
            return "Name:\tQN\nVmRSS:\t  " + QByteArray::number(*rssKb) + " kB\n";
        return std::nullopt;
    };
}
} // namespace

class tst_PZMarginTool : public QObject
{
    Q_OBJECT

private slots:
    void init() { PZMarginTool::resetForTesting(); }
    void cleanup() { platform::ProcessStats::setReaderForTesting({}); }

    // Two readings in a row: (process, total) ticks before and after.
    void cpuUsage_data()
    {
        QTest::addColumn<QList<qint64>>("first");
        QTest::addColumn<QList<qint64>>("second");
        QTest::addColumn<int>("cores");
        QTest::addColumn<float>("firstUsage");
        QTest::addColumn<float>("secondUsage");
        QTest::newRow("since start, then the last interval") << QList<qint64>{100, 1000} << QList<qint64>{150, 1100} << 1
                                                             << 10.0f << 50.0f;
        QTest::newRow("two cores each half busy read 100") << QList<qint64>{0, 0} << QList<qint64>{100, 200} << 2 << 0.0f << 100.0f;
        QTest::newRow("unchanged ticks read 0") << QList<qint64>{300, 1000} << QList<qint64>{300, 1000} << 4 << 120.0f << 0.0f;
        QTest::newRow("an idle process on a busy machine") << QList<qint64>{5, 100} << QList<qint64>{5, 500} << 1 << 5.0f << 0.0f;
    }
    void cpuUsage()
    {
        QFETCH(QList<qint64>, first);
        QFETCH(QList<qint64>, second);
        QFETCH(int, cores);
        QFETCH(float, firstUsage);
        platform::ProcessStats::setReaderForTesting(marginProc(first.at(0), first.at(1), cores));
        QCOMPARE(PZMarginTool::cpuUsage(), firstUsage);
        platform::ProcessStats::setReaderForTesting(marginProc(second.at(0), second.at(1), cores));
        QTEST(PZMarginTool::cpuUsage(), "secondUsage");
        QCOMPARE(PZMarginTool::cpuCount(), unsigned(cores));
    }

    void unreadableFigures()
    {
        platform::ProcessStats::setReaderForTesting([](const QString &) { return std::optional<QByteArray>(); });
        QCOMPARE(PZMarginTool::cpuUsage(), -1.0f);
        QCOMPARE(PZMarginTool::memoryUsed(), 9.223372036854776e18);
        // Readable again: memory in megabytes.
        platform::ProcessStats::setReaderForTesting(marginProc(1, 10, 1, 25600));
        QCOMPARE(PZMarginTool::memoryUsed(), 25.0);
        QVERIFY(!PZMarginTool::systemVersion().isEmpty());
    }

    void frames_data()
    {
        QTest::addColumn<double>("screenWidth");
        QTest::addColumn<bool>("notch");
        QTest::addColumn<QRectF>("compact");
        QTest::addColumn<QRectF>("expanded");
        QTest::newRow("375 wide, no notch") << 375.0 << false << QRectF(325, 20, 40, 20) << QRectF(37.5, 20, 300, 25);
        QTest::newRow("375 wide, notch") << 375.0 << true << QRectF(325, 44, 40, 20) << QRectF(37.5, 44, 300, 25);
        QTest::newRow("414 wide") << 414.0 << false << QRectF(364, 20, 40, 20) << QRectF(57, 20, 300, 25);
    }
    void frames()
    {
        QFETCH(double, screenWidth);
        QFETCH(bool, notch);
        QFETCH(QRectF, compact);
        QFETCH(QRectF, expanded);
        const double y = PZMarginTool::topY(notch);
        const PZMarginTool::Frame c = PZMarginTool::compactFrame(screenWidth, y);
        const PZMarginTool::Frame e = PZMarginTool::expandedFrame(screenWidth, y);
        QCOMPARE(QRectF(c.x, c.y, c.width, c.height), compact);
        QCOMPARE(QRectF(e.x, e.y, e.width, e.height), expanded);
    }

    void drags_data()
    {
        QTest::addColumn<double>("finger");
        QTest::addColumn<double>("windowHeight");
        QTest::addColumn<double>("y");
        QTest::newRow("above the top: kept at topY") << 5.0 << 20.0 << 20.0;
        QTest::newRow("in between: under the finger") << 400.0 << 20.0 << 400.0;
        QTest::newRow("at the bottom: the whole tab on screen") << 900.0 << 20.0 << 792.0;
        QTest::newRow("the bar at the bottom") << 811.0 << 25.0 << 787.0;
    }
    void drags()
    {
        QFETCH(double, finger);
        QFETCH(double, windowHeight);
        QTEST(PZMarginTool::draggedY(finger, 20, 812, windowHeight), "y");
    }

    // Frames at these times (seconds): the label's text after them.
    void framesPerSecond_data()
    {
        QTest::addColumn<QList<double>>("frames");
        QTest::addColumn<QString>("text");
        QTest::newRow("the first frame only starts") << QList<double>{1.0} << "";
        QTest::newRow("under a quarter second: nothing yet") << QList<double>{1.0, 1.1, 1.2} << "";
        QTest::newRow("60 a second") << [] {
            QList<double> t;
            for (int i = 0; i <= 15; ++i)
                t.append(10.0 + i / 60.0);
            return t;
        }() << "fps: 60";
        QTest::newRow("a stall: 2 frames in 0.5 s") << QList<double>{1.0, 1.2, 1.5} << "fps: 4";
    }
    void framesPerSecond()
    {
        QFETCH(QList<double>, frames);
        PZFPSLabel label;
        for (double t : frames)
            label.tick(t);
        QTEST(label.text(), "text");
    }

    void theLabelIsPlacedOnce()
    {
        QWidget window;
        window.resize(375, 812);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QApplication::setActiveWindow(&window);
        if (QNCommonTool::keyWindow() != &window)
            QSKIP("no key window to place the label on");
        QWidget *first = UIViewController_ClassName::displayFPS();
        QWidget *second = UIViewController_ClassName::displayFPS();
        QVERIFY(first && first == second);
        QCOMPARE(first->geometry(), QRect(5, 35, 375, 20));
        QVERIFY(first->testAttribute(Qt::WA_TransparentForMouseEvents));
        // The window's frames reach it.
        auto *fps = qobject_cast<PZFPSLabel *>(first);
        QVERIFY(fps);
        window.update();
        QTRY_VERIFY_WITH_TIMEOUT((window.update(), fps->text().startsWith(QLatin1String("fps: "))), 10000);
    }
};

QN_TEST_MAIN(tst_PZMarginTool)
#include "tst_PZMarginTool.moc"
