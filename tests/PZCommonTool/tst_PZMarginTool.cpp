// The overlay's figures and frames: CPU use from this process's ticks against the machine's
// (unchanged ticks read 0, unreadable ones -1), resident memory in megabytes, the tab's, the
// bar's and a drag's geometry, and the overlay itself over a window: tapped open and shut,
// dragged, long-pressed, and its readings from the frame clock.

#include "QNTestMain.h"
#include "FrameClock.h"
#include "PZAnimationClock.h"
#include "PZFPSLabel.h"
#include "PZMarginViewWindow.h"
#include "QNNotificationCenter.h"
#include "QNTestInput.h"
#include "QNUserInput.h"
#include "PZMarginTool.h"
#include "UIViewController_ClassName.h"
#include "QNCommonTool.h"
#include "ProcessStats.h"
#include "QNBaseViewController.h"
#include "QNBarButtonItem.h"
#include "QNNavigationBar.h"
#include "QNMainWindow.h"
#include "QNNavigationViewController.h"
#include "QNWidgetLookCheck.h"
#include "QNTestLines.h"
#include "UIBarButtonItem_Extension.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <memory>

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
    void init()
    {
        PZMarginTool::resetForTesting();
        platform::FrameClock::setDoubleForTesting(true);
        PZAnimationClock::setInstant(true);
    }
    void cleanup()
    {
        m_overlay.reset();
        m_window.reset();
        platform::ProcessStats::setReaderForTesting({});
        platform::FrameClock::setDoubleForTesting(false);
    }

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
        // The desktop clock: the window's own update requests.
        platform::FrameClock::setDoubleForTesting(false);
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
    // The overlay over a window of `width` × 812: a tab at the top right, a tap makes it the
    // bar centred at the same height, another tap the tab again. The window has no status bar:
    // the tab starts at its top edge.
    void overlayTapsOpenAndShut_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<QRectF>("compactFrame");
        QTest::addColumn<QRectF>("expandedFrame");
        QTest::newRow("375 wide") << 375 << QRectF(325, 0, 40, 20) << QRectF(37.5, 0, 300, 25);
        QTest::newRow("414 wide") << 414 << QRectF(364, 0, 40, 20) << QRectF(57, 0, 300, 25);
    }
    void overlayTapsOpenAndShut()
    {
        QFETCH(int, width);
        QFETCH(QRectF, compactFrame);
        QFETCH(QRectF, expandedFrame);
        // Widgets sit on whole pixels.
        const QRect compact = compactFrame.toRect();
        const QRect expanded = expandedFrame.toRect();
        platform::ProcessStats::setReaderForTesting(marginProc(1, 10, 1, 25600));
        PZMarginViewWindow *overlay = showOverlay(width);
        QVERIFY(overlay);
        QCOMPARE(overlay->geometry(), compact);
        QVERIFY(!overlay->isShowBig());
        QVERIFY(overlay->marginLabel()->isHidden());
        // Something else in the top strip, where the test-tool button sits, above the tab.
        auto *neighbour = new QWidget(m_window.get());
        neighbour->setGeometry(width - 125, 0, 65, 20);
        neighbour->show();
        neighbour->raise();

        QN_TAP(overlay);
        QCOMPARE(overlay->geometry(), expanded);
        // The bar just tapped open is in front of it.
        const QPoint overNeighbour = overlay->mapFrom(m_window.get(), neighbour->geometry().center());
        QCOMPARE(QNUserInput::whyUnreachable(overlay, overNeighbour), QString());
        QVERIFY(overlay->isShowBig());
        QCOMPARE(overlay->marginLabel()->geometry(), QRect(0, 0, 300, 25));
        // At once: the stored frame rate with six decimals (none measured yet).
        QVERIFY2(overlay->marginLabel()->text().startsWith(QStringLiteral("memory: 25.00M cpu:")), qPrintable(overlay->marginLabel()->text()));
        QVERIFY(overlay->marginLabel()->text().contains(QStringLiteral("%  FPS:0.000000 system:")));

        QN_TAP(overlay);
        QCOMPARE(overlay->geometry(), compact);
        QCOMPARE(overlay->marginLabel()->text(), QStringLiteral("25.00"));
    }

    // Frames at these times (seconds): the frame rate the bar shows once a second has passed.
    void overlayReadings_data()
    {
        QTest::addColumn<QList<double>>("frames");
        QTest::addColumn<QString>("fps");
        auto evenly = [](int perSecond, double seconds) {
            QList<double> t;
            for (int i = 0; i <= int(perSecond * seconds); ++i)
                t.append(100.0 + double(i) / perSecond);
            return t;
        };
        QTest::newRow("60 a second") << evenly(60, 1.0) << "60";
        QTest::newRow("30 a second") << evenly(30, 1.0) << "30";
        QTest::newRow("a pause: 2 frames over 2 s") << QList<double>{100.0, 100.5, 102.0} << "1";
        QTest::newRow("under a second: no reading yet") << QList<double>{100.0, 100.5, 100.9} << "";
    }
    void overlayReadings()
    {
        QFETCH(QList<double>, frames);
        QFETCH(QString, fps);
        platform::ProcessStats::setReaderForTesting(marginProc(1, 10, 1, 51200));
        PZMarginViewWindow *overlay = showOverlay(375);
        QVERIFY(overlay);
        QN_TAP(overlay);
        for (double t : frames)
            platform::FrameClock::postFrameForTesting(t);
        if (fps.isEmpty()) {
            QVERIFY(overlay->marginLabel()->isHidden());
            return;
        }
        QVERIFY(overlay->marginLabel()->isVisible());
        const QString text = overlay->marginLabel()->text();
        QVERIFY2(text.startsWith(QStringLiteral("memory: 50.00M cpu:")), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("%  FPS:") + fps + QStringLiteral(" system:")), qPrintable(text));
        QVERIFY(text.endsWith(QStringLiteral("\n ") + overlay->className()));
        QCOMPARE(overlay->fps(), fps.toFloat());
        // Shut, the next reading shows the memory figure alone.
        QN_TAP(overlay);
        platform::FrameClock::postFrameForTesting(frames.last() + 1.0);
        QCOMPARE(overlay->marginLabel()->text(), QStringLiteral("50.00"));
    }

    // The tab and the bar are cut to corners of 5, smooth at ratio 2, the label's green fill
    // with them; the look check reads the figure on its green, not the page under its corners.
    void overlayCornersAreCut_data()
    {
        QTest::addColumn<bool>("open");
        QTest::newRow("the tab") << false;
        QTest::newRow("the open bar") << true;
    }
    void overlayCornersAreCut()
    {
        QFETCH(bool, open);
        platform::ProcessStats::setReaderForTesting(marginProc(1, 10, 1, 25600));
        PZMarginViewWindow *overlay = showOverlay(375);
        QVERIFY(overlay);
        QPalette palette = m_window->palette();
        palette.setColor(QPalette::Window, Qt::white);
        m_window->setPalette(palette);
        m_window->setAutoFillBackground(true);
        if (open)
            QN_TAP(overlay);
        platform::FrameClock::postFrameForTesting(100.0);
        platform::FrameClock::postFrameForTesting(101.0);
        QVERIFY(overlay->marginLabel()->isVisible());
        QCOMPARE(overlay->size(), open ? QSize(300, 25) : QSize(40, 20));
        const QImage image = QNTestLines::drawn(overlay, 2);
        for (Qt::Corner corner : {Qt::TopLeftCorner, Qt::TopRightCorner, Qt::BottomLeftCorner, Qt::BottomRightCorner}) {
            // Read in a square of 6, clear of the figure's glyphs.
            QN_COMPARE_SMOOTH_CORNER(image, overlay->rect(), corner, 5, QColor(0x12, 0x34, 0x56), QColor(Qt::green), 6);
        }
        QCOMPARE(QNTestLines::at(image, {2, 10}), QColor(Qt::green));
        const QStringList faults = QNWidgetLookCheck::fitAndDrawingFaults(m_window.get());
        QVERIFY2(faults.filter(QStringLiteral("PZMarginLabel")).isEmpty() && faults.filter(QStringLiteral("50.00")).isEmpty(),
                 qPrintable(faults.join(QLatin1Char('\n'))));
    }

    // A drag moves the tab only up and down, its top edge under the finger, kept on screen
    // (-1: under the finger).
    void overlayDrags_data()
    {
        QTest::addColumn<int>("dy");
        QTest::addColumn<int>("y");
        QTest::newRow("down the screen: under the finger") << 300 << -1;
        QTest::newRow("past the top: at the top edge") << -2000 << 0;
        QTest::newRow("past the bottom: the whole tab on screen") << 2000 << 812 - 20;
    }
    void overlayDrags()
    {
        QFETCH(int, dy);
        QFETCH(int, y);
        PZMarginViewWindow *overlay = showOverlay(375);
        QVERIFY(overlay);
        // Somewhere in the middle first, so a drag up has room.
        if (dy < 0)
            QN_SWIPE(overlay, QPoint(0, 400));
        const int x = overlay->x();
        const int finger = overlay->mapTo(m_window.get(), overlay->rect().center()).y() + dy;
        QN_SWIPE(overlay, QPoint(-100, dy));
        QCOMPARE(overlay->x(), x);
        QCOMPARE(overlay->y(), y < 0 ? finger : y);
        QVERIFY(!overlay->isMove());
        QVERIFY(!overlay->isShowBig());
    }

    // A long press copies the class name of the page last on screen once, with one toast; a
    // name that is not a text clears it.
    void overlayLongPressCopiesThePageName()
    {
        // The toast's fade as a user sees it: about two seconds.
        PZAnimationClock::setInstant(false);
        PZMarginViewWindow *overlay = showOverlay(375);
        QVERIFY(overlay);
        QNNotificationCenter::defaultCenter().postNotificationName(QStringLiteral("ClassNameNotification_key"),
                                                                   QStringLiteral("ECOrderListController"));
        QCOMPARE(overlay->className(), QStringLiteral("ECOrderListController"));
        QApplication::clipboard()->setText(QStringLiteral("before"));
        QVERIFY(QNTestInput::reachable(overlay));
        QTest::mousePress(overlay, Qt::LeftButton, {}, overlay->rect().center());
        QTRY_COMPARE(QApplication::clipboard()->text(), QStringLiteral("ECOrderListController"));
        QTest::mouseRelease(overlay, Qt::LeftButton, {}, overlay->rect().center());
        QList<QLabel *> toasts = m_window->findChildren<QLabel *>(QStringLiteral("PZMarginCopiedToast"));
        QCOMPARE(toasts.size(), 1);
        QCOMPARE(toasts.first()->text(), QStringLiteral("已复制:ECOrderListController"));
        QCOMPARE(toasts.first()->size(), QSize(375 - 30, 30));
        QCOMPARE(toasts.first()->geometry().center(), m_window->rect().center());
        // The long press was no tap.
        QVERIFY(!overlay->isShowBig());
        QTRY_VERIFY(m_window->findChildren<QLabel *>(QStringLiteral("PZMarginCopiedToast")).isEmpty());

        QNNotificationCenter::defaultCenter().postNotificationName(QStringLiteral("ClassNameNotification_key"), 42);
        QCOMPARE(overlay->className(), QString());
    }

    // A press that turned into a drag copies nothing when it is held.
    void overlayHeldDragCopiesNothing()
    {
        PZMarginViewWindow *overlay = showOverlay(375);
        QVERIFY(overlay);
        QNNotificationCenter::defaultCenter().postNotificationName(QStringLiteral("ClassNameNotification_key"),
                                                                   QStringLiteral("ECOrderListController"));
        QApplication::clipboard()->setText(QStringLiteral("before"));
        QVERIFY(QNTestInput::reachable(overlay));
        const QPoint centre = overlay->rect().center();
        QTest::mousePress(overlay, Qt::LeftButton, {}, centre);
        QMouseEvent move(QEvent::MouseMove, QPointF(centre + QPoint(0, 40)), overlay->mapToGlobal(QPointF(centre + QPoint(0, 40))),
                         Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(overlay, &move);
        QVERIFY(overlay->isMove());
        // Held past the press-and-hold time.
        auto *hold = overlay->findChild<QTimer *>(QStringLiteral("PZMarginLongPress"));
        QVERIFY(hold && hold->isActive());
        QSignalSpy held(hold, &QTimer::timeout);
        QVERIFY(held.wait());
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("before"));
        QVERIFY(m_window->findChildren<QLabel *>(QStringLiteral("PZMarginCopiedToast")).isEmpty());
        QTest::mouseRelease(overlay, Qt::LeftButton, {}, overlay->rect().center());
        QVERIFY(!overlay->isMove());
    }

    // Over the app's window, whose page has a bar with a title and a four-character right
    // button: the window keeps a strip above the page for the tab, and the tab, the bar it opens
    // into and a drag up to the top cover neither bar item.
    void overlayCoversNoBarItem_data()
    {
        QTest::addColumn<bool>("open");
        QTest::addColumn<int>("dy");
        QTest::newRow("the tab") << false << 0;
        QTest::newRow("the open bar") << true << 0;
        QTest::newRow("the tab dragged up") << false << -400;
    }
    void overlayCoversNoBarItem()
    {
        QFETCH(bool, open);
        QFETCH(int, dy);
        m_overlay.reset();
        auto window = std::make_unique<QNMainWindow>();
        QNMainWindow *mainWindow = window.get();
        m_window = std::move(window);
        auto *page = new QNBaseViewController;
        page->setWindowTitle(QStringLiteral("客户详情"));
        int taps = 0;
        QNNavigationViewController::setRightBarButtonItem(
            page, UIBarButtonItem_Extension::itemWithTitle(QStringLiteral("客户备注"), [&taps](QAbstractButton *) { ++taps; }));
        auto *stack = new QNNavigationViewController(page);
        mainWindow->setRootPage(stack);
        m_overlay = std::make_unique<PZMarginViewWindow>(m_window.get());
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        QN_SETTLE(page);
        platform::ProcessStats::setReaderForTesting(marginProc(1, 10, 1, 25600));
        platform::FrameClock::postFrameForTesting(100.0);
        platform::FrameClock::postFrameForTesting(101.0);
        QVERIFY(m_overlay->marginLabel()->isVisible());
        if (open)
            QN_TAP(m_overlay.get());
        if (dy != 0)
            QN_SWIPE(m_overlay.get(), QPoint(0, dy));
        QCOMPARE(m_overlay->isShowBig(), open);
        QCOMPARE(m_overlay->y(), 0);
        QCOMPARE(mainWindow->statusStripHeight(), 20);
        QCOMPARE(stack->mapTo(mainWindow, QPoint(0, 0)), QPoint(0, 20));
        const QStringList faults = QNWidgetLookCheck::textAndCoverFaults(m_window.get());
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
        QNBarButtonItem *item = stack->navigationBar()->rightItem();
        QWidget *itemView = item ? item->customView() : nullptr;
        QVERIFY(itemView);
        QN_TAP(itemView, QPoint(itemView->width() / 2, 2));
        QCOMPARE(taps, 1);
    }

    // The label counts the frames of its window from the frame clock.
    void theLabelReadsTheFrameClock()
    {
        QWidget window;
        auto *label = new PZFPSLabel(&window);
        for (int i = 0; i <= 15; ++i)
            platform::FrameClock::postFrameForTesting(50.0 + i / 60.0);
        QCOMPARE(label->text(), QStringLiteral("fps: 60"));
    }

private:
    PZMarginViewWindow *showOverlay(int width)
    {
        m_overlay.reset();
        m_window = std::make_unique<QWidget>();
        m_window->resize(width, 812);
        auto *page = new QWidget(m_window.get());
        page->setGeometry(m_window->rect());
        m_overlay = std::make_unique<PZMarginViewWindow>(m_window.get());
        m_window->show();
        if (!QTest::qWaitForWindowExposed(m_window.get()))
            return nullptr;
        return m_overlay.get();
    }

    std::unique_ptr<QWidget> m_window;
    std::unique_ptr<PZMarginViewWindow> m_overlay;
};

QN_TEST_MAIN(tst_PZMarginTool)
#include "tst_PZMarginTool.moc"
