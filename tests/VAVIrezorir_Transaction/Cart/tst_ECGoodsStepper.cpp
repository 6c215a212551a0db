// The billing quantity stepper: which buttons a value leaves usable, what a tap or a typed number
// proposes to the owner (and that the stepper itself never applies it), the typed-number rules
// with their clamping and toast, and the looks that owners pick.

#include "QNTestMain.h"
#include "ECGoodsStepper.h"
#include "PZAnimationClock.h"
#include "QNBaseViewController.h"
#include "QNButton.h"
#include "QNPageHarness.h"
#include "QNSVP.h"
#include "QNTestInput.h"

#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

namespace {
// One call of the owner's block as the tests record it: the value the stepper held at that moment
// and the value it asked for.
struct ECStepperProposal
{
    qint64 current = 0;
    qint64 proposed = 0;
};
} // namespace

class tst_ECGoodsStepper : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Shared by all tests: started once in initTestCase(), reset before each run by init(),
    // finished in cleanupTestCase().
    QNPageHarness m_harness;
    // Filled by the block that placeStepper() installs and emptied by init(), so a count of 1
    // speaks of the running test row alone.
    QList<ECStepperProposal> m_proposals;

    // A stepper on a page of its own, 120 × 24 as a cart row places it, listening for proposals.
    ECGoodsStepper *placeStepper(qint64 minimum, qint64 maximum, qint64 value, bool listen = true)
    {
        auto *page = new QNBaseViewController;
        auto *stepper = new ECGoodsStepper(page);
        stepper->setGeometry(40, 120, 120, 24);
        // The bounds go in before the value. Setting a bound does not refresh the buttons, as
        // boundsTakeEffectAtTheNextValue() shows, so with setValue() first they would still follow
        // the default bounds 1 to 99999.
        stepper->setMinimumValue(minimum);
        stepper->setMaximumValue(maximum);
        stepper->setValue(value);
        // Pass false when a test installs a block of its own, as ownerCommitsTypingBeforeReading()
        // does.
        if (listen) {
            // The block records and does not call setValue(). A changed value() after a tap or a
            // commit would therefore be the stepper's own doing, which bounds() and typing() check
            // for.
            stepper->setStepperValueWillChangeBlock([this](ECGoodsStepper *, qint64 current, qint64 proposed) {
                m_proposals.append({current, proposed});
            });
        }
        // The page has to be on show before the caller asks isVisible(), since Qt reports a child
        // of a hidden widget as not visible.
        m_harness.push(page);
        return stepper;
    }

