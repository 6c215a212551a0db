/*
 * Shows the list card and the reason card over one phone-sized window, taps and types into them,
 * and checks callbacks, geometry, animation and text limit. The window is made once for the whole
 * run; showList and showReason put a card on it and wire its callbacks to append to m_calls, which
 * is emptied before each test. Tests of motion switch the shared animation clock to manual and
 * advance it by hand, then let it run again so that a closed card can finish and be deleted.
 * Cleanup restores the clock, the window and the safe area for the next test.
 */
#include "QNTestMain.h"
#include "PZViewAnimation.h"
#include "PZThemeManager.h"
#include "QNButton.h"
#include "QNPlaceholderTextView.h"
#include "PZAnimationClock.h"
#include "PZScaleEffect.h"
#include "QNPopListController.h"
#include "QNPopReasonController.h"
#include "QNScreen.h"
#include "QNTableViewCell.h"
#include "QNTestInput.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {
// What the callbacks saw, in order, and whether the card still existed then.
struct PopCardCall
{
    // "selected" or "disappear"; a selection that arrives with a non-null argument is recorded
    // under a different text, so comparing the list fails.
    QString what;
    // Stays -1 for the disappear callback, which has no tag; the buttons report 0 or 1.
    qint64 tag = -1;
    QString text;
    // Lets a whole list of calls be compared at once, which checks their number and order as well
    // as their values.
    bool operator==(const PopCardCall &) const = default;
};
} // namespace

class tst_QNPopCards : public QObject
{
    Q_OBJECT

    std::unique_ptr<QWidget> m_window;
    QList<PopCardCall> m_calls;

    // Returns a plain pointer to a card that becomes a child of m_window. A test that closes the
    // card holds it in a QPointer, since the card deletes itself. Without blocks both callbacks
    // are passed default-constructed.
    QNPopListController *showList(const QStringList &rows, bool withBlocks = true)
    {
        QNPopListController::SelectedBlock selected;
        QNPopListController::WillDisappearBlock disappear;
        if (withBlocks) {
            selected = [this](const QVariant &a, const QVariant &b, qint64 tag) {
                m_calls.append({a.isNull() && b.isNull() ? QStringLiteral("selected") : QStringLiteral("selected, not null"),
                                tag, QString()});
            };
            disappear = [this] { m_calls.append({QStringLiteral("disappear"), -1, QString()}); };
        }
        auto *vc = QNPopListController::PopListControllerrWithShowTitle(QStringLiteral("以下商品库存不足"), rows,
                                                                        QStringLiteral("共%1件商品").arg(rows.size()),
                                                                        QStringLiteral("继续发送"), true, selected, disappear);
        vc->show();
        return vc;
    }

    // The selection callback goes in through the factory, the disappear callback through a setter,
    // before the card is shown.
    QNPopReasonController *showReason(qint64 limit)
    {
        auto *vc = QNPopReasonController::popControllerWithShowTitle(
            QStringLiteral("取消订单"), QStringLiteral("请输入取消原因"), limit, QStringLiteral("确定"),
            [this](qint64 tag, const QString &text) { m_calls.append({QStringLiteral("selected"), tag, text}); });
        vc->setPopWillDisappear([this] { m_calls.append({QStringLiteral("disappear"), -1, QString()}); });
        vc->show();
        return vc;
    }

private slots:
    void initTestCase()
    {
        // The same size as the window below; the expected widths and centres in the tests are
        // worked out from 375 by 812.
        QNScreen::setMainScreenSize(QSizeF(375, 812));
        // Must come before a card is shown: listButtons compares a row's text colour with one from
        // this theme.
        QVERIFY(PZThemeManager::sharedInstance()->changeTheme(QStringLiteral("QNColorsMap")));
        m_window = std::make_unique<QWidget>();
        m_window->resize(375, 812);
        m_window->show();
        // A widget has keyboard focus only in an active window, and the reason card's text area is
        // checked for focus.
        m_window->activateWindow();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }

