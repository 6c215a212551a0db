// The cart's small pop-ups and effects: the suit quantity pop-up (what number reaches its
// opener, what closes it), the gift choice sheet (its rows, which taps hand a choice back and
// how often, its geometry with and without a bottom inset) and the bounce that confirms an add.

#include "QNTestMain.h"
#include "ECGoodsStepper.h"
#include "ECOBShoppingCartModifySuitPopController.h"
#include "ECOpenBillMinShoppingCartGiftsCell.h"
#include "ECOpenBillShoppingGiftsViewController.h"
#include "ECOpenBillMiniShoppingCart.h"
#include "ECShoppingCartAnimation.h"
#include "PZAnimationClock.h"
#include "QNBaseViewController.h"
#include "QNButton.h"
#include "QNNavigationViewController.h"
#include "QNPageHarness.h"
#include "QNSVP.h"
#include "QNScreen.h"
#include "QNTestInput.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

// Each test puts one pop-up or effect over the blank page that init() pushes, drives it with taps
// or clock steps, and reads back the widgets and whatever reached the callbacks. Pop-ups are held
// by QPointer, so waiting for the pointer to turn null is how a test knows that one has closed and
// been deleted. The animation clock, the bottom inset and the toasts are shared by all tests, so
// init() sets them back before each one. The three tests that look at timing change the clock
// themselves and restore it on their last line.
class tst_ECOpenBillCartPopups : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Started once with m_dir and reset before each test. Members are destroyed in reverse order,
    // so the directory outlives the harness that was started on it.
    QNPageHarness m_harness;

    // Sets the two values the gift rows are checked for and leaves the rest of the model at its
    // defaults.
    static ECOpenBillShoppingCartSingleGoodsModel gift(const QString &title, qint64 buyNum)
    {
        ECOpenBillShoppingCartSingleGoodsModel model;
        model.title = title;
        model.buyNum = buyNum;
        return model;
    }

    // The block keeps the raw pointer, so the list must outlive the pop-up; callers declare it
    // before calling and wait for the pop-up to go before they return. Numbers are appended rather
    // than overwritten, so a confirm that reported twice would show as two entries.
    QPointer<ECOBShoppingCartModifySuitPopController> showSuitPop(qint64 sets, QList<qint64> *confirmed)
    {
        auto *pop = new ECOBShoppingCartModifySuitPopController(sets);
        pop->setDidClickConfirmBtnBlock([confirmed](qint64 number) { confirmed->append(number); });
        pop->show();
        return pop;
    }

