// The floating switch and the touch-forwarding scroll area: where a released switch comes to
// rest, a drag that moves it by the finger's movement, a tap calling its block once, and a
// scroll area whose touches reach the view behind it too.

#include "QNTestMain.h"
#include "ECStatisticSwitchBtn.h"
#include "ECTouchScrollView.h"
#include "PZAnimationClock.h"
#include "QNScreen.h"
#include "QNTestInput.h"

#include <QMouseEvent>
#include <QTest>
#include <QWidget>

#include <memory>

namespace {
// A view behind the scroll area that counts the touches it sees.
class SwitchBtnTouchCounter : public QWidget
{
public:
    int presses = 0;
    int releases = 0;

protected:
    // Does not call the base class, whose handler ignores the event; the press therefore stays
    // accepted and goes no further up the parents.
    void mousePressEvent(QMouseEvent *) override { ++presses; }
    void mouseReleaseEvent(QMouseEvent *) override { ++releases; }
};
} // namespace

// Each row gets a fresh window that owns the buttons created in it. The window, the screen size
// and the size given to restingCentre are all 375 by 812, so the expected positions agree.
class tst_ECStatisticSwitchBtn : public QObject
{
    Q_OBJECT
    std::unique_ptr<QWidget> m_window;

private slots:
    void initTestCase()
    {
        // Set once for the class and before any button exists. The tests still wait on
        // isSettling() instead of assuming the movement has ended.
        PZAnimationClock::setInstant(true);
        QNScreen::setMainScreenSize(QSizeF(375, 812));
    }
    void init()
    {
        m_window = std::make_unique<QWidget>();
        m_window->resize(375, 812);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }
    // Deletes the window and with it the child widgets that the tests create with new.
    void cleanup() { m_window.reset(); }

    void restingCentre_data()
    {
        QTest::addColumn<QPointF>("released");
        QTest::addColumn<QPointF>("rest");
        // The centre rests half a width from the right edge, 375 - 107 / 2 = 321.5, whatever side
        // it was released on; a height clear of both ends is kept.
        QTest::newRow("middle of the screen") << QPointF(187, 400) << QPointF(321.5, 400);
        QTest::newRow("near the bottom") << QPointF(200, 800) << QPointF(321.5, 709.5);
        // Not a plain clamp: 700 lies above the resting height 709.5 and is still moved down to
        // it, while 600 is kept.
        QTest::newRow("just too low") << QPointF(40, 700) << QPointF(321.5, 709.5);
        QTest::newRow("clear of the bottom") << QPointF(300, 600) << QPointF(321.5, 600);
        // The top limit is half the width as well, 107 / 2 = 53.5, so a release at 30 moves down.
        QTest::newRow("near the top") << QPointF(100, 30) << QPointF(321.5, 53.5);
        QTest::newRow("beyond the right edge") << QPointF(500, 300) << QPointF(321.5, 300);
    }
    void restingCentre()
    {
        QFETCH(QPointF, released);
        QTEST(ECStatisticSwitchBtn::restingCentre(released, QSizeF(375, 812), 107), "rest");
    }

    void setUpAtTheLowerRight()
    {
        auto *button = new ECStatisticSwitchBtn(m_window.get());
        button->initSwitchBtn();
        button->setSwitchTitle(QStringLiteral("查看导购数据"));
        // Left edge at 268 and top at 612, the starting place that the tap and drag tests also
        // count from.
        QCOMPARE(button->geometry(), QRect(375 - 107, 812 - 200, 107, 50));
        QCOMPARE(button->switchTitle(), QStringLiteral("查看导购数据"));
        QCOMPARE(button->titleForState(QNControlState::Normal), QStringLiteral("查看导购数据"));
        QVERIFY(!button->currentBackgroundImage().isNull());
    }

    void tapCallsTheBlockOnce()
    {
        auto *button = new ECStatisticSwitchBtn(m_window.get());
        button->initSwitchBtn();
        button->show();
        int taps = 0;
        button->switchBtnClickblock = [&taps] { ++taps; };
        QN_TAP(button);
        QCOMPARE(taps, 1);
        // A tap must not start a move: the button stays where initSwitchBtn() put it.
        QCOMPARE(button->geometry(), QRect(375 - 107, 812 - 200, 107, 50));
    }

    void dragMovesByTheFingerThenSettles()
    {
        auto *button = new ECStatisticSwitchBtn(m_window.get());
        button->initSwitchBtn();
        button->show();
        int taps = 0;
        button->switchBtnClickblock = [&taps] { ++taps; };
        // Each step moves by the movement since the step before.
        button->handlePanGesture(ECStatisticSwitchBtn::PanState::Changed, QPointF(-100, -50));
        // Taken as a step, this adds to the one before: -100 - 20 = -120 across and -50 - 10 = -60
        // down. Read as a total since the start, it would move the button back towards its origin.
        button->handlePanGesture(ECStatisticSwitchBtn::PanState::Changed, QPointF(-20, -10));
        QCOMPARE(button->geometry().center(), QRect(375 - 107 - 120, 812 - 200 - 60, 107, 50).center());
        button->handlePanGesture(ECStatisticSwitchBtn::PanState::Ended, QPointF());
        QTRY_VERIFY(!button->isSettling());
        // QRect::right() is left + width - 1, so 1 is added to compare with the window's width.
        QCOMPARE(button->geometry().right() + 1, 375);
        // A real drag ends the same way and is no tap.
        const int before = button->geometry().center().y();
        QN_SWIPE(button, QPoint(-200, -300));
        QTRY_VERIFY(!button->isSettling());
        QCOMPARE(button->geometry().right() + 1, 375);
        // The swipe ends around y 276, clear of the top and bottom limits, so settling changes x
        // alone and the full 300 remains.
        QCOMPARE(button->geometry().center().y(), before - 300);
        // Covers both the direct pan calls and the real swipe, since the block was set before
        // either.
        QCOMPARE(taps, 0);
    }

    void touchesReachTheViewBehind()
    {
        auto *behind = new SwitchBtnTouchCounter;
        behind->setParent(m_window.get());
        behind->setGeometry(0, 0, 375, 400);
        // The scroll area is a child of the counter and covers it fully, so a touch reaches the
        // counter only by being passed on.
        auto *scroll = new ECTouchScrollView(behind);
        scroll->setGeometry(0, 0, 375, 400);
        auto *content = new QWidget;
        content->resize(375, 900);
        scroll->setWidget(content);
        behind->show();
        QVERIFY(scroll->delaysContentTouches());
        QVERIFY(!scroll->canCancelContentTouches());
        QN_TAP(content, QPoint(100, 100));
        // Exactly one press and one release: the view behind must not see the same touch twice.
        QCOMPARE(behind->presses, 1);
        QCOMPARE(behind->releases, 1);
    }
};

QN_TEST_MAIN(tst_ECStatisticSwitchBtn)
#include "tst_ECStatisticSwitchBtn.moc"