    void init() { m_calls.clear(); }
    void cleanup()
    {
        // A failed check leaves its test at once, before that test's own switch back, so the clock
        // is put right here too.
        PZAnimationClock::setManual(false);
        // Direct children only: deleting a widget deletes its descendants, so a recursive list
        // would hold pointers already freed. This also takes away cards a test left open.
        qDeleteAll(m_window->findChildren<QWidget *>(Qt::FindDirectChildrenOnly));
        QNScreen::setBottomSafeAreaInset(0);
    }

    // A card button calls back with two nulls and its tag, then the card closes: the selection
    // callback first, the disappear callback next, and the card is gone afterwards.
    void listButtons_data()
    {
        QTest::addColumn<bool>("confirm");
        QTest::addColumn<qint64>("tag");
        QTest::newRow("confirm") << true << qint64(1);
        QTest::newRow("cancel") << false << qint64(0);
    }

    void listButtons()
    {
        QFETCH(bool, confirm);
        QFETCH(qint64, tag);
        // Turns null when the card is deleted, which is how the end of the test sees that it has
        // gone.
        QPointer<QNPopListController> vc = showList({QStringLiteral("连衣裙 S"), QStringLiteral("连衣裙 M")});
        QCOMPARE(vc->parentWidget(), m_window.get());
        QCOMPARE(vc->titleLabel()->text(), QStringLiteral("以下商品库存不足"));
        QCOMPARE(vc->sumInfoLabel()->text(), QStringLiteral("共2件商品"));
        QCOMPARE(vc->sendBtn()->currentTitle(), QStringLiteral("继续发送"));
        QCOMPARE(vc->popView()->width(), 375 - 30);
        QN_SETTLE(vc->sendBtn());
        // The centre should lie near (187, 406); two points of slack allow for rounding to whole
        // points.
        QVERIFY((vc->popView()->geometry().center() - QPoint(375 / 2, 812 / 2)).manhattanLength() <= 2);
        auto *row = vc->tableView()->cellForRowAtIndexPath({0, 1});
        QCOMPARE(row->textLabel()->text(), QStringLiteral("连衣裙 M"));
        QCOMPARE(row->textLabel()->palette().color(QPalette::WindowText), PZThemeManager::tm_colorWithID(QStringLiteral("kMain_three")));
        // Presented with a cross-dissolve: faded in once it is there.
        QTRY_COMPARE(PZViewAnimation::opacityOf(vc), 1.0);
        // Set after the fade-in has finished and before the tap, so the closing fade starts at a
        // known moment and moves only when advanced.
        PZAnimationClock::setManual(true);
        QN_TAP(confirm ? vc->sendBtn() : vc->cancelButton());
        // Both callbacks have run by the time the tap returns, with no animation time passed.
        QCOMPARE(m_calls, (QList<PopCardCall>{{QStringLiteral("selected"), tag, QString()},
                                              {QStringLiteral("disappear"), -1, QString()}}));
        // The card leaves the list of shown controllers at once, although its widget is still
        // there, fading.
        QVERIFY(QNPopListController::shownControllers().isEmpty());
        // Dismissed with a cross-dissolve of 0.3 s: half-way the page is still there, fading.
        PZAnimationClock::advance(0.15);
        QVERIFY(vc && vc->isVisible());
        const double half = PZViewAnimation::opacityOf(vc);
        QVERIFY2(half > 0.2 && half < 0.8, qPrintable(QString::number(half)));
        // 0.15 + 0.16 = 0.31 s, just past the end of the fade. The deletion itself is then awaited
        // with the clock running.
        PZAnimationClock::advance(0.16);
        PZAnimationClock::setManual(false);
        QTRY_VERIFY(!vc);
    }

