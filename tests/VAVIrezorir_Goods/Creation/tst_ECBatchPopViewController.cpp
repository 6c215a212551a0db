// The goods pages' bottom pop-up and the batch-setting pop-up on the main window, through real
// input: the panel rising into place, the drag that snaps back or closes it (and the flick), the
// drag that belongs to a table, the dimmed area closing it; the batch pop-up's look per kind,
// its input judged at the caret and over the selection, its confirmation and the keyboard.

#include "QNTestMain.h"
#include "ECBatchPopViewController.h"
#include "ECEditGateTextField.h"
#include "PZAnimationClock.h"
#include "QNNavigationViewController.h"
#include "QNPageHarness.h"
#include "QNSVP.h"
#include "QNTableView.h"
#include "QNTestInput.h"
#include "QNTestToast.h"
#include "SoftKeyboard.h"

#include <QApplication>
#include <QClipboard>
#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {
// A pop-up whose panel is 300 points high with a corner radius of 10.
class ECPopTestSheet : public ECPopController
{
    Q_OBJECT
public:
    // Null until popView() is first called; as a child of the sheet it is deleted along with it.
    QWidget *panel = nullptr;

    // Creates the panel once and hands out the same widget afterwards, so the tests can keep using
    // the panel field for the one on screen.
    QWidget *popView() override
    {
        if (!panel) {
            panel = new QWidget(this);
            panel->resize(375, 300);
        }
        return panel;
    }
    // The radius also shifts the resting place: the panel's top lies at 812 - 300 + 10 = 522, so
    // its last 10 points are below the screen edge.
    double popViewCornerRadius() const override { return 10; }
};

// The same with the dark blur behind its content.
class ECPopTestBlurSheet : public ECPopTestSheet
{
    Q_OBJECT
public:
    bool hasBlur() const override { return true; }
};

// A table of another class: a drag on it still moves the panel.
class ECPopTestTable : public QNTableView
{
    Q_OBJECT
public:
    using QNTableView::QNTableView;
};
} // namespace

// Drives both pop-ups on one page stage that is started once and reset before and after each test.
// Animations are instant unless a test takes over the clock. A pop-up deletes itself some time
// after closing, so the tests hold it in a QPointer and wait for that to become null; anything
// read from the pop-up has to be read before that wait.
class tst_ECBatchPopViewController : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_stage;
    // The states told by the sheet's callback, in order: 1 when it is shown, 2 when it starts to
    // close. shownSheet() empties the list.
    QList<int> m_showHide;

    QWidget *page() const { return m_stage.navigation()->topViewController(); }

    // The callback is set before show(), since the state 1 is told during that call and would
    // otherwise be missed.
    ECPopTestSheet *shownSheet()
    {
        auto *sheet = new ECPopTestSheet;
        m_showHide.clear();
        sheet->showHideCallBack = [this](int state) { m_showHide << state; };
        sheet->show(page());
        return sheet;
    }

    // The callback writes through handedBack, so the caller's list has to outlive any
    // confirmation. The type is set before show(), so the pop-up already knows its kind when it
    // appears.
    ECBatchPopViewController *shownBatch(int type, QList<QPair<int, QString>> *handedBack)
    {
        auto *pop = new ECBatchPopViewController;
        pop->type = type;
        pop->inputCallBack = [handedBack](int kind, const QString &text) { handedBack->append({kind, text}); };
        pop->show(m_stage.navigation());
        return pop;
    }