private slots:
    void initTestCase()
    {
        PZAnimationClock::setInstant(true);
        // A failed check in initTestCase() makes Qt Test skip the test functions, so none of them
        // runs without a harness.
        QVERIFY(m_harness.start(m_dir, QNPageHarness::Session::None));
    }
    void cleanupTestCase() { m_harness.finish(); }
    void init()
    {
        QVERIFY(m_harness.reset());
        // giftSheetGeometry() sets an inset of 34 and does not undo it; left in place, it would
        // carry over into the tests that follow.
        QNScreen::setBottomSafeAreaInset(0);
        // A timing test that fails a check returns before its own last line, so the instant clock
        // is set here as well.
        PZAnimationClock::setInstant(true);
        QTest::qWait(10);
        // A toast left by an earlier data row would let QNSVP::isShowing() pass before the current
        // row has shown its own.
        QNSVP::dismissAll();
        m_harness.push(new QNBaseViewController);
    }

    void suitConfirm_data()
    {
        QTest::addColumn<qint64>("sets");
        QTest::addColumn<QString>("typed"); // empty: nothing typed
        QTest::addColumn<int>("minusTaps");
        // Expected both as the number handed to the opener and as the stepper's value after the
        // confirm.
        QTest::addColumn<qint64>("passed");
        QTest::addColumn<QString>("toast");
        QTest::newRow("unchanged") << qint64(3) << QString() << 0 << qint64(3) << QString();
        QTest::newRow("one less") << qint64(3) << QString() << 1 << qint64(2) << QString();
        QTest::newRow("typed number") << qint64(3) << QStringLiteral("7") << 0 << qint64(7) << QString();
        // 120000 is over the limit, so the confirm hands back 99999 and the toast names that
        // limit.
        QTest::newRow("typed above the maximum")
            << qint64(3) << QStringLiteral("120000") << 0 << qint64(99999) << QStringLiteral("最多可添加99999件");
        // Zero is neither passed on nor raised to 1: the 3 from before the typing comes back.
        QTest::newRow("typed zero") << qint64(3) << QStringLiteral("0") << 0 << qint64(3) << QString();
    }
    void suitConfirm()
    {
        QFETCH(qint64, sets);
        QFETCH(QString, typed);
        QFETCH(int, minusTaps);
        QFETCH(qint64, passed);
        QFETCH(QString, toast);
        QList<qint64> confirmed;
        QPointer<ECOBShoppingCartModifySuitPopController> pop = showSuitPop(sets, &confirmed);
        // The taps below need a sheet that has finished coming up, so presentation is waited for
        // first.
        QTRY_VERIFY(pop->isPresented());
        QCOMPARE(pop->stepper()->textField()->text(), QString::number(sets));
        for (int i = 0; i < minusTaps; ++i)
            QN_TAP(pop->stepper()->minusButton());
        // Typing is not ended before the confirm tap: the confirm takes the typed number over.
        if (!typed.isEmpty())
            QN_TYPE(pop->stepper()->textField(), typed);
        QN_TAP(pop->confirmButton());
        // Comparing the whole list checks the number and how often it was handed over: a second
        // call would give {3, 3} instead of {3}.
        QCOMPARE(confirmed, QList<qint64>{passed});
        // The confirm may already have deleted the pop-up at this point. Then there is no stepper
        // to read, and the fallback makes the comparison hold by itself.
        QCOMPARE(pop ? pop->stepper()->value() : passed, passed);
        if (!toast.isEmpty()) {
            QTRY_VERIFY(QNSVP::isShowing());
            QCOMPARE(QNSVP::lastMessage(), toast);
        }
        // The confirm closes the pop-up without a further tap, also when the number was cut to the
        // limit.
        QTRY_VERIFY(!pop);
    }

    // Opens with 2 sets so that a single minus tap reaches the lower bound of 1, where the button
    // has to go dead. The pop-up must then survive a tap outside the panel and leave on cancel.
    void suitStopsAtOneAndOnlyButtonsClose()
    {
        QList<qint64> confirmed;
        QPointer<ECOBShoppingCartModifySuitPopController> pop = showSuitPop(2, &confirmed);
        QTRY_VERIFY(pop->isPresented());
        QVERIFY(pop->stepper()->minusButton()->isEnabled());
        QN_TAP(pop->stepper()->minusButton());
        QCOMPARE(pop->stepper()->value(), 1);
        QVERIFY(!pop->stepper()->minusButton()->isEnabled());
        // The dimmed area above the panel does nothing.
        QN_TAP(pop->blankAreaButton(), QPoint(20, 20));
        // Runs the event loop for a moment, so that a close wrongly started by the tap would have
        // happened before the next check looks.
        QTest::qWait(20);
        QVERIFY(pop && pop->isPresented());
        // Panel geometry on the 375-wide window: 15 scaled off each side, 124 high, centred.
        QCOMPARE(pop->panel()->width(), 345);
        QCOMPARE(pop->panel()->height(), 124);
        // Compared with each other and not with a fixed number, so the two buttons may change
        // width as long as they do so together.
        QCOMPARE(pop->cancelButton()->width(), pop->confirmButton()->width());
        QN_TAP(pop->cancelButton());
        QTRY_VERIFY(!pop);
        // Cancelling hands nothing back, although the stepper had already moved from 2 to 1.
        QVERIFY(confirmed.isEmpty());
    }

    void giftRowsShowNameAndCount()
    {
        // Counts callbacks whichever choice they carry; this test ends with the cross, so it has
        // to stay at 0.
        int calls = 0;
        QPointer<ECOpenBillShoppingGiftsViewController> pop = ECOpenBillShoppingGiftsViewController::showControllerWithTitle(
            QStringLiteral("满100送赠品"), {gift(QStringLiteral("赠品杯"), 2), gift(QStringLiteral("赠品袋"), 1)},
            [&calls](bool) { ++calls; });
        QTRY_VERIFY(pop->isPresented());
        QCOMPARE(pop->sheetTitle()->text(), QStringLiteral("满100送赠品"));
        QNTableView *table = pop->tableView();
        QCOMPARE(table->numberOfRowsInSection(0), 2);
        QCOMPARE(table->rectForRowAtIndexPath(QNIndexPath::indexPathForRow(1, 0)).height(), 35.0);
        // The cast gives null for a missing cell or one of another class, which is why the next
        // check tests the pointer before using it.
        auto *first = qobject_cast<ECOpenBillMinShoppingCartGiftsCell *>(
            table->cellForRowAtIndexPath(QNIndexPath::indexPathForRow(0, 0)));
        QVERIFY(first && first->isVisible());
        QCOMPARE(first->titleLabel()->text(), QStringLiteral("赠品杯"));
        // A small x here, whereas the gift lines in the cart's own footer are written with a
        // capital X.
        QCOMPARE(first->countLabel()->text(), QStringLiteral("x2"));
        // The count starts to the right of where the name ends, so the two labels do not overlap.
        QVERIFY(first->countLabel()->geometry().left() > first->titleLabel()->geometry().right());
        QN_TAP(pop->closeBtn());
        QTRY_VERIFY(!pop);
        QCOMPARE(calls, 0);
    }

    void giftChoice_data()
    {
        QTest::addColumn<QString>("tap"); // give, noGive, close, blank
        // A list and not a single flag, so it can also say that the callback must not run at all:
        // empty for the cross and for the dimmed area.
        QTest::addColumn<QList<bool>>("handedBack");
        QTest::newRow("give") << QStringLiteral("give") << QList<bool>{true};
        QTest::newRow("do not give") << QStringLiteral("noGive") << QList<bool>{false};
        QTest::newRow("cross") << QStringLiteral("close") << QList<bool>{};
        QTest::newRow("dimmed area") << QStringLiteral("blank") << QList<bool>{};
        // The word is read from both ends: it starts with "give", so the give button is tapped,
        // and ends with "-empty", so the sheet gets no gifts. Giving must work without rows too.
        QTest::newRow("empty list, give") << QStringLiteral("give-empty") << QList<bool>{true};
    }
    void giftChoice()
    {
        QFETCH(QString, tap);
        QFETCH(QList<bool>, handedBack);
        QList<bool> choices;
        // Starts as true, so the last check can pass only if the callback ran and found the sheet
        // still open.
        bool closedAtCall = true;
        // Declared ahead of the call because the callback captures it by reference and looks at
        // the sheet through it.
        QPointer<ECOpenBillShoppingGiftsViewController> pop;
        const QList<ECOpenBillShoppingCartSingleGoodsModel> list =
            tap.endsWith(QStringLiteral("-empty")) ? QList<ECOpenBillShoppingCartSingleGoodsModel>{}
                                                   : QList<ECOpenBillShoppingCartSingleGoodsModel>{gift(QStringLiteral("赠品杯"), 1)};
        pop = ECOpenBillShoppingGiftsViewController::showControllerWithTitle(
            QStringLiteral("赠品"), list, [&](bool give) {
                choices.append(give);
                closedAtCall = !pop || !pop->isPresented() || pop->isClosing();
            });
        QTRY_VERIFY(pop->isPresented());
        if (tap.startsWith(QStringLiteral("give")))
            QN_TAP(pop->givingBtn());
        else if (tap == QStringLiteral("noGive"))
            QN_TAP(pop->unGivingBtn());
        else if (tap == QStringLiteral("close"))
            QN_TAP(pop->closeBtn());
        else
            QN_TAP(pop->blankAreaButton(), QPoint(20, 20));
        QTRY_VERIFY(!pop);
        // Covers value and count at once: one entry for a button, none for the two ways of leaving
        // without a choice.
        QCOMPARE(choices, handedBack);
        if (!choices.isEmpty())
            QVERIFY(!closedAtCall); // the choice goes back before the sheet closes
    }

    void giftSheetGeometry_data()
    {
        QTest::addColumn<double>("inset");
        QTest::addColumn<int>("sheet");
        QTest::newRow("plain screen") << 0.0 << 455;
        // The inset is added to the sheet in full: 455 + 34 = 489. The table's 345 is checked for
        // both rows, so none of the extra height goes to the list.
        QTest::newRow("notched screen") << 34.0 << 489;
    }
    void giftSheetGeometry()
    {
        QFETCH(double, inset);
        QFETCH(int, sheet);
        QNScreen::setBottomSafeAreaInset(inset);
        QPointer<ECOpenBillShoppingGiftsViewController> pop =
            ECOpenBillShoppingGiftsViewController::showControllerWithTitle(QStringLiteral("赠品"), {}, {});
        QTRY_VERIFY(pop->isPresented());
        QCOMPARE(pop->bgView()->height(), sheet);
        // QRect::bottom() is top + height - 1, so 1 is added to get the real edge. The sheet has
        // to end exactly at the lower edge of the pop-up, inset included.
        QCOMPARE(pop->bgView()->geometry().bottom() + 1, pop->height());
        QCOMPARE(pop->tableView()->height(), 345);
        // Side by side: 15 at each outer edge, 10 between, on the 375-point screen.
        const QRect no = pop->unGivingBtn()->geometry();
        const QRect give = pop->givingBtn()->geometry();
        QCOMPARE(no.left(), 15);
        QCOMPARE(pop->bgView()->width() - give.right() - 1, 15);
        // 375 - 15 - 15 - 10 leaves 335 for two buttons, or 167.5 each. Whole pixels cannot split
        // that evenly, so the gap may be off by one.
        QVERIFY(qAbs(give.left() - no.right() - 1 - 10) <= 1);
        QCOMPARE(no.height(), 40);
        QCOMPARE(no.top(), pop->tableView()->geometry().bottom() + 1 + 10);
        // Both buttons stay enabled without any gifts in the list. The sheet was opened with an
        // empty callback, so the test leaves by the cross and does not tap them.
        QVERIFY(pop->givingBtn()->isEnabled() && pop->unGivingBtn()->isEnabled());
        QN_TAP(pop->closeBtn());
        QTRY_VERIFY(!pop);
    }

    void settlingTrimsTheStack_data()
    {
        QTest::addColumn<int>("pagesBelow");
        // How many of the lowest pages survive, counted from the bottom: at most two. With five
        // pages below, the stack ends as first page, second page, settlement.
        QTest::addColumn<int>("keptBelow");
        QTest::newRow("billing page alone") << 1 << 1;
        QTest::newRow("billing and cart") << 2 << 2;
        QTest::newRow("billing, cart and scan") << 3 << 2;
        QTest::newRow("deep stack") << 5 << 2;
    }
    void settlingTrimsTheStack()
    {
        QFETCH(int, pagesBelow);
        QFETCH(int, keptBelow);
        QNNavigationViewController *nav = m_harness.navigation();
        QList<QWidget *> below = nav->viewControllers();
        // Pages are added one at a time, and each transition is waited out before the stack is
        // read again. How many pages the harness starts with is not assumed.
        while (below.size() < pagesBelow) {
            m_harness.push(new QNBaseViewController);
            QTRY_VERIFY(!nav->isTransitionRunning());
            below = nav->viewControllers();
        }
        // Covers a stack that starts out deeper than the row asks for; the pages dropped are those
        // on top.
        while (below.size() > pagesBelow) {
            nav->setViewControllers(below.mid(0, pagesBelow), false);
            below = nav->viewControllers();
        }
        // The bar sits on the top page, which is the page that the settlement page is pushed from.
        ECOpenBillMiniShoppingCart *bar = ECOpenBillMiniShoppingCart::addInstanceToViewController(below.last());
        auto *settlement = new QNBaseViewController;
        bar->pushSettlementPage(settlement);
        QTRY_VERIFY(!nav->isTransitionRunning());
        QList<QWidget *> expected = below.mid(0, keptBelow);
        expected.append(settlement);
        // Compares widget pointers, so the surviving pages must be the same objects in the same
        // order, not just the right number of them.
        QCOMPARE(nav->viewControllers(), expected);
        QVERIFY(settlement->isVisible());
    }

    void flightsRiseThenFallOntoTheBadge()
    {
        // Time runs on by itself in this test. A slow machine may finish a flight between two
        // lines, so the checks in between also accept a flight that is already over.
        PZAnimationClock::setInstant(false);
        auto *page = new QNBaseViewController;
        auto *plus = new QLabel(page);
        plus->setGeometry(300, 500, 24, 24);
        auto *badge = new QLabel(page);
        badge->setGeometry(30, 700, 20, 20);
        m_harness.push(page);
        QWidget *window = page->window();
        // Taken in window coordinates because the flying label is looked up under the window and
        // its position is compared with this point.
        const QPoint start = plus->mapTo(window, QPoint(12, 12));
        // Recorded before any flight starts, so that a label missing from this list must have come
        // from an animation.
        const QList<QLabel *> before = window->findChildren<QLabel *>();
        QStringList ended; // the flights' completions, in the order they came
        ECShoppingCartAnimation::parabolaAnimationWithStartView(plus, badge, QPointF(-150, -100), 0.44,
                                                                QStringLiteral("ec_ob_add_goods_blue_animation"),
                                                                QSizeF(12, 12), [&] { ended << QStringLiteral("first"); });
        QTest::qWait(60); // the second leaves a moment after the first
        ECShoppingCartAnimation::parabolaAnimationWithStartView(plus, badge, QPointF(-150, -100), 0.44,
                                                                QStringLiteral("ec_ob_add_goods_blue_animation"),
                                                                QSizeF(12, 12), [&] { ended << QStringLiteral("second"); });
        QLabel *dot = nullptr;
        // The loop has no break, so the last match wins when both flights have a label in the air.
        for (QLabel *label : window->findChildren<QLabel *>())
            if (!before.contains(label) && label->size() == QSize(12, 12) && label->isVisible())
                dot = label;
        QVERIFY(dot);
        // The picture starts centred on the button's centre.
        if (ended.isEmpty())
            QVERIFY((dot->geometry().center() - start).manhattanLength() <= 12);
        // Two flights are under way, or one if the first has already ended.
        QCOMPARE(ECShoppingCartAnimation::flightsInProgress(), ended.isEmpty() ? 2 : 1);
        // Early in the flight the picture is above and left of where it started.
        QPointer<QLabel> watched(dot);
        // A null pointer counts as a pass: the flight can end between two polls, and its label
        // must not be read after that.
        QTRY_VERIFY(!watched || (dot->y() < start.y() && dot->x() < start.x()));
        // Each ends after its own flight, the earlier one first, once each.
        QTRY_COMPARE(ended.size(), 2);
        QCOMPARE(ended, (QStringList{QStringLiteral("first"), QStringLiteral("second")}));
        QTest::qWait(50); // nothing more comes
        QCOMPARE(ended.size(), 2);
        QCOMPARE(ECShoppingCartAnimation::flightsInProgress(), 0);
        QVERIFY(!watched); // the picture leaves with its flight
        PZAnimationClock::setInstant(true);
    }

    // On the manual clock: the flying picture moves by its centre, from the button's centre to
    // 18 above the badge's; each leg of a bounce eases in and out (a quarter into a leg: 13 %
    // of its way).
    void flightAndBounceInTime()
    {
        // Time moves only through advance() here, so positions and scales can be checked at exact
        // moments.
        PZAnimationClock::setManual(true);
        auto *page = new QNBaseViewController;
        auto *plus = new QLabel(page);
        plus->setGeometry(300, 500, 24, 24);
        auto *badge = new QLabel(QStringLiteral("3"), page);
        badge->setGeometry(30, 700, 20, 20);
        m_harness.push(page);
        QTRY_VERIFY(badge->isVisible());
        QWidget *window = page->window();
        const QPoint start = plus->mapTo(window, QPoint(12, 12));
        // The badge is 20 by 20, so its centre is (10, 10) and the target lies at (10, -8) in its
        // own coordinates, just above its top edge.
        const QPoint end = badge->mapTo(window, QPoint(10, 10 - 18));
        const QList<QLabel *> before = window->findChildren<QLabel *>();
        bool ended = false;
        ECShoppingCartAnimation::parabolaAnimationWithStartView(plus, badge, QPointF(-150, -100), 0.44,
                                                                QStringLiteral("ec_ob_add_goods_blue_animation"),
                                                                QSizeF(12, 12), [&] { ended = true; });
        QLabel *dot = nullptr;
        for (QLabel *label : window->findChildren<QLabel *>())
            if (!before.contains(label) && label->size() == QSize(12, 12))
                dot = label;
        QVERIFY(dot);
        QPointer<QLabel> watched(dot);
        QVERIFY2((dot->geometry().center() - start).manhattanLength() <= 2, qPrintable(QString::number(dot->x())));
        // Stays a null point unless the label still exists after the step, and the check below
        // relies on that to show that an end position was really read.
        QPoint last;
        // The whole flight in one step, which puts the picture at its end point.
        PZAnimationClock::advance(0.44);
        if (watched)
            last = dot->geometry().center();
        QVERIFY(!last.isNull());
        QVERIFY2((last - end).manhattanLength() <= 2, qPrintable(QStringLiteral("%1,%2").arg(last.x()).arg(last.y())));
        // The completion may arrive through the event loop after the step, so it is waited for and
        // not read at once.
        QTRY_VERIFY(ended);

        ECShoppingCartAnimation::zoomAnimationToValue(badge, 1.3, 0.15, 1);
        // A quarter of the 0.15 leg. At 12.9 % of the way from 1 to 1.3 the scale is 1 + 0.0387 =
        // 1.0387.
        PZAnimationClock::advance(0.0375);
        QVERIFY2(qAbs(ECShoppingCartAnimation::bounceScaleOf(badge) - (1 + 0.3 * 0.129)) < 0.006,
                 qPrintable(QString::number(ECShoppingCartAnimation::bounceScaleOf(badge))));
        // 0.0375 + 0.1125 = 0.15, the end of the way out, where the scale is at its full 1.3.
        PZAnimationClock::advance(0.1125);
        QVERIFY2(qAbs(ECShoppingCartAnimation::bounceScaleOf(badge) - 1.3) < 0.006,
                 qPrintable(QString::number(ECShoppingCartAnimation::bounceScaleOf(badge))));
        // A quarter into the way back: 1.3 - 0.0387 = 1.2613.
        PZAnimationClock::advance(0.0375);
        QVERIFY2(qAbs(ECShoppingCartAnimation::bounceScaleOf(badge) - (1.3 - 0.3 * 0.129)) < 0.006,
                 qPrintable(QString::number(ECShoppingCartAnimation::bounceScaleOf(badge))));
        // Completes the second leg, 0.30 in all. The graphics effect carrying the scale is gone
        // once the bounce is over.
        PZAnimationClock::advance(0.1125);
        QTRY_VERIFY(!badge->graphicsEffect());
        PZAnimationClock::setManual(false);
    }

    // A bounce scales the view's drawing, its text included, about its centre: the geometry
    // never changes, the scale goes out to 1.3 at most and comes back to 1, also when a second
    // bounce starts during the first.
    void twoBouncesLeaveTheViewAtItsSize()
    {
        PZAnimationClock::setInstant(false);
        auto *page = new QNBaseViewController;
        auto *badge = new QLabel(QStringLiteral("3"), page);
        badge->setGeometry(100, 200, 20, 20);
        m_harness.push(page);
        const QRect rest = badge->geometry();
        ECShoppingCartAnimation::zoomAnimationToValue(badge, 1.3, 0.15, 1);
        QTRY_VERIFY(ECShoppingCartAnimation::bounceScaleOf(badge) > 1.05); // on its way out
        QCOMPARE(badge->geometry(), rest);
        // Started while the first bounce is past 1.05. If the two scales were multiplied, the peak
        // could reach 1.05 * 1.3 = 1.365, which the limit below would catch.
        ECShoppingCartAnimation::zoomAnimationToValue(badge, 1.3, 0.15, 1);
        double widest = 1;
        // The condition does two jobs on each poll: it records the largest scale so far, and it
        // ends the wait once the effect is removed. After five seconds the wait fails.
        QVERIFY(QTest::qWaitFor([&] {
            widest = qMax(widest, ECShoppingCartAnimation::bounceScaleOf(badge));
            return badge->graphicsEffect() == nullptr;
        }, 5000));
        QVERIFY(widest <= 1.3 + 1e-6);
        // Shows that the polls really saw the bounce; without it, an effect that vanished at once
        // would pass the upper limit too.
        QVERIFY(widest > 1.05);
        QCOMPARE(ECShoppingCartAnimation::bounceScaleOf(badge), 1.0);
        QCOMPARE(badge->geometry(), rest);
        PZAnimationClock::setInstant(true);
    }
};

// The class uses Q_OBJECT inside a source file, so the moc output has to be included after it for
// its meta-object code to be compiled.
QN_TEST_MAIN(tst_ECOpenBillCartPopups)
#include "tst_ECOpenBillCartPopups.moc"