private slots:
    void initTestCase()
    {
        PZAnimationClock::setInstant(true);
        // When this check fails in initTestCase(), Qt Test runs none of the test functions, so
        // they can count on a started harness.
        QVERIFY(m_harness.start(m_dir, QNPageHarness::Session::None));
    }
    void cleanupTestCase() { m_harness.finish(); }
    // Qt Test calls this before every test function and again before every data row, so rows do
    // not see each other's pages, proposals or toasts.
    void init()
    {
        QVERIFY(m_harness.reset());
        m_proposals.clear();
        // A toast left over from an earlier row would fail the rows of typing() that expect none,
        // so it is dismissed and its absence is checked here.
        QNSVP::dismissAll();
        QVERIFY(!QNSVP::isShowing());
    }

    void newStepperShowsOnlyPlus()
    {
        // Built by hand because placeStepper() sets bounds and a value, while this test looks at a
        // stepper on which neither has been set.
        auto *page = new QNBaseViewController;
        auto *stepper = new ECGoodsStepper(page);
        stepper->setGeometry(40, 120, 120, 24);
        m_harness.push(page);
        // The starting value 0 lies below the default minimum 1. At 0 the minus button and the
        // field are hidden, and plus is the one way in.
        QCOMPARE(stepper->value(), 0);
        QCOMPARE(stepper->minimumValue(), 1);
        QCOMPARE(stepper->maximumValue(), 99999);
        QVERIFY(stepper->plusButton()->isVisible());
        QVERIFY(!stepper->minusButton()->isVisible());
        QVERIFY(!stepper->textField()->isVisible());
        QCOMPARE(stepper->plusImageName(), QStringLiteral("ec_openbill_goods_plus.png"));
        // Without an owner's block a tap proposes nothing and changes nothing.
        QN_TAP(stepper->plusButton());
        QCOMPARE(stepper->value(), 0);
        QCOMPARE(stepper->textField()->text(), QStringLiteral("0"));
    }

    // The rows follow one rule: minus is usable when value > minimum, plus when value < maximum.
    // For 5 within 1 to 99999 both hold; for 1 within 1 to 1 neither does.
    void bounds_data()
    {
        QTest::addColumn<qint64>("minimum");
        QTest::addColumn<qint64>("maximum");
        QTest::addColumn<qint64>("value");
        QTest::addColumn<bool>("minusEnabled");
        QTest::addColumn<bool>("plusEnabled");
        QTest::newRow("inside") << qint64(1) << qint64(99999) << qint64(5) << true << true;
        QTest::newRow("at the minimum") << qint64(1) << qint64(99999) << qint64(1) << false << true;
        QTest::newRow("at the maximum") << qint64(1) << qint64(99999) << qint64(99999) << true << false;
        QTest::newRow("minimum 0, value 1") << qint64(0) << qint64(99999) << qint64(1) << true << true;
        // setValue() does not clamp: the value stays 3 although the minimum is 5. Plus then
        // proposes 4, a single step, which is still below the minimum.
        QTest::newRow("below the minimum") << qint64(5) << qint64(10) << qint64(3) << false << true;
        // The mirror case: 12 stays 12 over a maximum of 10, plus is off and minus proposes 11.
        QTest::newRow("above the maximum") << qint64(1) << qint64(10) << qint64(12) << true << false;
        QTest::newRow("minimum equals maximum") << qint64(1) << qint64(1) << qint64(1) << false << false;
    }
    void bounds()
    {
        QFETCH(qint64, minimum);
        QFETCH(qint64, maximum);
        QFETCH(qint64, value);
        QFETCH(bool, minusEnabled);
        QFETCH(bool, plusEnabled);
        ECGoodsStepper *stepper = placeStepper(minimum, maximum, value);
        QCOMPARE(stepper->minusButton()->isEnabled(), minusEnabled);
        QCOMPARE(stepper->plusButton()->isEnabled(), plusEnabled);
        QVERIFY(stepper->minusButton()->isVisible());
        QCOMPARE(stepper->textField()->text(), QString::number(value));
        // The usable buttons propose one step and leave the value to the owner.
        if (plusEnabled) {
            QN_TAP(stepper->plusButton());
            QCOMPARE(m_proposals.size(), 1);
            QCOMPARE(m_proposals.last().current, value);
            QCOMPARE(m_proposals.last().proposed, value + 1);
        }
        // No count is checked here, because the list holds one or two entries by now, depending on
        // whether plus was usable. The current value is still the starting one, as the plus
        // proposal was not applied.
        if (minusEnabled) {
            QN_TAP(stepper->minusButton());
            QCOMPARE(m_proposals.last().current, value);
            QCOMPARE(m_proposals.last().proposed, value - 1);
        }
        QCOMPARE(stepper->value(), value);
        QCOMPARE(stepper->textField()->text(), QString::number(value));
    }

    // Narrowing the bounds to 3..3 leaves both buttons usable until the next setValue(). That call
    // passes the value already held, so an early return for an unchanged value in setValue() would
    // break this.
    void boundsTakeEffectAtTheNextValue()
    {
        ECGoodsStepper *stepper = placeStepper(1, 99999, 3);
        stepper->setMaximumValue(3);
        stepper->setMinimumValue(3);
        QVERIFY(stepper->plusButton()->isEnabled());
        QVERIFY(stepper->minusButton()->isEnabled());
        stepper->setValue(3);
        QVERIFY(!stepper->plusButton()->isEnabled());
        QVERIFY(!stepper->minusButton()->isEnabled());
    }

    void typing_data()
    {
        QTest::addColumn<qint64>("minimum");
        QTest::addColumn<qint64>("value");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<qint64>("proposed"); // -1: nothing proposed
        QTest::addColumn<QString>("fieldAfter");
        QTest::addColumn<QString>("toast");
        // Committing the number already held is no change, so the owner is not asked.
        QTest::newRow("the shown value") << qint64(1) << qint64(4) << "4" << qint64(-1) << "4" << "";
        // Zero counts as no entry: it is not raised to the minimum 1, and the field goes back to
        // 4.
        QTest::newRow("zero") << qint64(1) << qint64(4) << "0" << qint64(-1) << "4" << "";
        QTest::newRow("empty") << qint64(1) << qint64(4) << "" << qint64(-1) << "4" << "";
        QTest::newRow("letters") << qint64(1) << qint64(4) << "abc" << qint64(-1) << "4" << "";
        QTest::newRow("a number") << qint64(1) << qint64(4) << "7" << qint64(7) << "7" << "";
        // The text must start with a digit. "-3" is read neither as 3 nor as a negative number to
        // clamp, and the next row treats a leading blank the same way.
        QTest::newRow("a sign first") << qint64(1) << qint64(4) << "-3" << qint64(-1) << "4" << "";
        QTest::newRow("a blank first") << qint64(1) << qint64(4) << " 7" << qint64(-1) << "4" << "";
        // The leading digits count and the rest is ignored, so 12 is proposed. The field keeps the
        // raw "12ab" until the owner sets a value or resets the field.
        QTest::newRow("digits then letters") << qint64(1) << qint64(4) << "12ab" << qint64(12) << "12ab" << "";
        // 120000 is cut to the maximum, and here the stepper rewrites the field itself and names
        // the limit in a toast.
        QTest::newRow("above the maximum") << qint64(1) << qint64(4) << "120000" << qint64(99999) << "99999"
                                           << "最多可添加99999件";
        // The clamped number equals the value held, yet it is still proposed, 99999 to 99999. The
        // rule that an unchanged number proposes nothing looks at what was typed, not at the
        // clamped result.
        QTest::newRow("above the maximum at the maximum") << qint64(1) << qint64(99999) << "120000" << qint64(99999)
                                                          << "99999" << "最多可添加99999件";
        // 24 digits do not fit a qint64. A failed conversion must count as too large; taken as 0
        // it would propose nothing, like the row "zero".
        QTest::newRow("beyond 64 bits") << qint64(1) << qint64(4) << "123456789012345678901234" << qint64(99999)
                                        << "99999" << "最多可添加99999件";
        // Clamping at the low end is quieter: 5 is proposed for the typed 3, but the field keeps
        // "3" and no toast appears.
        QTest::newRow("below the minimum") << qint64(5) << qint64(6) << "3" << qint64(5) << "3" << "";
    }
    void typing()
    {
        QFETCH(qint64, minimum);
        QFETCH(qint64, value);
        QFETCH(QString, typed);
        QFETCH(qint64, proposed);
        QFETCH(QString, fieldAfter);
        QFETCH(QString, toast);
        ECGoodsStepper *stepper = placeStepper(minimum, 99999, value);
        QLineEdit *field = stepper->textField();
        // An empty text has no keys to send, so the field is emptied with select all and
        // Backspace.
        if (typed.isEmpty()) {
            QN_TAP(field);
            QN_KEY(field, Qt::Key_A, Qt::ControlModifier);
            QN_KEY(field, Qt::Key_Backspace);
        } else {
            QN_TYPE(field, typed);
        }
        QVERIFY(m_proposals.isEmpty()); // nothing while typing
        // Return is what commits the typed text, and it also ends the editing, hence the focus
        // check.
        QN_KEY(field, Qt::Key_Return);
        QVERIFY(!field->hasFocus());
        if (proposed < 0) {
            QVERIFY(m_proposals.isEmpty());
        } else {
            QCOMPARE(m_proposals.size(), 1);
            QCOMPARE(m_proposals.first().current, value);
            QCOMPARE(m_proposals.first().proposed, proposed);
        }
        // The recording block applied nothing, so this is what the stepper alone wrote. For the
        // typed 7 the field reads "7" while value() is still 4.
        QCOMPARE(field->text(), fieldAfter);
        QCOMPARE(stepper->value(), value);
        if (toast.isEmpty()) {
            // The absence of a toast cannot be polled for, so a late one gets a short time to
            // appear before the check.
            QTest::qWait(10);
            QVERIFY(!QNSVP::isShowing());
        } else {
            QTRY_VERIFY(QNSVP::isShowing());
            QCOMPARE(QNSVP::lastMessage(), toast);
            QVERIFY(QNSVP::touchesPassThrough());
        }
        // A refusing owner puts the field back.
        stepper->resetTextFieldValueToLastTime();
        // The reset goes back to the value held, which no proposal has changed: "7", "12ab" and
        // "99999" all return to "4" where the row started at 4.
        QCOMPARE(field->text(), QString::number(value));
    }

    // Typed text stays pending until the editing ends. An owner that reads value() without ending
    // it first would get 1 here while the field already shows 8.
    void ownerCommitsTypingBeforeReading()
    {
        ECGoodsStepper *stepper = placeStepper(1, 99999, 1, false);
        stepper->setStepperStyle(1);
        // This block plays an accepting owner: calling setValue() from inside the block must work,
        // and the new value must be in place when inputViewResignFirstResponder() returns.
        stepper->setStepperValueWillChangeBlock([](ECGoodsStepper *s, qint64, qint64 proposed) { s->setValue(proposed); });
        QN_TYPE(stepper->textField(), "8");
        QCOMPARE(stepper->value(), 1);
        stepper->inputViewResignFirstResponder();
        QCOMPARE(stepper->value(), 8);
        QVERIFY(stepper->minusButton()->isEnabled());
    }

    // Styles 0 and 3 hide minus and the field although the value is 2, so the style outweighs the
    // value. Image names are compared literally, and style 0 is the one here with a ".png" ending.
    void styles_data()
    {
        QTest::addColumn<qint64>("style");
        QTest::addColumn<bool>("minusShown");
        QTest::addColumn<QString>("plusImage");
        QTest::addColumn<QString>("minusImage");
        QTest::addColumn<int>("plusWidth");
        QTest::newRow("add button") << qint64(0) << false << "ec_openbill_single_plus.png" << "" << 24;
        QTest::newRow("editable") << qint64(1) << true << "ec_openbill_goods_plus" << "ec_openbill_goods_minus" << 24;
        QTest::newRow("read-only count") << qint64(2) << true << "ec_openbill_single_plus" << "ec_openbill_single_minus"
                                         << 24;
        QTest::newRow("choose and add") << qint64(3) << false << "ec_openbill_single_more_add" << "" << 55;
    }
    void styles()
    {
        QFETCH(qint64, style);
        QFETCH(bool, minusShown);
        QFETCH(QString, plusImage);
        QFETCH(QString, minusImage);
        QFETCH(int, plusWidth);
        ECGoodsStepper *stepper = placeStepper(1, 99999, 2);
        stepper->setStepperStyle(style);
        QCOMPARE(stepper->minusButton()->isVisible(), minusShown);
        QCOMPARE(stepper->textField()->isVisible(), minusShown);
        QCOMPARE(stepper->plusImageName(), plusImage);
        QCOMPARE(stepper->minusImageName(), minusImage);
        QCOMPARE(stepper->plusButton()->width(), plusWidth);
        // QRect::right() is left + width - 1, so on the 120 wide stepper it is 119. The plus
        // button has to stay flush right: it starts at 96 when 24 wide and at 65 when 55 wide.
        QCOMPARE(stepper->plusButton()->geometry().right(), stepper->width() - 1);
        QN_TAP(stepper->plusButton());
        QCOMPARE(m_proposals.size(), 1);
        QCOMPARE(m_proposals.first().proposed, 3);
    }

    void readOnlyCountStaysReadOnly()
    {
        ECGoodsStepper *stepper = placeStepper(0, 99999, 2);
        stepper->setStepperStyle(2);
        QVERIFY(stepper->textField()->isReadOnly());
        // A detour through another style and a new value must not lose the read-only state when
        // style 2 comes back.
        stepper->setStepperStyle(0);
        stepper->setValue(1);
        stepper->setStepperStyle(2);
        QVERIFY(stepper->textField()->isReadOnly());
        QN_TAP(stepper->textField());
        QTest::keyClicks(stepper->textField(), QStringLiteral("5"));
        QCOMPARE(stepper->textField()->text(), QStringLiteral("1"));
        // Minimum 0: minus at 1 proposes 0, which takes the goods out.
        QN_TAP(stepper->minusButton());
        QCOMPARE(m_proposals.last().proposed, 0);
        // The test plays the owner who accepts the 0. Minus and the field then disappear even in
        // style 2, which shows them for other values.
        stepper->setValue(0);
        QVERIFY(!stepper->minusButton()->isVisible());
        QVERIFY(!stepper->textField()->isVisible());
    }

    void forbiddenInput()
    {
        // With the bounds 1..1 both buttons are already off. What forbidInputView() adds is the
        // read-only field and the grey text, while the number stays shown.
        ECGoodsStepper *stepper = placeStepper(1, 1, 1);
        stepper->forbidInputView();
        QVERIFY(!stepper->minusButton()->isEnabled());
        QVERIFY(!stepper->plusButton()->isEnabled());
        QVERIFY(stepper->textField()->isReadOnly());
        QCOMPARE(stepper->textField()->palette().color(QPalette::Text), QColor(0xbb, 0xbb, 0xbb));
        QCOMPARE(stepper->textField()->text(), QStringLiteral("1"));
    }
};

// The class is declared in a .cpp file, so its moc output has to be included below for Q_OBJECT to
// link.
QN_TEST_MAIN(tst_ECGoodsStepper)
#include "tst_ECGoodsStepper.moc"