    // The card's entrance bounces its drawing, content and all, about its centre: 0.1 s to 0.95
    // easing in, 0.1 s to 1.08 and 0.1 s back to 1 easing in and out; its frame stays.
    void listCardBounces()
    {
        // Manual before the card is shown, so the entrance is followed from its very first moment.
        PZAnimationClock::setManual(true);
        QNPopListController *vc = showList({QStringLiteral("连衣裙 S"), QStringLiteral("连衣裙 M")});
        const QRect frame = vc->popView()->geometry();
        // Half of the first leg: 1 - 0.05 * 0.315 = 0.984, where a linear run would give 0.975,
        // well outside the tolerance.
        PZAnimationClock::advance(0.05);
        // Halfway through the first leg an ease-in has covered 32 % of it (linear: 50 %).
        QVERIFY2(qAbs(vc->cardScale() - (1 - 0.05 * 0.315)) < 0.002, qPrintable(QString::number(vc->cardScale())));
        // The bounce is drawn by a graphics effect, not by resizing, which is why the geometry can
        // stay as it was.
        QCOMPARE(qobject_cast<PZScaleEffect *>(vc->popView()->graphicsEffect())->scaleX(), vc->cardScale());
        QCOMPARE(vc->popView()->geometry(), frame);
        PZAnimationClock::advance(0.05);
        QCOMPARE(vc->cardScale(), 0.95);
        // Each leg starts when the one before has ended.
        PZAnimationClock::advance(0.025);
        QVERIFY2(qAbs(vc->cardScale() - (0.95 + 0.13 * 0.129)) < 0.003, qPrintable(QString::number(vc->cardScale())));
        PZAnimationClock::advance(0.075);
        QCOMPARE(vc->cardScale(), 1.08);
        // Halfway through the last leg an ease-in-out has covered exactly half: 1.08 - 0.04 =
        // 1.04.
        PZAnimationClock::advance(0.05);
        QVERIFY2(qAbs(vc->cardScale() - (1.08 - 0.08 * 0.5)) < 0.003, qPrintable(QString::number(vc->cardScale())));
        PZAnimationClock::advance(0.05);
        QCOMPARE(vc->cardScale(), 1.0);
        // The effect is taken off once the scale is back at 1.
        QVERIFY(!vc->popView()->graphicsEffect());
        PZAnimationClock::setManual(false);
    }

    // The rows only inform: tapping one neither calls back nor closes the card, and the send
    // button can still be tapped.
    void listRowTapDoesNothing()
    {
        QNPopListController *vc = showList({QStringLiteral("连衣裙 S"), QStringLiteral("连衣裙 M")});
        QN_SETTLE(vc->sendBtn());
        QN_TAP(vc->tableView()->cellForRowAtIndexPath({0, 0}));
        QVERIFY(m_calls.isEmpty());
        QCOMPARE(QNPopListController::shownControllers(), QList<QNPopListController *>{vc});
        QN_REACHABLE(vc->sendBtn());
    }

    // A card with no rows still lays out its title, summary and buttons, and the send button
    // closes it even when there is no callback to run.
    void listEmptyAndWithoutBlocks()
    {
        QPointer<QNPopListController> vc = showList({}, false);
        QN_SETTLE(vc->sendBtn());
        QCOMPARE(vc->tableView()->totalRows(), 0);
        QN_REACHABLE(vc->titleLabel());
        QN_REACHABLE(vc->sumInfoLabel());
        QN_REACHABLE(vc->cancelButton());
        QN_TAP(vc->sendBtn());
        QVERIFY(m_calls.isEmpty());
        QTRY_VERIFY(!vc);
    }

    // "查看全部" opens every row; the summary fades out over the 0.25 s the card grows, and is then
    // hidden for good.
    void listSeeEverything()
    {
        QStringList rows;
        for (int k = 0; k < 8; ++k)
            rows << QStringLiteral("商品%1").arg(k);
        QNPopListController *vc = showList(rows);
        QN_SETTLE(vc->seeButton());
        // Makes sure eight rows really overflow the card; otherwise opening it up would prove
        // nothing.
        QVERIFY(vc->middleViewHeight() < vc->tableView()->contentHeight());
        PZAnimationClock::setManual(true);
        QN_TAP(vc->seeButton());
        // The full height is in place right after the tap, before the clock moves; only the
        // showing of it is animated.
        QCOMPARE(vc->middleViewHeight(), vc->tableView()->contentHeight());
        PZAnimationClock::advance(0.125);
        QVERIFY(vc->sumInfoView()->isVisible());
        const double half = PZViewAnimation::opacityOf(vc->sumInfoView());
        QVERIFY2(half > 0.2 && half < 0.8, qPrintable(QString::number(half)));
        // 0.125 + 0.14 = 0.265 s, just past the 0.25 s.
        PZAnimationClock::advance(0.14);
        QVERIFY(!vc->sumInfoView()->isVisible());
        PZAnimationClock::setManual(false);
        QN_SETTLE(vc->tableView()->cellForRowAtIndexPath({0, 7}));
        QN_REACHABLE(vc->sendBtn());
        // Asked again with the clock running, in case a later layout brings the summary back.
        QVERIFY(!vc->sumInfoView()->isVisible());
        // The grown card is centred again, about y = 406.
        QVERIFY(qAbs(vc->popView()->geometry().center().y() - 812 / 2) <= 1);
    }

