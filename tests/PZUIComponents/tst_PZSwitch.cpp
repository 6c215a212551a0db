/*
 * Checks a switch whose state is drawn by a track and a thumb, reading colours, images, frames and
 * corner radii from the widgets. The state changes by a tap, by setIsOn or by writing the isOn
 * field, and the last of these shows nothing until a layout pass or a status update. A plain tap
 * toggles the switch by itself, but once a target is added the tap only calls the target, which
 * then has to set the state.
 */
#include "QNTestMain.h"
#include <QLabel>
#include <QSignalSpy>
#include <QTest>

#include "CALayer_PZ.h"
#include "PZSwitch.h"
#include "QNTestInput.h"
#include "UIColor_PZ.h"

#include <memory>

namespace {
// Reads the colour from the palette's Window role, so nothing needs to be painted or shown first.
QColor colorOf(const QWidget *w) { return w->palette().color(QPalette::Window); }
} // namespace

class tst_PZSwitch : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void factorySwitchStartsOff();
    void setIsOnRedrawsAtOnce();
    void tapWithoutTargetToggles();
    void targetTakesOverTheTap();
    void directAssignmentWaitsForRefresh();
    void layoutPassSizesThumbFromHeight_data();
    void layoutPassSizesThumbFromHeight();
    void imagesAndColoursPerState();
};

void tst_PZSwitch::factorySwitchStartsOff()
{
    std::unique_ptr<PZSwitch> s(PZSwitch::pzSwitch());
    QVERIFY(!s->isOn);
    QCOMPARE(s->frame(), QRectF(0, 0, 35, 20));
    QCOMPARE(colorOf(s->tintView()), QColor(0xCF, 0xCF, 0xCF));
    QCOMPARE(colorOf(s->thumbTintView()), QColor(Qt::white));
    // The thumb keeps 3.5 from the edges: 20 - 2 * 3.5 = 13. Both radii are half a height, 10 for
    // the track and 6.5 for the thumb.
    QCOMPARE(s->thumbFrame(), QRectF(3.5, 3.5, 13, 13));
    QCOMPARE(CALayer_PZ::cornerRadius(s.get()), 10.0);
    QCOMPARE(CALayer_PZ::cornerRadius(s->tintView()), 10.0);
    QCOMPARE(CALayer_PZ::cornerRadius(s->thumbTintView()), 6.5);
    QVERIFY(s->hasTapRecognizer());
}

void tst_PZSwitch::setIsOnRedrawsAtOnce()
{
    std::unique_ptr<PZSwitch> s(PZSwitch::pzSwitch());
    s->setIsOn(true);
    QCOMPARE(colorOf(s->tintView()), UIColor_PZ::brandColor(1));
    // When on, the thumb sits 3.5 from the right edge: 35 - 3.5 - 13 = 18.5.
    QCOMPARE(s->thumbFrame(), QRectF(18.5, 3.5, 13, 13));
    // Widget geometry holds whole pixels, so 18.5 becomes 19 and 3.5 becomes 4, while thumbFrame()
    // keeps the fractions.
    QCOMPARE(s->thumbTintView()->geometry(), QRect(19, 4, 13, 13));
    s->setIsOn(false);
    QCOMPARE(s->thumbFrame(), QRectF(3.5, 3.5, 13, 13));
}

void tst_PZSwitch::tapWithoutTargetToggles()
{
    std::unique_ptr<PZSwitch> s(PZSwitch::pzSwitch());
    s->show();
    QSignalSpy told(s.get(), &PZSwitch::touchUpInside);
    QN_TAP(s.get());
    QVERIFY(s->isOn);
    QCOMPARE(s->thumbFrame().x(), 18.5);
    QN_TAP(s.get());
    QVERIFY(!s->isOn);
    // The switch handles the tap itself here and does not emit touchUpInside.
    QCOMPARE(told.count(), 0);
}