private slots:
    void initTestCase()
    {
        PZAnimationClock::setInstant(true);
        QVERIFY(m_dir.isValid());
        QVERIFY(m_stage.start(m_dir, QNPageHarness::Session::None));
    }
    void cleanupTestCase() { m_stage.finish(); }
    void init() { QVERIFY(m_stage.reset()); }
    // A failed check leaves a test function at once, so the clock and the keyboard are put back
    // here and not only at the end of the tests that change them.
    void cleanup()
    {
        PZAnimationClock::setManual(false);
        platform::SoftKeyboard::setShared(nullptr);
        QVERIFY(m_stage.reset());
    }

    void restsOnTheLowerEdge()
    {
        QPointer<ECPopTestSheet> sheet = shownSheet();
        QVERIFY(sheet->isPresented());
        QCOMPARE(m_showHide, QList<int>{1});
        // It starts and ends 350 points below its resting place.
        QCOMPARE(sheet->translationYDistance(), 350.0);
        QVERIFY(!sheet->effectView());
        // The lower corners sit below the edge by the corner radius.
        QTRY_COMPARE(sheet->panel->geometry(), QRect(0, 812 - 300 + 10, 375, 300));
        // The centre rests at 672 and is lowest at 972, exactly one panel height further down,
        // where the panel is wholly out of sight.
        QCOMPARE(sheet->restingCentreY(), 812 - 150 + 10.0);
        QCOMPARE(sheet->lowestCentreY(), 812 + 150 + 10.0);
        QCOMPARE(sheet->panelTranslationY(), 0.0);
        // No waiting check may stand between the two hide() calls: it would run the event loop, in
        // which the sheet can be deleted, and the second call goes through the pointer.
        sheet->hide();
        QCOMPARE(m_showHide, (QList<int>{1, 2}));
        // A second touch while it closes tells nothing more.
        sheet->hide();
        QCOMPARE(m_showHide, (QList<int>{1, 2}));
        QTRY_VERIFY(!sheet);
    }

    void blurBehindTheContent()
    {
        QPointer<ECPopTestBlurSheet> sheet = new ECPopTestBlurSheet;
        sheet->show(page());
        QVERIFY(sheet->effectView());
        QCOMPARE(sheet->effectView()->parentWidget(), sheet->panel);
        // At the back of the panel, as large as it.
        QCOMPARE(sheet->panel->children().indexOf(sheet->effectView()), 0);
        QTRY_COMPARE(sheet->effectView()->geometry(), sheet->panel->rect());
        sheet->hide();
        QTRY_VERIFY(!sheet);
    }

    // The slide in and out (0.25 s) and the snap back (0.15 s) ease in and out; the whole pop-up,
    // panel included, cross-dissolves with them (0.3 s).
    void slidesEaseInAndOut()
    {
        // The clock is stopped before the sheet is shown, so the slide is still at its very start,
        // 350 points down, when it is first read.
        PZAnimationClock::setManual(true);
        QPointer<ECPopTestSheet> sheet = shownSheet();
        QCOMPARE(sheet->panelTranslationY(), 350.0);
        // A quarter of the 0.25 s slide. The ease has covered 12.9 % of the way by then, where a
        // linear slide would have covered 25 %, so about 305 of the 350 points remain.
        PZAnimationClock::advance(0.0625);
        QVERIFY2(qAbs(sheet->panelTranslationY() - 350 * (1 - 0.129)) < 2, qPrintable(QString::number(sheet->panelTranslationY())));
        // A fifth of the cross-dissolve: about 9 % in (linear would be 21 %).
        QVERIFY2(qAbs(sheet->fade() - 0.09) < 0.01, qPrintable(QString::number(sheet->fade())));
        // Together with the first step this makes 0.3 s, the length of the cross-dissolve, which
        // outlasts the slide.
        PZAnimationClock::advance(0.2375);
        QCOMPARE(sheet->panelTranslationY(), 0.0);
        QCOMPARE(sheet->fade(), 1.0);

        // Dragged 100 down and let go: back to rest over 0.15 s.
        QN_SWIPE(sheet->panel, QPoint(0, 100));
        const double rest = sheet->restingCentreY();
        // The release point is measured and not assumed to be 100 below rest; the curve checked
        // next starts from this value.
        const double released = sheet->panelCentreY();
        QVERIFY(released > rest + 50);
        // Again a quarter of the duration, now of 0.15 s, so the same 12.9 % applies: released 100
        // points down, the panel would still be about 87 away from rest.
        PZAnimationClock::advance(0.0375);
        QVERIFY2(qAbs(sheet->panelCentreY() - (rest + (released - rest) * (1 - 0.129))) < 2,
                 qPrintable(QString::number(sheet->panelCentreY() - rest)));
        PZAnimationClock::advance(0.1125);
        QCOMPARE(sheet->panelCentreY(), rest);

        sheet->hide();
        // On the way out the distance grows from 0, so a quarter of the time gives 350 * 0.129,
        // about 45 points.
        PZAnimationClock::advance(0.0625);
        QVERIFY2(qAbs(sheet->panelTranslationY() - 350 * 0.129) < 2, qPrintable(QString::number(sheet->panelTranslationY())));
        // This brings the total to 0.3125 s, past the end of both the slide and the longer
        // dissolve, after which the sheet can go.
        PZAnimationClock::advance(0.25);
        QTRY_VERIFY(!sheet);
        PZAnimationClock::setManual(false);
    }

    void dragDown_data()
    {
        QTest::addColumn<int>("dy");
        QTest::addColumn<bool>("closes");
        QTest::newRow("100 points snaps back") << 100 << false;
        QTest::newRow("150 points closes") << 150 << true;
        QTest::newRow("upwards stays at rest") << -100 << false;
    }
    void dragDown()
    {
        QFETCH(int, dy);
        QFETCH(bool, closes);
        QPointer<ECPopTestSheet> sheet = shownSheet();
        QN_SETTLE(sheet->panel);
        QN_SWIPE(sheet->panel, QPoint(0, dy));
        if (closes) {
            // The closing is told as soon as the finger is lifted, before the sheet is deleted, so
            // no waiting is needed for the list.
            QCOMPARE(m_showHide, (QList<int>{1, 2}));
            QTRY_VERIFY(!sheet);
            // The sheet no longer exists here, and the checks below would go through a null
            // pointer.
            return;
        }
        QVERIFY(sheet->isPresented());
        // Snapping back is no hide and no new show, so the list still holds the single 1.
        QCOMPARE(m_showHide, QList<int>{1});
        QTRY_COMPARE(sheet->panel->y(), 812 - 300 + 10);
        QCOMPARE(sheet->panelCentreY(), sheet->restingCentreY());
    }

    void flick_data()
    {
        QTest::addColumn<double>("velocity");
        QTest::addColumn<bool>("closes");
        // The limit itself does not count as a flick: 901 closes, exactly 900 does not.
        QTest::newRow("faster than 900 closes") << 901.0 << true;
        QTest::newRow("at 900 snaps back") << 900.0 << false;
    }
    void flick()
    {
        QFETCH(double, velocity);
        QFETCH(bool, closes);
        QPointer<ECPopTestSheet> sheet = shownSheet();
        QN_SETTLE(sheet->panel);
        // The gesture states are handed over directly, because the test needs an exact velocity.
        // The distance is only 20 points, far less than the 100 that still snap back in
        // dragDown(), so the velocity alone decides.
        sheet->pan({ECPanGesture::State::Began, {}, {}});
        sheet->pan({ECPanGesture::State::Changed, QPointF(0, 20), QPointF(0, velocity)});
        QCOMPARE(sheet->panelCentreY(), sheet->restingCentreY() + 20);
        // A mainly sideways move does not move the panel.
        sheet->pan({ECPanGesture::State::Changed, QPointF(30, 10), QPointF(0, velocity)});
        QCOMPARE(sheet->panelCentreY(), sheet->restingCentreY() + 20);
        sheet->pan({ECPanGesture::State::Ended, QPointF(0, 20), QPointF(0, velocity)});
        if (closes) {
            QTRY_VERIFY(!sheet);
        } else {
            QTRY_COMPARE(sheet->panelCentreY(), sheet->restingCentreY());
            QVERIFY(sheet->isPresented());
        }
    }

    void dragsInsideAPlainTableScrollIt()
    {
        QPointer<ECPopTestSheet> sheet = shownSheet();
        // The two tables differ only in their class. The rule matches QNTableView itself and not
        // classes derived from it, so the derived table leaves the drag to the panel.
        auto *table = new QNTableView(QNTableView::Style::Plain, sheet->panel);
        auto *other = new ECPopTestTable(QNTableView::Style::Plain, sheet->panel);
        auto *label = new QLabel(QStringLiteral("x"), sheet->panel);
        QVERIFY(!sheet->gestureRecognizerShouldReceiveTouch(table));
        // Touches on a table land on its viewport, so the check has to find the table from a child
        // widget too.
        QVERIFY(!sheet->gestureRecognizerShouldReceiveTouch(table->viewport()));
        QVERIFY(sheet->gestureRecognizerShouldReceiveTouch(other->viewport()));
        QVERIFY(sheet->gestureRecognizerShouldReceiveTouch(label));
        QVERIFY(sheet->gestureRecognizerShouldReceiveTouch(sheet->panel));
        // A drag that starts on the table leaves the panel where it rests.
        table->setGeometry(0, 20, 375, 200);
        table->show();
        QN_SETTLE(table->viewport());
        // The same 150 points close the sheet when the drag starts on the panel itself, as in
        // dragDown(), so here it must have been kept from the panel.
        QN_SWIPE(table->viewport(), QPoint(0, 150));
        QVERIFY(sheet->isPresented());
        QCOMPARE(sheet->panelCentreY(), sheet->restingCentreY());
    }

    void touchOutsideCloses()
    {
        QList<QPair<int, QString>> handedBack;
        QPointer<ECBatchPopViewController> pop = shownBatch(1, &handedBack);
        QN_SETTLE(pop->countTF());
        QN_TYPE(pop->countTF(), QStringLiteral("12"), false);
        // The tap comes after a valid entry, to show that closing this way drops the 12 and does
        // not confirm it.
        QN_TAP(pop->blankAreaButton(), QPoint(187, 100));
        QTRY_VERIFY(!pop);
        QVERIFY(handedBack.isEmpty());
    }

    void looksByKind_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("placeholder");
        QTest::addColumn<bool>("sign");
        QTest::addColumn<int>("hints");
        QTest::newRow("sale price") << 1 << "批量设置销售价" << "输入价格" << true << int(Qt::ImhFormattedNumbersOnly);
        QTest::newRow("market price") << 2 << "批量设置市场价" << "输入价格" << true << int(Qt::ImhFormattedNumbersOnly);
        // A stock takes whole numbers, hence the digits-only hint; prices need the one that allows
        // a decimal point.
        QTest::newRow("stock") << 3 << "批量设置库存" << "输入库存" << false << int(Qt::ImhDigitsOnly);
        // A type outside 1 to 3 falls back to the general title and placeholder, with no sign and
        // no keyboard hint.
        QTest::newRow("other") << 7 << "批量设置" << "请输入" << false << int(Qt::ImhNone);
    }
    void looksByKind()
    {
        QFETCH(int, type);
        QFETCH(QString, title);
        QFETCH(QString, placeholder);
        QFETCH(bool, sign);
        QFETCH(int, hints);
        QList<QPair<int, QString>> handedBack;
        QPointer<ECBatchPopViewController> pop = shownBatch(type, &handedBack);
        QN_SETTLE(pop->countTF());
        QCOMPARE(pop->titleLabel()->text(), title);
        QCOMPARE(pop->countTF()->placeholderText(), placeholder);
        // isVisible() is true only when the parents are visible too, so this can be asked only
        // once the pop-up is shown.
        QCOMPARE(pop->yangJiaoImageV()->isVisible(), sign);
        QCOMPARE(int(pop->countTF()->inputMethodHints()), hints);
        QCOMPARE(pop->countTF()->palette().color(QPalette::PlaceholderText), QColor(0x4D, 0x4D, 0x4D));
        // An alpha of 204 out of 255 is 80 % black.
        QCOMPARE(pop->maskColor(), QColor(0, 0, 0, 204));
        // The field takes the focus once the pop-up is up.
        QTRY_VERIFY(pop->countTF()->hasFocus());
    }

    void typing_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("start");
        // With a selLength of 0 this is the caret position, otherwise the start of the selection.
        QTest::addColumn<int>("selStart");
        QTest::addColumn<int>("selLength");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("toast");
        const QString none;
        // Each key is judged on the text it would produce: 0.51 is accepted, 0.512 is not, and the
        // refusal shows no toast.
        QTest::newRow("0.5 then 0.51, a third decimal refused") << 1 << "" << 0 << 0 << "0.512" << "0.51" << none;
        QTest::newRow("1 after a lone 0 refused") << 1 << "" << 0 << 0 << "01" << "0" << none;
        QTest::newRow("10.00") << 1 << "" << 0 << 0 << "10.00" << "10.00" << none;
        // The extra 0 would make 10000000000, above the limit; the old text stays and the limit is
        // told.
        QTest::newRow("the eleventh digit") << 2 << "1000000000" << 10 << 0 << "0" << "1000000000" << "最大9999999999";
        // The limit is on the value and not on the number of characters: with .00 the text is
        // longer but still equals 9999999999.
        QTest::newRow("9999999999.00") << 2 << "" << 0 << 0 << "9999999999.00" << "9999999999.00" << none;
        QTest::newRow("9999999999.5") << 2 << "9999999999." << 11 << 0 << "5" << "9999999999." << "最大9999999999";
        QTest::newRow("999999 and one more") << 3 << "" << 0 << 0 << "9999999" << "999999" << "最大999999";
        QTest::newRow("no point in a stock") << 3 << "12" << 2 << 0 << "." << "12" << none;
        // At caret 0 the result would be 1999999, so a key in front of the text is held to the
        // same limit as one at the end.
        QTest::newRow("a digit before a stock at the caret") << 3 << "999999" << 0 << 0 << "1" << "999999" << "最大999999";
        // The selected 34 is taken out before judging, giving 12.5; counting it in would give a
        // third decimal and a refusal.
        QTest::newRow("over a selection") << 1 << "12.34" << 3 << 2 << "5" << "12.5" << none;
        // Replacing the 1 would leave 05, so the key is refused and the selected digit stays as
        // well.
        QTest::newRow("leading zero over a selection") << 3 << "15" << 0 << 1 << "0" << "15" << none;
        QTest::newRow("any kind of another type") << 9 << "" << 0 << 0 << "a1" << "a1" << none;
    }
    void typing()
    {
        QFETCH(int, type);
        QFETCH(QString, start);
        QFETCH(int, selStart);
        QFETCH(int, selLength);
        QFETCH(QString, keys);
        QFETCH(QString, shown);
        QFETCH(QString, toast);
        QList<QPair<int, QString>> handedBack;
        QPointer<ECBatchPopViewController> pop = shownBatch(type, &handedBack);
        QN_SETTLE(pop->countTF());
        // The tap comes first because it gives the focus and may move the caret; the text and the
        // caret or selection are set after it.
        QN_TAP(pop->countTF());
        pop->countTF()->setText(start);
        if (selLength > 0)
            pop->countTF()->setSelection(selStart, selLength);
        else
            pop->countTF()->setCursorPosition(selStart);
        QN_TYPE(pop->countTF(), keys, false);
        QCOMPARE(pop->countTF()->text(), shown);
        if (toast.isEmpty()) {
            // Keys refused for their form are dropped silently; only going over a limit is told.
            QVERIFY(!QNTestToast::shown());
        } else {
            QVERIFY(QNTestToast::appears(toast));
            // Limits are told in the middle of the screen.
            QCOMPARE(QNSVP::currentOffsetY(), 0);
        }
        // Deleting is always possible, down to an empty field.
        pop->countTF()->end(false);
        // The loop ends only if each Backspace is accepted: a refused deletion would leave the
        // text unchanged and keep it running.
        while (!pop->countTF()->text().isEmpty())
            QN_KEY(pop->countTF(), Qt::Key_Backspace);
        QVERIFY(handedBack.isEmpty());
    }

    void pasteWithAGroupCommaIsRefused()
    {
        QList<QPair<int, QString>> handedBack;
        QPointer<ECBatchPopViewController> pop = shownBatch(1, &handedBack);
        QN_SETTLE(pop->countTF());
        QApplication::clipboard()->setText(QStringLiteral("1,000"));
        QN_TAP(pop->countTF());
        QN_KEY(pop->countTF(), Qt::Key_V, Qt::ControlModifier);
        // The paste is judged as a whole, so nothing of 1,000 is kept, not even the leading 1.
        QCOMPARE(pop->countTF()->text(), QString());
        QApplication::clipboard()->setText(QStringLiteral("1000"));
        QN_KEY(pop->countTF(), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(pop->countTF()->text(), QStringLiteral("1000"));
    }

    void confirmation_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<double>("opacity");
        QTest::addColumn<QString>("toast");
        QTest::addColumn<QString>("handedBack");
        QTest::newRow("empty stock") << 3 << "" << 0.3 << "请输入库存数量" << "";
        QTest::newRow("empty price") << 1 << "" << 0.3 << "请输入价格" << "";
        // Full opacity goes with digits only. The point in 12.5 dims the button, but the look does
        // not block the tap and the value is still handed back.
        QTest::newRow("12.5 dims the button but confirms") << 1 << "12.5" << 0.3 << "" << "12.5";
        QTest::newRow("12 and a point as typed") << 1 << "12." << 0.3 << "" << "12.";
        QTest::newRow("a whole price") << 2 << "30" << 1.0 << "" << "30";
        // Only an empty field is turned down; 0 is a valid stock and gives full opacity.
        QTest::newRow("stock 0") << 3 << "0" << 1.0 << "" << "0";
    }
    void confirmation()
    {
        QFETCH(int, type);
        QFETCH(QString, keys);
        QFETCH(double, opacity);
        QFETCH(QString, toast);
        QFETCH(QString, handedBack);
        QList<QPair<int, QString>> results;
        QPointer<ECBatchPopViewController> pop = shownBatch(type, &results);
        QN_SETTLE(pop->countTF());
        if (!keys.isEmpty())
            QN_TYPE(pop->countTF(), keys, false);
        QCOMPARE(pop->confirmBtnOpacity(), opacity);
        auto *effect = qobject_cast<QGraphicsOpacityEffect *>(pop->confirmBtn()->graphicsEffect());
        QVERIFY(effect);
        // The value the pop-up reports and the effect on the button are checked separately, as
        // either could change without the other.
        QCOMPARE(effect->opacity(), opacity);
        QN_TAP(pop->confirmBtn());
        if (!toast.isEmpty()) {
            QVERIFY(QNTestToast::consume(toast));
            // A refused confirmation leaves the pop-up open, so the user can go on typing, and
            // hands nothing back.
            QVERIFY(pop && pop->isPresented());
            QVERIFY(results.isEmpty());
            return;
        }
        // The callback has already run when the tap returns, with the pop-up's type and the text
        // exactly as typed, so 12. keeps its point.
        QCOMPARE(results, (QList<QPair<int, QString>>{{type, handedBack}}));
        QTRY_VERIFY(!pop);
    }

    void followsTheKeyboard()
    {
        auto owned = std::make_unique<platform::ScriptedSoftKeyboard>();
        // The ownership moves to the shared slot in the next step, so a plain pointer is kept for
        // driving the keyboard; it is valid until cleanup() clears that slot.
        platform::ScriptedSoftKeyboard *keyboard = owned.get();
        platform::SoftKeyboard::setShared(std::move(owned));
        QList<QPair<int, QString>> handedBack;
        QPointer<ECBatchPopViewController> pop = shownBatch(3, &handedBack);
        QN_SETTLE(pop->countTF());
        QCOMPARE(pop->panelTranslationY(), 0.0);
        keyboard->show(300, 0.25);
        // The panel rises by the full keyboard height, so the translation is negative: 300 points
        // up from rest.
        QTRY_COMPARE(pop->panelTranslationY(), -300.0);
        // Still reachable above the keyboard.
        QN_TYPE(pop->countTF(), QStringLiteral("5"), false);
        keyboard->hide(0.25);
        QTRY_COMPARE(pop->panelTranslationY(), 0.0);
        // Tapped only when the panel is back at rest; the 5 typed while it was raised must have
        // survived the move.
        QN_TAP(pop->confirmBtn());
        QCOMPARE(handedBack, (QList<QPair<int, QString>>{{3, QStringLiteral("5")}}));
    }
};

QN_TEST_MAIN(tst_ECBatchPopViewController)
#include "tst_ECBatchPopViewController.moc"