    void reasonRestsBelowTheStatusBar_data()
    {
        QTest::addColumn<double>("safeArea");
        QTest::addColumn<int>("top");
        QTest::newRow("notched") << 34.0 << 49;
        QTest::newRow("plain") << 0.0 << 25;
    }

    void reasonRestsBelowTheStatusBar()
    {
        QFETCH(double, safeArea);
        QFETCH(int, top);
        // Set before the card is shown, as its resting place depends on it; cleanup sets it back
        // to 0.
        QNScreen::setBottomSafeAreaInset(safeArea);
        QNPopReasonController *vc = showReason(50);
        QVERIFY(vc->prefersStatusBarHidden());
        QCOMPARE(vc->parentWidget(), m_window.get());
        // Waits, because the card is still dropping in when show() returns.
        QTRY_COMPARE(vc->popMessageView()->y(), top);
        QCOMPARE(vc->popMessageView()->x(), 5);
        // 5 points free on either side: 375 - 2 * 5.
        QCOMPARE(vc->popMessageView()->width(), 365);
        QVERIFY(vc->textView()->hasFocus());
        QCOMPARE(vc->labShowTitle()->text(), QStringLiteral("取消订单"));
        QCOMPARE(vc->btnConfirm()->currentTitle(), QStringLiteral("确定"));
    }

    // The reason card drops in in three steps: 0.25 s easing in to 20 above its rest, 0.1 s to 8
    // below it and 0.1 s back, those two easing in and out; closing slides it up in 0.25 s,
    // easing in and out.
    void reasonDropsInStepByStep()
    {
        // With this inset the card rests at 49, so the steps turn at 49 - 20 = 29 and 49 + 8 = 57.
        QNScreen::setBottomSafeAreaInset(34.0);
        PZAnimationClock::setManual(true);
        QNPopReasonController *vc = showReason(50);
        // The way down and the way back up both depend on the card's height, so it is read rather
        // than fixed.
        const double height = vc->popMessageView()->height();
        auto top = [vc] { return double(vc->popMessageView()->y()); };
        // The card sits on whole points.
        auto near = [](double value, double expected) { return qAbs(value - expected) <= 1.5; };
        // At the start the card lies just above the window, its bottom edge at the top.
        QVERIFY2(near(top(), -height), qPrintable(QString::number(top())));
        // For a card 200 high: -200 + 229 * 0.315, about -128.
        PZAnimationClock::advance(0.125);
        // Halfway through the first step an ease-in has covered 32 % of it (linear: 50 %).
        QVERIFY2(near(top(), -height + (29 + height) * 0.315), qPrintable(QStringLiteral("%1 %2").arg(top()).arg(height)));
        PZAnimationClock::advance(0.125);
        QVERIFY2(near(top(), 29), qPrintable(QString::number(top())));
        // Halfway from 29 to 57 in time is also halfway in distance: 43.
        PZAnimationClock::advance(0.05);
        QVERIFY2(near(top(), 43), qPrintable(QString::number(top())));
        PZAnimationClock::advance(0.05);
        QVERIFY2(near(top(), 57), qPrintable(QString::number(top())));
        PZAnimationClock::advance(0.025);
        // A quarter into an ease-in-out step: 13 % of it.
        QVERIFY2(near(top(), 57 - 8 * 0.129), qPrintable(QString::number(top())));
        PZAnimationClock::advance(0.075);
        QCOMPARE(top(), 49.0);
        // The plain pointer cannot tell that the card was deleted; this one can.
        QPointer<QNPopReasonController> guard(vc);
        QN_TAP(vc->btnCancel());
        // The slide runs from 49 to minus the height. For a card 200 high a quarter of the time
        // gives 49 - 249 * 0.129, about 17.
        PZAnimationClock::advance(0.0625);
        // A quarter into the closing slide: 13 % of the way up.
        QVERIFY2(near(top(), 49 - (49 + height) * 0.129), qPrintable(QStringLiteral("%1 %2").arg(top()).arg(height)));
        // Completes the 0.25 s slide. The page's own fade takes 0.3 s, so the clock must run on
        // before the card can go.
        PZAnimationClock::advance(0.1875);
        PZAnimationClock::setManual(false);
        QTRY_VERIFY(!guard);
    }

