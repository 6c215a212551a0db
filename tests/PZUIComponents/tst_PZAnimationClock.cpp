#include "QNTestMain.h"
#include <QCoreApplication>
#include <QImage>
#include <QPalette>
#include <QPixmap>
#include <QPropertyAnimation>
#include <QTest>
#include <QWidget>

#include "PZAnimationClock.h"
#include "PZScaleEffect.h"
#include "PZViewAnimation.h"

#include <memory>

// The components' clock: a view animation that names no curve eases in and out as the
// platform's default does, and a manual clock lets a test look at any animation part-way.
class tst_PZAnimationClock : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { PZAnimationClock::setManual(true); }
    void cleanup() { PZAnimationClock::setInstant(true); }
    void viewAnimationEasesInAndOut_data();
    void viewAnimationEasesInAndOut();
    void namedCurveIsKept();
    void anyQtAnimationFollowsManualTime();
    void laterStepsWaitForManualTime();
    void instantEndsAtOnce();
    void scaleEffectScalesTheDrawing_data();
    void scaleEffectScalesTheDrawing();
};

void tst_PZAnimationClock::viewAnimationEasesInAndOut_data()
{
    QTest::addColumn<double>("at");
    QTest::addColumn<double>("progress");
    // The platform's ease-in-out (cubic Bezier 0.42, 0 / 0.58, 1) over 1 s.
    QTest::newRow("a quarter") << 0.25 << 0.129;
    QTest::newRow("half") << 0.5 << 0.5;
    QTest::newRow("three quarters") << 0.75 << 0.871;
    QTest::newRow("end") << 1.0 << 1.0;
}

void tst_PZAnimationClock::viewAnimationEasesInAndOut()
{
    QFETCH(double, at);
    QFETCH(double, progress);
    QWidget owner;
    double seen = -1;
    bool done = false;
    PZViewAnimation::animate(&owner, 1.0, [&seen](double t) { seen = t; }, [&done] { done = true; });
    PZAnimationClock::advance(at);
    QVERIFY2(qAbs(seen - progress) < 0.005, qPrintable(QString::number(seen)));
    QCOMPARE(done, at >= 1.0);
}

void tst_PZAnimationClock::namedCurveIsKept()
{
    QWidget owner;
    double seen = -1;
    PZViewAnimation::animate(&owner, 1.0, QEasingCurve(QEasingCurve::Linear), [&seen](double t) { seen = t; });
    PZAnimationClock::advance(0.25);
    QVERIFY2(qAbs(seen - 0.25) < 0.005, qPrintable(QString::number(seen)));
}

void tst_PZAnimationClock::anyQtAnimationFollowsManualTime()
{
    QWidget view;
    view.setGeometry(0, 0, 10, 10);
    auto *slide = new QPropertyAnimation(&view, "pos", &view);
    slide->setDuration(400);
    slide->setStartValue(QPoint(0, 0));
    slide->setEndValue(QPoint(0, 400));
    slide->start(QAbstractAnimation::DeleteWhenStopped);
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents(); // the event loop alone does not move it
    QCOMPARE(view.pos(), QPoint(0, 0));
    PZAnimationClock::advance(0.1);
    QCOMPARE(view.pos(), QPoint(0, 100));
    PZAnimationClock::advance(0.3);
    QCOMPARE(view.pos(), QPoint(0, 400));
}

void tst_PZAnimationClock::laterStepsWaitForManualTime()
{
    QObject context;
    QStringList order;
    PZAnimationClock::after(1.5, &context, [&order] { order << QStringLiteral("1.5"); });
    PZAnimationClock::after(0.5, &context, [&order] {
        order << QStringLiteral("0.5");
        // A step that schedules another counts from its own time.
        PZAnimationClock::after(0.5, nullptr, [&order] { order << QStringLiteral("1.0"); });
    });
    auto gone = std::make_unique<QObject>();
    PZAnimationClock::after(0.2, gone.get(), [&order] { order << QStringLiteral("dropped"); });
    gone.reset();
    PZAnimationClock::advance(1.49);
    QCOMPARE(order, QStringList({QStringLiteral("0.5"), QStringLiteral("1.0")}));
    PZAnimationClock::advance(0.01);
    QCOMPARE(order, QStringList({QStringLiteral("0.5"), QStringLiteral("1.0"), QStringLiteral("1.5")}));
}

void tst_PZAnimationClock::instantEndsAtOnce()
{
    PZAnimationClock::setInstant(true);
    QVERIFY(!PZAnimationClock::isManual());
    QWidget owner;
    double seen = -1;
    PZViewAnimation::animate(&owner, 1.0, [&seen](double t) { seen = t; });
    QCOMPARE(seen, 1.0);
}

void tst_PZAnimationClock::scaleEffectScalesTheDrawing_data()
{
    QTest::addColumn<QPointF>("anchor");
    QTest::addColumn<double>("sy");
    QTest::addColumn<QPoint>("drawn");
    QTest::addColumn<QPoint>("empty");
    // A 100 x 100 view whose child covers it; its drawing at half size.
    QTest::newRow("about the centre") << QPointF(0.5, 0.5) << 0.5 << QPoint(50, 50) << QPoint(10, 10);
    QTest::newRow("from the top edge, vertically") << QPointF(0.5, 0.0) << 0.5 << QPoint(10, 40) << QPoint(10, 60);
}

void tst_PZAnimationClock::scaleEffectScalesTheDrawing()
{
    QFETCH(QPointF, anchor);
    QFETCH(double, sy);
    QFETCH(QPoint, drawn);
    QFETCH(QPoint, empty);
    QWidget stage;
    stage.setAutoFillBackground(true);
    stage.setPalette(QPalette(Qt::white));
    stage.resize(100, 100);
    auto *view = new QWidget(&stage);
    view->setGeometry(0, 0, 100, 100);
    auto *content = new QWidget(view);
    content->setAutoFillBackground(true);
    content->setPalette(QPalette(Qt::red));
    content->setGeometry(0, 0, 100, 100);
    const double sx = anchor.y() == 0.0 ? 1.0 : 0.5;
    PZScaleEffect::on(view, anchor)->setScale(sx, sy);
    const QImage image = stage.grab().toImage();
    QCOMPARE(image.pixelColor(drawn), QColor(Qt::red));
    QCOMPARE(image.pixelColor(empty), QColor(Qt::white));
    PZScaleEffect::clear(view);
    QVERIFY(!view->graphicsEffect());
    QCOMPARE(stage.grab().toImage().pixelColor(empty), QColor(Qt::red));
}

QN_TEST_MAIN(tst_PZAnimationClock)
#include "tst_PZAnimationClock.moc"