void tst_PZSwitch::targetTakesOverTheTap()
{
    std::unique_ptr<PZSwitch> s(PZSwitch::pzSwitch());
    s->show();
    QObject owner;
    QList<bool> seen;
    PZSwitch *raw = s.get();
    // The target reads isOn at the moment of the call, which shows that it runs with the old state
    // still in place.
    s->addTarget(&owner, [raw, &seen] { seen.append(raw->isOn); });
    QVERIFY(!s->hasTapRecognizer());
    QN_TAP(s.get());
    QCOMPARE(seen, QList<bool>{false});
    QVERIFY(!s->isOn);
    QCOMPARE(s->thumbFrame().x(), 3.5);
    // The owner decides.
    s->setIsOn(true);
    QN_TAP(s.get());
    QCOMPARE(seen, (QList<bool>{false, true}));
    QVERIFY(s->isOn);
    // A press released outside is not a tap.
    QN_REACHABLE(s.get());
    // The switch is 35 wide, so x = 5 lies inside and x = 80 outside.
    QTest::mousePress(s.get(), Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseRelease(s.get(), Qt::LeftButton, {}, QPoint(80, 5));
    QCOMPARE(seen.size(), 2);
}

void tst_PZSwitch::directAssignmentWaitsForRefresh()
{
    std::unique_ptr<PZSwitch> s(PZSwitch::pzSwitch());
    // isOn is a plain field, so writing it runs no code; thumb and colour stay as they were until
    // layoutSubviews() reads it.
    s->isOn = true;
    QCOMPARE(s->thumbFrame().x(), 3.5);
    QCOMPARE(colorOf(s->tintView()), QColor(0xCF, 0xCF, 0xCF));
    s->layoutSubviews();
    QCOMPARE(s->thumbFrame().x(), 18.5);
}

void tst_PZSwitch::layoutPassSizesThumbFromHeight_data()
{
    QTest::addColumn<QRectF>("frame");
    QTest::addColumn<bool>("on");
    QTest::addColumn<QRectF>("thumb");

    // The thumb's side is the height less 7, so 30 gives 23. Switched on, its x is 50 - 3.5 - 23 =
    // 23.5.
    QTest::newRow("50x30 off") << QRectF(0, 0, 50, 30) << false << QRectF(3.5, 3.5, 23, 23);
    QTest::newRow("50x30 on") << QRectF(0, 0, 50, 30) << true << QRectF(23.5, 3.5, 23, 23);
    // The frame's origin (4, 4) does not move the thumb, whose frame is relative to the switch.
    QTest::newRow("35x20 on") << QRectF(4, 4, 35, 20) << true << QRectF(18.5, 3.5, 13, 13);
}

void tst_PZSwitch::layoutPassSizesThumbFromHeight()
{
    QFETCH(QRectF, frame);
    QFETCH(bool, on);
    QFETCH(QRectF, thumb);
    std::unique_ptr<PZSwitch> s(PZSwitch::pzSwitch());
    // An owner's thumb size holds only until the next layout pass.
    s->thumbSize = QSizeF(5, 5);
    s->setIsOn(on);
    QCOMPARE(s->thumbFrame().size(), QSizeF(5, 5));
    // The frame is set after setIsOn, so the size check above still sees the owner's 5 x 5 and not
    // a size taken from the height.
    s->setFrame(frame);
    s->show(); // the pending resize is the layout pass
    QCOMPARE(s->thumbFrame(), thumb);
    QCOMPARE(s->trackFrame(), QRectF(0, 0, frame.width(), frame.height()));
    // The layout pass leaves the thumb's rounding as the last setCornerRadius made it.
    QCOMPARE(CALayer_PZ::cornerRadius(s->thumbTintView()), 6.5);
}

void tst_PZSwitch::imagesAndColoursPerState()
{
    std::unique_ptr<PZSwitch> s(PZSwitch::pzSwitch());
    QImage image(4, 4, QImage::Format_ARGB32);
    image.fill(Qt::green);
    s->onTintImage = image;
    s->onThumbTintColor = Qt::red;
    // The image belongs to the on state, so an update while off leaves the track without one.
    s->updateStatus();
    QVERIFY(s->tintView()->pixmap().isNull());
    s->setIsOn(true);
    QVERIFY(!s->tintView()->pixmap().isNull());
    // The track's colour is still set beneath the image.
    QCOMPARE(colorOf(s->tintView()), UIColor_PZ::brandColor(1));
    QCOMPARE(colorOf(s->thumbTintView()), QColor(Qt::red));
    s->setIsOn(false);
    QVERIFY(s->tintView()->pixmap().isNull());
    // No thumb colour was given for the off state, so the default white returns and the red does
    // not stay behind.
    QCOMPARE(colorOf(s->thumbTintView()), QColor(Qt::white));
}

QN_TEST_MAIN(tst_PZSwitch)
#include "tst_PZSwitch.moc"
