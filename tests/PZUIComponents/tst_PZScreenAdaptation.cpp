/*
 * Checks how a screen size, a status bar height and a bottom inset turn into table sizes, scaled
 * lengths, bar heights and panel frames. Those three inputs are shared static state: the tests set
 * the ones they need through QNScreen and UIScreen_PZ, call the helpers and compare with figures
 * worked out for that screen. Functions ending in _data supply the rows Qt Test feeds to their
 * namesakes. cleanup() puts the inputs back after each run, and panelFrames() takes those values
 * as its starting point.
 */
#include "QNTestMain.h"
#include <QTest>

#include "PZButtonMetrics.h"
#include "QNScreen.h"
#include "UIScreen_PZ.h"

class tst_PZScreenAdaptation : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup();
    void deviceTable_data();
    void deviceTable();
    void scaling_data();
    void scaling();
    void scalingAgainstCurrentScreenIsIdentity();
    void barHeights_data();
    void barHeights();
    void panelFrames();
};

void tst_PZScreenAdaptation::cleanup()
{
    QNScreen::setMainScreenSize(QSizeF(375, 812));
    QNScreen::setBottomSafeAreaInset(0);
    // 20 plus 44 gives the 64-high top bar that panelFrames() expects without setting it.
    UIScreen_PZ::setStatusBarFrameHeight(20);
}

void tst_PZScreenAdaptation::deviceTable_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QSizeF>("size");
    QTest::newRow("0") << 0 << QSizeF(320, 480);
    QTest::newRow("5") << 5 << QSizeF(320, 568);
    QTest::newRow("21") << 21 << QSizeF(375, 667);
    QTest::newRow("13") << 13 << QSizeF(414, 736);
    QTest::newRow("15 design") << 15 << QSizeF(375, 812);
    QTest::newRow("20") << 20 << QSizeF(414, 896);
    QTest::newRow("22") << 22 << QSizeF(360, 780);
    QTest::newRow("23") << 23 << QSizeF(390, 844);
    QTest::newRow("24") << 24 << QSizeF(390, 844);
    QTest::newRow("25") << 25 << QSizeF(428, 926);
    // Unknown kinds answer the current screen (set to 400 × 700 below).
    QTest::newRow("12") << 12 << QSizeF(400, 700);
    QTest::newRow("26") << 26 << QSizeF(400, 700);
    QTest::newRow("-1") << -1 << QSizeF(400, 700);
}

void tst_PZScreenAdaptation::deviceTable()
{
    QFETCH(int, type);
    QFETCH(QSizeF, size);
    // 400 × 700 matches none of the known kinds, so a fallback cannot be mistaken for a table hit.
    QNScreen::setMainScreenSize(QSizeF(400, 700));
    QCOMPARE(UIScreen_PZ::screenSize(type), size);
}

void tst_PZScreenAdaptation::scaling_data()
{
    QTest::addColumn<QSizeF>("screen");
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("height");
    QTest::newRow("design screen") << QSizeF(375, 812) << 100.0 << 100.0 << 100.0;
    // Width and height scale separately: 100 × 414 / 375 = 110.4, while 100 × 896 / 812 is about
    // 110.34.
    QTest::newRow("414 x 896") << QSizeF(414, 896) << 100.0 << 110.4 << 896.0 / 812.0 * 100.0;
    QTest::newRow("320 x 568") << QSizeF(320, 568) << 375.0 << 320.0 << 568.0 / 812.0 * 375.0;
}

void tst_PZScreenAdaptation::scaling()
{
    QFETCH(QSizeF, screen);
    QFETCH(double, value);
    QFETCH(double, width);
    QFETCH(double, height);
    QNScreen::setMainScreenSize(screen);
    QCOMPARE(UIScreen_PZ::width(), screen.width());
    QCOMPARE(UIScreen_PZ::rateWidth(value), width);
    QCOMPARE(UIScreen_PZ::rateHeight(value), height);
    QVERIFY(qAbs(UIScreen_PZ::rateHeight(100) - 100 * screen.height() / 812) < 1e-9);
}

