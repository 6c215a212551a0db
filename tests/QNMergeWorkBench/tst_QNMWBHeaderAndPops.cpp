/*
 * Drives the workbench's header, its bottom bar and two pop-ups with simulated taps, then checks
 * geometry, colours, stored flags and callbacks. The tests share one 375 x 812 window that the
 * pop-ups attach themselves to, and a defaults file in a temporary folder. Screen metrics and
 * presented pop-ups are global, so cleanup() resets them after each test and each data row.
 * Closing, fading and style changes run over time, so their results are awaited through the event
 * loop, while the state right after a tap is checked directly.
 */
#include "QNTestMain.h"
#include "QNHexColor.h"
#include "QNMWBBottomView.h"
#include "QNMWBDataPopController.h"
#include "QNMWBHeaderPopController.h"
#include "QNMWBHeaderPopView.h"
#include "QNMWBHeaderView.h"
#include "PZStorageNotice.h"
#include "QNScreen.h"
#include "QNTestInput.h"
#include "QNTestStorage.h"
#include "QNTestToast.h"
#include "QNUserDefaults.h"
#include "UIScreen_PZ.h"

#include <QCoreApplication>
#include <QLabel>
#include <QTemporaryDir>
#include <QGraphicsOpacityEffect>
#include <QImage>
#include <QTest>

#include <memory>

namespace {
// The first entry asks for a separator and the last does not. The tests rely on this order: the
// message entry is index 1, which is the index its tap must report.
QList<QNMWBHeaderPopModel> standardEntries()
{
    return {QNMWBHeaderPopModel::model("自定义工作台", "QNMWB_Edit", true, QNMWBHeaderPopEdit),
            QNMWBHeaderPopModel::model("消息通知", "QNMWB_Message", false, QNMWBHeaderPopMessage)};
}
} // namespace