    // The limit counts characters as the text area does (UTF-16 units); typing and pasting stop at
    // it, never splitting a character, and a replaced selection gives its room back.
    void reasonLimit_data()
    {
        QTest::addColumn<qint64>("limit");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("expected");
        QTest::newRow("chinese past the limit") << qint64(5) << QStringLiteral("请输入取消原因") << QStringLiteral("请输入取消");
        // Two characters and one emoji of two units fill the 4; the second emoji would need 6.
        QTest::newRow("emoji that no longer fits")
            << qint64(4) << QStringLiteral("好评\U0001F44D\U0001F44D") << QStringLiteral("好评\U0001F44D");
        // An emoji with its skin tone takes 4 units: 1 + 4 = 5 fits, a second one does not.
        QTest::newRow("emoji with skin tone kept whole or not at all")
            << qint64(5) << QStringLiteral("好\U0001F44D\U0001F3FB\U0001F44D\U0001F3FB")
            << QStringLiteral("好\U0001F44D\U0001F3FB");
        // 1 + 4 = 5 exceeds 4. The bare emoji would fit in 3 units, but it is not kept without its
        // tone.
        QTest::newRow("skin tone does not fit after one unit")
            << qint64(4) << QStringLiteral("好\U0001F44D\U0001F3FB") << QStringLiteral("好");
        QTest::newRow("limit zero takes nothing") << qint64(0) << QStringLiteral("原因") << QString();
        QTest::newRow("negative limit counts as zero") << qint64(-3) << QStringLiteral("原因") << QString();
    }

    void reasonLimit()
    {
        QFETCH(qint64, limit);
        QFETCH(QString, typed);
        QFETCH(QString, expected);
        QNPopReasonController *vc = showReason(limit);
        QN_SETTLE(vc->labShowTitle());
        QVERIFY(vc->textView()->isPlaceHolderVisible());
        QN_TYPE(vc->textView(), typed, false);
        QCOMPARE(vc->textView()->toPlainText(), expected);
        QCOMPARE(vc->textView()->isPlaceHolderVisible(), expected.isEmpty());
        QN_TAP(vc->btnConfirm());
        // value(0) gives a default call when nothing was recorded, so a missing callback fails the
        // comparison instead of reading past the end. An empty text is handed over as well.
        QCOMPARE(m_calls.value(0), (PopCardCall{QStringLiteral("selected"), 1, expected}));
    }