void tst_PZScreenAdaptation::scalingAgainstCurrentScreenIsIdentity()
{
    QNScreen::setMainScreenSize(QSizeF(414, 896));
    // Kinds 12 and 99 are unknown, so the reference is the current screen itself and the ratio is
    // 1.
    QCOMPARE(UIScreen_PZ::rateWidthBy(50, 12), 50.0);
    QCOMPARE(UIScreen_PZ::rateHeightBy(50, 99), 50.0);
    // Against another kind's table width.
    QCOMPARE(UIScreen_PZ::rateWidthBy(100, 2), 414.0 / 320.0 * 100.0);
}

void tst_PZScreenAdaptation::barHeights_data()
{
    QTest::addColumn<double>("statusBar");
    QTest::addColumn<double>("inset");
    QTest::addColumn<double>("top");
    QTest::addColumn<double>("home");
    QTest::addColumn<double>("bottom");
    // The top is the status bar plus 44, the bottom is 54 plus the home value: 0 + 44 = 44 and 54
    // + 0 = 54.
    QTest::newRow("hidden status bar") << 0.0 << 0.0 << 44.0 << 0.0 << 54.0;
    QTest::newRow("notched") << 44.0 << 34.0 << 88.0 << 34.0 << 88.0;
    // The inset of 21 is not passed through: home is 34 as soon as there is an inset, so the
    // bottom is 54 + 34 = 88.
    QTest::newRow("any inset counts as the indicator") << 20.0 << 21.0 << 64.0 << 34.0 << 88.0;
}

void tst_PZScreenAdaptation::barHeights()
{
    QFETCH(double, statusBar);
    QFETCH(double, inset);
    QFETCH(double, top);
    QFETCH(double, home);
    QFETCH(double, bottom);
    UIScreen_PZ::setStatusBarFrameHeight(statusBar);
    QNScreen::setBottomSafeAreaInset(inset);
    QCOMPARE(UIScreen_PZ::topTooBarContainerHeight(), top);
    QCOMPARE(UIScreen_PZ::homeIndicatorHeight(), home);
    QCOMPARE(UIScreen_PZ::bottomTooBarContainerHeight(), bottom);
}

void tst_PZScreenAdaptation::panelFrames()
{
    // No inset yet, so the panel is 54 high with its top at 758.
    QCOMPARE(PZButtonMetrics::bottomPanelFrame(false), QRectF(0, 812 - 54, 375, 54));
    QNScreen::setBottomSafeAreaInset(34);
    // The inset makes the panel 34 higher; it grows upward, its top moving from 758 to 724, to
    // stay on the bottom edge.
    QCOMPARE(PZButtonMetrics::bottomPanelFrame(false), QRectF(0, 812 - 88, 375, 88));
    // A page that starts below the navigation bar raises the panel by the top bar.
    QCOMPARE(PZButtonMetrics::bottomPanelFrame(true), QRectF(0, 812 - 88 - 64, 375, 88));
    QCOMPARE(PZButtonMetrics::topPanelFrame(), QRectF(0, 0, 375, 64));
    // Button frames of the bars on a 375-point screen; the right one ends 16 pt from the edge.
    QCOMPARE(PZButtonMetrics::oneButtonFrame(), QRectF(14, 7, 347, 40));
    // Two buttons share 375 - 14 - 16 - 8 = 337, which is 168.5 each: the left one ends at 182.5
    // and the right one starts 8 further on, at 190.5.
    QCOMPARE(PZButtonMetrics::leftButtonFrame(), QRectF(14, 7, 168.5, 40));
    QCOMPARE(PZButtonMetrics::rightButtonFrame(), QRectF(190.5, 7, 168.5, 40));
    // QRectF::right() is x plus width, 190.5 + 168.5 = 359, without the minus one of
    // QRect::right().
    QCOMPARE(375 - PZButtonMetrics::rightButtonFrame().right(), 16.0);
}

QN_TEST_MAIN(tst_PZScreenAdaptation)
#include "tst_PZScreenAdaptation.moc"