class tst_QNMWBHeaderAndPops : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Declared after m_dir, so it is destroyed first. Pop-ups become its children and take its
    // whole rectangle, as moreMenuLayout() checks.
    std::unique_ptr<QWidget> m_window;

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // Has to come before the first read or write of a default, so that the flags the bottom
        // bar stores land in the temporary folder.
        QNUserDefaults::setStandardPathForTesting(m_dir.filePath("defaults.ini"));
        // Same size as the window below. The bubble placements are worked out from this width, for
        // example 375 - 5 - 110 = 260 for a bubble pushed back from the right edge.
        QNScreen::setMainScreenSize(QSizeF(375, 812));
        // The window pop-ups cover, like the app's main window.
        m_window = std::make_unique<QWidget>();
        m_window->resize(375, 812);
        m_window->show();
        m_window->activateWindow();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }

    // Qt Test runs this after every test function and every data row. It also takes away a pop-up
    // that a test leaves open, as touchOutsideClosesWithoutAnswer() does with its second menu.
    void cleanup()
    {
        for (QNMWBPublicPopController *pop : QNMWBPublicPopController::presentedPops())
            delete pop;
        // headerTaps() needs both metrics at zero: its header is then 64 high and its icon is
        // reported 20 below the top of the bar.
        UIScreen_PZ::setStatusBarFrameHeight(0);
        QNScreen::setBottomSafeAreaInset(0);
    }

    void headerHeight_data()
    {
        QTest::addColumn<double>("statusBar");
        QTest::addColumn<double>("safeArea");
        QTest::addColumn<double>("height");
        // The heights fit a 44-point bar below a top strip. A shown status bar gives its own
        // height, 24 + 44 = 68. A hidden one is replaced by 44 when there is a bottom inset, 44 +
        // 44 = 88, and by 20 when there is none, 20 + 44 = 64.
        QTest::newRow("hidden status bar, notched") << 0.0 << 34.0 << 88.0;
        QTest::newRow("hidden status bar") << 0.0 << 0.0 << 64.0;
        QTest::newRow("status bar shown") << 24.0 << 34.0 << 68.0;
    }

    void headerHeight()
    {
        QFETCH(double, statusBar);
        QFETCH(double, safeArea);
        QFETCH(double, height);
        UIScreen_PZ::setStatusBarFrameHeight(statusBar);
        QNScreen::setBottomSafeAreaInset(safeArea);
        QCOMPARE(QNMWBHeaderView::height(), height);
    }

    void headerTaps()
    {
        QNMWBHeaderView header(m_window.get());
        header.setGeometry(0, 0, 375, int(QNMWBHeaderView::height()));
        header.setUpTitle(QStringLiteral("一号门店"));
        header.show();
        // Relative to the icon's parent: 12 above and 12 below a 20-point icon fill the 44-point
        // bar.
        QCOMPARE(header.moreImageView()->geometry(), QRect(20, 12, 20, 20));
        QCOMPARE(header.titleContainerView()->x(), 54);
        QCOMPARE(header.titleLabel()->text(), QString("一号门店"));
        // The arrow sits 4 to the right of the title, so its place follows the width of the text.
        QCOMPARE(header.arrowImageView()->x(), header.titleLabel()->width() + 4);

        // Without blocks taps do nothing.
        QN_TAP(header.titleContainerView());
        int titleTaps = 0;
        QList<QRectF> moreTaps;
        header.clickTitleBlock = [&] { ++titleTaps; };
        header.clickMoreBlock = [&](const QRectF &rect) { moreTaps << rect; };
        QN_TAP(header.titleContainerView());
        QN_TAP(header.moreImageView());
        QCOMPARE(titleTaps, 1);
        // The block gets the icon's place with the 20-point top strip added, y = 20 + 12 = 32, not
        // the geometry in its parent. A menu needs this rectangle as its anchor, and the menu
        // tests below use the same numbers.
        QCOMPARE(moreTaps, (QList<QRectF>{QRectF(20, 20 + 12, 20, 20)}));
    }

    void headerStyle()
    {
        QNMWBHeaderView header;
        const QColor blue = *QNHexColor::colorWithHexString("1D72FF");
        QCOMPARE(header.style(), 0u);
        QCOMPARE(header.barColor(), blue);
        // Asking for the style already set must not start an animation.
        header.changeStyle(0);
        QVERIFY(!header.isAnimatingStyle());
        header.changeStyle(1);
        QVERIFY(header.isAnimatingStyle());
        QCOMPARE(header.style(), 1u);
        // barColor() gives the new style's colour at once, while the animation is still running.
        QCOMPARE(header.barColor(), QColor(Qt::white));
        QVERIFY(header.titleLabel()->styleSheet().contains("212121"));
        // The first animation has to end here, otherwise the check after the repeated call could
        // not tell an old animation from a new one.
        QTRY_VERIFY(!header.isAnimatingStyle());
        // Every scroll asks again; only a real change animates.
        header.changeStyle(1);
        QVERIFY(!header.isAnimatingStyle());
        header.changeStyle(0);
        QCOMPARE(header.barColor(), blue);
        QVERIFY(header.titleLabel()->styleSheet().contains("white"));
    }

    void bottomBar_data()
    {
        QTest::addColumn<uint>("type");
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("setting");
        QTest::addColumn<int>("reported"); // -1: the tap is ignored
        QTest::newRow("notifications") << 0u << "开启消息通知，不错过新订单消息！" << true << 0;
        QTest::newRow("volume") << 1u << "打开铃声并调高音量，不错过新的语音通知" << false << 1;
        // A type outside the two known ones still builds a bar, with an empty title and the
        // setting label shown, but its tap reaches no block and stores nothing.
        QTest::newRow("unknown") << 7u << "" << true << -1;
    }

    void bottomBar()
    {
        QFETCH(uint, type);
        QFETCH(QString, title);
        QFETCH(bool, setting);
        QFETCH(int, reported);
        // The volume row stores the closed flag when tapped, so each row starts without it.
        QNUserDefaults::removeObjectForKey(QNMWBBottomView::kHasClickCloseKey);
        QWidget page;
        page.resize(375, 600);
        QNMWBBottomView *bar = QNMWBBottomView::bottomViewWithType(type, &page);
        bar->makeConstraints();
        page.show();
        // The bar is 32 high and sits at the page's bottom edge: 600 - 32 = 568. After the resize
        // it is 700 - 32 = 668, without makeConstraints() being called again.
        QCOMPARE(bar->geometry(), QRect(0, 568, 375, 32));
        page.resize(414, 700);
        QCOMPARE(bar->geometry(), QRect(0, 668, 414, 32));
        QCOMPARE(bar->titleLabel()->text(), title);
        QCOMPARE(!bar->settingLabel()->isHidden(), setting);
        QList<uint> taps;
        bar->bottomClickBlock = [&](uint t) { taps << t; };
        QN_TAP(bar);
        QCOMPARE(taps.size(), reported < 0 ? 0 : 1);
        // An ignored tap leaves the list empty, so there is no first element to read.
        if (reported >= 0)
            QCOMPARE(taps[0], uint(reported));
        const bool closedStored = QNUserDefaults::strForKey(QNMWBBottomView::kHasClickCloseKey).has_value();
        // The tap itself stores the flag, and for the volume bar only: the block here does nothing
        // but record the type. The notification bar reports its tap and stores nothing.
        QCOMPARE(closedStored, type == 1);
    }

    void volumeBarStaysClosed()
    {
        QNUserDefaults::removeObjectForKey(QNMWBBottomView::kHasClickCloseKey);
        QWidget page;
        QNMWBBottomView *volume = QNMWBBottomView::bottomViewWithType(1, &page);
        QNMWBBottomView *notice = QNMWBBottomView::bottomViewWithType(0, &page);
        // Hidden explicitly before the page is shown, since Qt would otherwise show both children
        // along with their parent.
        volume->hide();
        notice->hide();
        page.show();
        volume->setShowFlag(true);
        QVERIFY(volume->isVisible());
        // The tap stores the flag, but taking the bar off the screen is left to the block.
        volume->bottomClickBlock = [volume](uint) { volume->setShowFlag(false); };
        QN_TAP(volume);
        QVERIFY(!volume->isVisible());
        QCOMPARE(QNUserDefaults::strForKey(QNMWBBottomView::kHasClickCloseKey).value_or(QString()),
                 QString("kUserDefaultForNoticeViewHasClickClose"));
        // From here on the stored flag outweighs the request to show.
        volume->setShowFlag(true);
        QVERIFY(!volume->isVisible());
        // A new page (or a restart) reads the stored flag.
        QNMWBBottomView *again = QNMWBBottomView::bottomViewWithType(1, &page);
        again->setShowFlag(true);
        QVERIFY(!again->isVisible());
        // The notification bar is the page's to show.
        notice->setShowFlag(true);
        QVERIFY(!notice->isVisible());
        // The same bar object can be shown again once the key is gone, so the flag is looked up
        // when showing is requested and not just when the bar is created.
        QNUserDefaults::removeObjectForKey(QNMWBBottomView::kHasClickCloseKey);
        again->setShowFlag(true);
        QVERIFY(again->isVisible());
        again->setShowFlag(false);
        QVERIFY(!again->isVisible());
    }

    // A data folder that cannot be written: the tapped volume bar still closes, and it says the
    // closing was not kept; the general notice does not say it again.
    void volumeBarClosedWithoutSavingSaysSo()
    {
        PZStorageNotice::install(); // as the app's launch does
        // Stays in force until the end of the function, so the tap below tries to store its flag
        // in a place that cannot be written.
        QNTestStorage::UnwritableDefaults unwritable;
        QVERIFY(!unwritable.path().isEmpty());
        // Toasts from earlier tests would otherwise count for or against the two checks below.
        QNTestToast::clearAll();
        QWidget page;
        page.resize(375, 600);
        QNMWBBottomView *volume = QNMWBBottomView::bottomViewWithType(1, &page);
        volume->makeConstraints();
        page.show();
        volume->setShowFlag(true);
        QVERIFY(volume->isVisible());
        volume->bottomClickBlock = [volume](uint) { volume->setShowFlag(false); };
        QN_TAP(volume);
        QVERIFY(!volume->isVisible());
        QVERIFY(QNTestToast::appears(QStringLiteral("关闭设置未能保存，下次启动仍会显示，请检查存储空间或数据目录权限")));
        // Delivers what is still queued, so a general notice posted during the tap would be on
        // screen before its absence is checked.
        QCoreApplication::sendPostedEvents();
        QVERIFY(!QNTestToast::shown(QStringLiteral("数据未能保存，请检查存储空间或数据目录权限")));
    }

    // A row's separator is half a point: one device row at a pixel ratio of 2, in "F2F2F2",
    // 10 in from each side; the last row draws none.
    void moreMenuRowSeparator_data()
    {
        QTest::addColumn<bool>("isShowLine");
        QTest::addColumn<int>("lineRows");
        QTest::newRow("with separator") << true << 1;
        QTest::newRow("last row") << false << 0;
    }
    void moreMenuRowSeparator()
    {
        QFETCH(bool, isShowLine);
        QFETCH(int, lineRows);
        QNMWBHeaderPopView row(QNMWBHeaderPopModel::model("自定义工作台", "QNMWB_Edit", isShowLine, QNMWBHeaderPopEdit), {});
        row.resize(120, 40);
        // Two device pixels per point: a row of 120 x 40 points becomes 240 x 80 pixels, so a
        // half-point line fills exactly one pixel row.
        QImage drawn(row.size() * 2, QImage::Format_ARGB32_Premultiplied);
        drawn.setDevicePixelRatio(2);
        drawn.fill(Qt::white);
        row.render(&drawn);
        const QColor line = QNHexColor::colorWithHexString(QStringLiteral("F2F2F2")).value();
        int rows = 0;
        // Walks down the middle column, x = 120 of 240, and counts the pixels in the line's
        // colour. A line two pixels thick would give 2.
        for (int y = 0; y < drawn.height(); ++y)
            rows += drawn.pixelColor(120, y) == line ? 1 : 0;
        QCOMPARE(rows, lineRows);
        if (lineRows) {
            // Pixel row 79 is the last of 80, so the line touches the row's bottom edge. It covers
            // x = 20 to 219, and the pixels just outside, 19 and 220, must stay white.
            QCOMPARE(drawn.pixelColor(120, 79), line);
            QCOMPARE(drawn.pixelColor(2 * 10, 79), line);
            QCOMPARE(drawn.pixelColor(2 * 10 - 1, 79), QColor(Qt::white));
            QCOMPARE(drawn.pixelColor(2 * 110 - 1, 79), line);
            QCOMPARE(drawn.pixelColor(2 * 110, 79), QColor(Qt::white));
        }
    }

    void moreMenuLayout()
    {
        const QRectF anchor(20, 32, 20, 20);
        auto *pop = QNMWBHeaderPopController::popWithRect(anchor, standardEntries(), {});
        QVERIFY(pop);
        pop->show();
        QCOMPARE(pop->parentWidget(), m_window.get());
        QCOMPARE(pop->geometry(), m_window->rect());
        QCOMPARE(pop->rows().size(), 2);
        QVERIFY(!pop->rows()[0]->lineView()->isHidden());
        QVERIFY(pop->rows()[1]->lineView()->isHidden());
        // The box starts 7 below the anchor's bottom edge: 32 + 20 + 7 = 59. Two rows of 40 make
        // it 80 high.
        QCOMPARE(pop->popContainer()->geometry().topLeft(), QPoint(10, 32 + 20 + 7));
        QCOMPARE(pop->popContainer()->height(), 80);
        QCOMPARE(pop->rows()[1]->geometry().top(), 40);
        QCOMPARE(pop->rows()[0]->width(), pop->popContainer()->width());
        // The arrow is centred under the anchor, 27.5 + 2.5 = 30 = 20 + 10, and spans y = 56 to
        // 59, where the box begins.
        QCOMPARE(pop->arrowImageView()->geometry(), QRectF(27.5, 56, 5, 3).toRect());
        // The white card's corners round 5, its rows cut to them. Drawn at twice the points over
        // a dark ground: the second point along each edge from a corner (its middle 0.5 in from
        // the side) lies outside a radius of 5 (a radius of 2 would take it in), the point at
        // (2.5, 1.5) in from it lies on the card (a radius of 8 would leave it out).
        QWidget *card = pop->popContainer();
        // Once faded in.
        QTRY_VERIFY(!qobject_cast<QGraphicsOpacityEffect *>(pop->graphicsEffect())
                    || qobject_cast<QGraphicsOpacityEffect *>(pop->graphicsEffect())->opacity() == 1.0);
        QImage drawn(pop->size() * 2, QImage::Format_ARGB32_Premultiplied);
        drawn.setDevicePixelRatio(2);
        const QColor dark(40, 40, 40);
        drawn.fill(dark);
        // DrawChildren leaves out the pop-up's own background, so the dark fill stays untouched
        // around the card and the corner pixels can be compared exactly.
        pop->render(&drawn, QPoint(), QRegion(), QWidget::DrawChildren);
        if (qEnvironmentVariableIsSet("QN_SAVE_PNG"))
            drawn.save(QStringLiteral("/tmp/letterA_pop.png"));
        const QPoint at = card->geometry().topLeft() * 2;
        // The offset of the last pixel that still belongs to the card, not of the first one beyond
        // it.
        const int w = card->width() * 2 - 1;
        const int h = card->height() * 2 - 1;
        for (QPoint corner : {QPoint(0, 0), QPoint(w, 0), QPoint(0, h), QPoint(w, h)}) {
            corner += at;
            // The signs point from the corner into the card, so one set of offsets serves all four
            // corners.
            const int dx = corner.x() == at.x() ? 1 : -1;
            const int dy = corner.y() == at.y() ? 1 : -1;
            const QString where = QStringLiteral("%1,%2").arg(corner.x()).arg(corner.y());
            // The pixel 3 across and 1 down has its centre at (1.75, 0.75) points. From the arc's
            // centre at (5, 5) that is about 5.35 away, just outside. The pixel 5 across and 3
            // down, at (2.75, 1.75), is about 3.95 away and inside.
            QVERIFY2(drawn.pixelColor(corner + QPoint(3 * dx, dy)) == dark, qPrintable(where));
            QVERIFY2(drawn.pixelColor(corner + QPoint(dx, 3 * dy)) == dark, qPrintable(where));
            QVERIFY2(drawn.pixelColor(corner + QPoint(5 * dx, 3 * dy)) == QColor(Qt::white), qPrintable(where));
        }
    }

    void moreMenuReportsAfterClosing()
    {
        QList<QPair<QString, int>> chosen;
        auto *pop = QNMWBHeaderPopController::popWithRect(
            QRectF(20, 32, 20, 20), standardEntries(),
            [&](const QNMWBHeaderPopModel &entry, int index) { chosen.append({entry.typeString, index}); });
        pop->show();
        QN_TAP(pop->rows()[1]);
        QVERIFY(chosen.isEmpty()); // only once the menu has gone
        // The answer comes through the event loop when the closing ends. By then the menu has left
        // the list of presented pop-ups too.
        QTRY_COMPARE(chosen.size(), 1);
        QCOMPARE(chosen[0], (QPair<QString, int>{"QNMWBHeaderPopMessage", 1}));
        QVERIFY(QNMWBPublicPopController::presentedPops().isEmpty());
    }

    void touchOutsideClosesWithoutAnswer()
    {
        int calls = 0;
        // The pointer turns null when the menu deletes itself, which is how the end of the closing
        // is seen below.
        QPointer<QNMWBHeaderPopController> pop = QNMWBHeaderPopController::popWithRect(
            QRectF(20, 32, 20, 20), standardEntries(), [&](const QNMWBHeaderPopModel &, int) { ++calls; });
        pop->show();
        QN_TAP(pop.data(), QPoint(300, 600));
        QTRY_VERIFY(!pop);
        QCOMPARE(calls, 0);
        // A touch inside the box (not on a row) keeps it open.
        auto *second = QNMWBHeaderPopController::popWithRect(QRectF(20, 32, 20, 20), standardEntries(), {});
        second->show();
        QN_REACHABLE(second);
        // Sent to the pop-up itself and not to a row, so its own test of the position decides. The
        // menu stays open and cleanup() deletes it.
        QTest::mousePress(second, Qt::LeftButton, {}, second->popContainer()->geometry().center());
        QVERIFY(!second->isDismissing());
    }

    void dataBubblePlacement_data()
    {
        QTest::addColumn<QRectF>("anchor");
        QTest::addColumn<double>("width");
        QTest::addColumn<QRect>("bubble");
        QTest::addColumn<bool>("cut");
        // The bubble is 10 wider than its text and centred on the anchor: 150 + 40 - 70 / 2 = 155,
        // with its top 8 below the anchor at 100 + 24 + 8 = 132. It keeps 5 from each side: the
        // second row would start at 20 - 55 = -35 and is moved to 5, and the last is limited to
        // 375 - 10 = 365.
        QTest::newRow("centred") << QRectF(150, 100, 80, 24) << 60.0 << QRect(155, 132, 70, 40) << false;
        QTest::newRow("left clamped") << QRectF(0, 100, 40, 24) << 100.0 << QRect(5, 132, 110, 40) << false;
        QTest::newRow("right overflow") << QRectF(330, 100, 40, 24) << 100.0 << QRect(260, 132, 110, 40) << false;
        QTest::newRow("wider than the screen") << QRectF(100, 100, 40, 24) << 400.0 << QRect(5, 132, 365, 40) << true;
    }

    void dataBubblePlacement()
    {
        QFETCH(QRectF, anchor);
        QFETCH(double, width);
        QFETCH(QRect, bubble);
        QFETCH(bool, cut);
        const QString text = cut ? QString(90, QLatin1Char('8')) + ".25" : QStringLiteral("1234.5");
        auto *pop = QNMWBDataPopController::popWithAttrStr(text, anchor, width);
        pop->show();
        QCOMPARE(pop->popContainer()->geometry(), bubble);
        QCOMPARE(pop->dataLabel()->geometry(), QRect(5, 10, bubble.width() - 10, 20));
        // The arrow keeps pointing at the anchor's centre even when the bubble was moved aside.
        // With the left clamped row the centre is 20 and the arrow starts at 14.
        const int centre = int(std::lround(anchor.x() + anchor.width() / 2));
        QCOMPARE(pop->arrowImageView()->geometry(), QRect(centre - 6, bubble.top() - 8, 12, 8));
        // U+2026 is the ellipsis, expected only where the text had to be shortened.
        QCOMPARE(pop->dataLabel()->text().contains(QChar(0x2026)), cut);
        QN_TAP(pop, QPoint(10, 700));
        QTRY_VERIFY(QNMWBPublicPopController::presentedPops().isEmpty());
    }

    void unknownPopClass()
    {
        QVERIFY(!QNMWBPublicPopController::popWithClassName("QNMWBNoSuchPop"));
        // QObject is a real class but not a pop-up, so it must give null just as an unknown name
        // does.
        QVERIFY(!QNMWBPublicPopController::popWithClassName("QObject"));
    }
};

QN_TEST_MAIN(tst_QNMWBHeaderAndPops)
#include "tst_QNMWBHeaderAndPops.moc"