    void reasonPasteAndReplace()
    {
        QNPopReasonController *vc = showReason(6);
        QN_SETTLE(vc->labShowTitle());
        QN_TYPE(vc->textView(), QStringLiteral("商品缺货了"), false);
        // Select "缺货" and paste over it: the two replaced characters give room for three.
        QN_KEY(vc->textView(), Qt::Key_Home);
        QN_KEY(vc->textView(), Qt::Key_Right);
        QN_KEY(vc->textView(), Qt::Key_Right);
        QN_KEY(vc->textView(), Qt::Key_Right, Qt::ShiftModifier);
        QN_KEY(vc->textView(), Qt::Key_Right, Qt::ShiftModifier);
        // Three characters and an emoji of two units. Of the limit of 6, three units remain taken
        // beside the selection, so three are free and the emoji is dropped.
        QApplication::clipboard()->setText(QStringLiteral("已下架\U0001F622"));
        QN_KEY(vc->textView(), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(vc->textView()->toPlainText(), QStringLiteral("商品已下架了"));
        // Full: a paste at the end adds nothing and keeps what is there.
        QN_KEY(vc->textView(), Qt::Key_End);
        QN_KEY(vc->textView(), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(vc->textView()->toPlainText(), QStringLiteral("商品已下架了"));
        // Leaves 5 of 6 units taken: the emoji needs two and is refused whole, while the single
        // character after it fits.
        QN_KEY(vc->textView(), Qt::Key_Backspace);
        QN_TYPE(vc->textView(), QStringLiteral("\U0001F622"), false);
        QCOMPARE(vc->textView()->toPlainText(), QStringLiteral("商品已下架"));
        QN_TYPE(vc->textView(), QStringLiteral("啊"), false);
        QCOMPARE(vc->textView()->toPlainText(), QStringLiteral("商品已下架啊"));
    }

    void reasonButtons_data()
    {
        QTest::addColumn<bool>("confirm");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<qint64>("tag");
        QTest::newRow("confirm with text") << true << QStringLiteral("不想要了") << qint64(1);
        QTest::newRow("confirm empty") << true << QString() << qint64(1);
        // Cancel hands over the typed text too; only the tag tells it from confirm.
        QTest::newRow("cancel") << false << QStringLiteral("不想要了") << qint64(0);
    }

    void reasonButtons()
    {
        QFETCH(bool, confirm);
        QFETCH(QString, typed);
        QFETCH(qint64, tag);
        QPointer<QNPopReasonController> vc = showReason(50);
        QN_SETTLE(vc->labShowTitle());
        if (!typed.isEmpty())
            QN_TYPE(vc->textView(), typed, false);
        QTRY_COMPARE(PZViewAnimation::opacityOf(vc), 1.0); // faded in
        PZAnimationClock::setManual(true);
        QN_TAP(confirm ? vc->btnConfirm() : vc->btnCancel());
        QCOMPARE(m_calls, (QList<PopCardCall>{{QStringLiteral("selected"), tag, typed},
                                              {QStringLiteral("disappear"), -1, QString()}}));
        QVERIFY(QNPopReasonController::shownControllers().isEmpty());
        // The card slides up in 0.25 s until its bottom edge leaves the window while the page
        // cross-dissolves out in 0.3 s; then it goes.
        PZAnimationClock::advance(0.26);
        QVERIFY(vc && vc->isVisible());
        // bottom() is the last row inside the rectangle, so a card that has just left the window
        // gives -1.
        QVERIFY(vc->popMessageView()->geometry().bottom() < 0);
        QVERIFY(PZViewAnimation::opacityOf(vc) > 0 && PZViewAnimation::opacityOf(vc) < 0.2);
        PZAnimationClock::advance(0.05);
        PZAnimationClock::setManual(false);
        QTRY_VERIFY(!vc);
    }

    void reasonTouchOutside_data()
    {
        QTest::addColumn<bool>("onCard");
        QTest::newRow("dimming layer") << false;
        QTest::newRow("card's title") << true;
    }

    // A touch on the dimming layer and one on the card's title end alike: the card closes with the
    // disappear callback alone, and the typed text is not handed over.
    void reasonTouchOutside()
    {
        QFETCH(bool, onCard);
        QPointer<QNPopReasonController> vc = showReason(50);
        QN_SETTLE(vc->labShowTitle());
        QN_TYPE(vc->textView(), QStringLiteral("原因"), false);
        if (onCard)
            QN_TAP(vc->labShowTitle());
        else
            QN_TAP(vc->contentView(), QPoint(180, 600));
        QCOMPARE(m_calls, (QList<PopCardCall>{{QStringLiteral("disappear"), -1, QString()}}));
        QTRY_VERIFY(!vc);
    }
};

QN_TEST_MAIN(tst_QNPopCards)
#include "tst_QNPopCards.moc"
