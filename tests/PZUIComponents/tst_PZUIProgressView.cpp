/*
 * Checks a progress view whose type decides its height and corner radius and whose inner bar gets
 * its width when progress is written. Order matters: the width comes from the view's size at the
 * moment of the write, so tests assign a frame first and then the progress, except where the
 * opposite order is the point. Sizes are read both as the exact QRectF frames and as the
 * whole-pixel widget geometry, which part ways for negative progress.
 */
#include "QNTestMain.h"
#include <QTest>

#include "CALayer_PZ.h"
#include "PZProgressMetrics.h"
#include "PZUIProgressView.h"
#include "UIColor_PZ.h"

#include <memory>

class tst_PZUIProgressView : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void typeForcesHeightAndRadius_data();
    void typeForcesHeightAndRadius();
    void progressSizesTheBar_data();
    void progressSizesTheBar();
    void barFollowsOnlyProgressWrites();
    void startsGreyWithBrandBar();
    void rawValuesOutsideTheTypesGiveNone();
};

void tst_PZUIProgressView::typeForcesHeightAndRadius_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QRectF>("given");
    QTest::addColumn<QRectF>("frame");
    QTest::addColumn<double>("radius");

    // The radius is half of the resulting height, not of the given one: thin turns 20 into 4 and
    // rounds by 2, regular turns 20 into 6 and rounds by 3. Position and width pass through
    // unchanged.
    QTest::newRow("thin") << int(PZProgressType::thin) << QRectF(20, 100, 300, 20) << QRectF(20, 100, 300, 4) << 2.0;
    QTest::newRow("regular") << int(PZProgressType::regular) << QRectF(20, 100, 300, 20) << QRectF(20, 100, 300, 6)
                             << 3.0;
    QTest::newRow("custom keeps the height") << int(PZProgressType::custom) << QRectF(5, 6, 200, 10)
                                             << QRectF(5, 6, 200, 10) << 5.0;
}

void tst_PZUIProgressView::typeForcesHeightAndRadius()
{
    QFETCH(int, type);
    QFETCH(QRectF, given);
    QFETCH(QRectF, frame);
    QFETCH(double, radius);
    std::unique_ptr<PZUIProgressView> view(PZUIProgressView::progressType(PZProgressType(type)));
    view->setFrame(given);
    QCOMPARE(view->frame(), frame);
    QCOMPARE(view->geometry(), frame.toRect());
    QCOMPARE(CALayer_PZ::cornerRadius(view.get()), radius);
    QCOMPARE(CALayer_PZ::cornerRadius(view->progressView()), radius);
}

void tst_PZUIProgressView::progressSizesTheBar_data()
{
    QTest::addColumn<double>("progress");
    QTest::addColumn<QRectF>("bar");
    QTest::addColumn<int>("placedWidth");

    QTest::newRow("half") << 0.5 << QRectF(0, 0, 150, 4) << 150;
    QTest::newRow("zero") << 0.0 << QRectF(0, 0, 0, 4) << 0;
    // The width is progress times the view's 300, so 1.5 gives 450 and the bar reaches past the
    // view's right edge.
    QTest::newRow("overflow is not clamped") << 1.5 << QRectF(0, 0, 450, 4) << 450;
    // The stored frame keeps the sign, -0.5 × 300 = -150, while a QWidget cannot be narrower than
    // 0, hence the separate placed width.
    QTest::newRow("negative has no area") << -0.5 << QRectF(0, 0, -150, 4) << 0;
}

void tst_PZUIProgressView::progressSizesTheBar()
{
    QFETCH(double, progress);
    QFETCH(QRectF, bar);
    QFETCH(int, placedWidth);
    std::unique_ptr<PZUIProgressView> view(PZUIProgressView::progressType(PZProgressType::thin));
    view->setFrame(QRectF(20, 100, 300, 20));
    view->setProgress(progress);
    QCOMPARE(view->progress(), progress);
    QCOMPARE(view->progressViewFrame(), bar);
    QCOMPARE(view->progressView()->width(), placedWidth);
    QCOMPARE(view->progressView()->parentWidget(), view.get());
}

void tst_PZUIProgressView::barFollowsOnlyProgressWrites()
{
    std::unique_ptr<PZUIProgressView> view(PZUIProgressView::progressType(PZProgressType::thin));
    view->setProgress(0.5);
    view->setFrame(QRectF(0, 0, 300, 20));
    // The first write came before any frame was assigned, so the bar had no width to take a share
    // of, and setFrame does not work it out again.
    QCOMPARE(view->progressViewFrame().width(), 0.0);
    // Writing the same 0.5 again must still resize the bar, to 0.5 × 300 = 150. A setter that
    // returned early on an equal value would leave it at 0.
    view->setProgress(0.5);
    QCOMPARE(view->progressViewFrame(), QRectF(0, 0, 150, 4));
    // A later resize leaves the bar as it was until the next write.
    view->setFrame(QRectF(0, 0, 100, 20));
    QCOMPARE(view->progressViewFrame(), QRectF(0, 0, 150, 4));
}

void tst_PZUIProgressView::startsGreyWithBrandBar()
{
    PZUIProgressView view(QRectF(0, 0, 200, 10));
    QCOMPARE(view.type(), PZProgressType::custom);
    QCOMPARE(view.progress(), 0.0);
    QCOMPARE(view.frame(), QRectF(0, 0, 200, 10));
    QCOMPARE(view.palette().color(QPalette::Window), QColor(0xF5, 0xF5, 0xF5));
    QCOMPARE(view.progressView()->palette().color(QPalette::Window), UIColor_PZ::brandColor(1));
    // The frame initialiser alone rounds nothing until a frame is assigned.
    QCOMPARE(CALayer_PZ::cornerRadius(&view), 0.0);
    // The same rectangle as in the constructor, yet assigning it must still set the radius, 10 / 2
    // = 5; skipping an unchanged frame would leave the corners square.
    view.setFrame(QRectF(0, 0, 200, 10));
    QCOMPARE(CALayer_PZ::cornerRadius(&view), 5.0);
}

void tst_PZUIProgressView::rawValuesOutsideTheTypesGiveNone()
{
    // Raw numbers without a matching type give an empty optional, so callers have to test the
    // result before using it.
    QVERIFY(!PZProgressMetrics::progressType(3));
    QVERIFY(!PZProgressMetrics::progressType(-1));
    QCOMPARE(PZProgressMetrics::progressType(1), std::optional<PZProgressType>(PZProgressType::thin));
}

QN_TEST_MAIN(tst_PZUIProgressView)
#include "tst_PZUIProgressView.moc"
