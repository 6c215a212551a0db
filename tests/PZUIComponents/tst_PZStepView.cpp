/*
 * Checks a numeric stepper at two levels: PZStepModel's plain calls for bounds, saturating
 * arithmetic, text parsing and layout, then a shown PZStepView driven by taps and keys. In the
 * view, a press or the end of typing yields a number that is bounded, shown in the field, reported
 * through the change block and used to enable or disable the buttons. StepViewFixture builds the
 * view for the second group and collects the reports in order, so a test can compare a whole
 * sequence. Some tests clear that list first, so that it holds just what the next action causes.
 */
#include "QNTestMain.h"
#include <QLineEdit>
#include <QTest>

#include "PZButton.h"
#include "PZStepModel.h"
#include "PZStepView.h"
#include "QNTestInput.h"
#include "UITextField_PZ.h"

#include <limits>
#include <memory>

namespace {
// The two ends of qint64 serve both as starting points and as expected results where a sum has to
// stop instead of wrapping.
constexpr qint64 kMax = std::numeric_limits<qint64>::max();
constexpr qint64 kMin = std::numeric_limits<qint64>::min();

// A shown stepper that records every number it reports.
struct StepViewFixture
{
    std::unique_ptr<PZStepView> view;
    QList<qint64> reported;

    // The frame is 30 high, so each button is 30 wide and the narrowest full stepper is 30 + 6 +
    // 36 + 6 + 30 = 108.
    explicit StepViewFixture(qint64 minNumber = 0, qint64 maxNumber = 9999, qint64 step = 1)
        : view(std::make_unique<PZStepView>(QRectF(10, 20, 200, 30)))
    {
        view->setMinNumber(minNumber);
        view->setMaxNumber(maxNumber);
        view->setStep(step);
        // The block captures this, so a fixture has to stay at the address where it was built. It
        // is installed after the bounds and the step, so the list records reports from this point
        // on.
        view->setNumberChangeBlock([this](qint64 n) { reported.append(n); });
        view->show();
    }
    // The tap goes to the real button, so a test that expects a report must start from a number
    // that leaves this button enabled.
    void clickAdd() { QN_TAP(view->addBtn()); }
    void clickReduce() { QN_TAP(view->reduceBtn()); }
};
} // namespace

class tst_PZStepView : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test pairs a slot ending in _data with the slot of the same name and runs that slot once
    // for each row, so the two names must change together.
    void updateBoundsAndCaps_data();
    void updateBoundsAndCaps();
    void pressArithmeticSaturates_data();
    void pressArithmeticSaturates();
    void typedTextReadsLikeStrtol_data();
    void typedTextReadsLikeStrtol();
    void layoutGeometry_data();
    void layoutGeometry();

    void pressesBoundAndToggleButtons();
    void pressBeforeFirstUpdateIsBounded();
    void hugeStepDoesNotWrapAround();
    void cappedTextWidensTheField();
    void operateSpaceRelaysOutAtOnce();
    void hiddenAtMinimumKeepsFullWidth();
    void typingNeedsSupportInput();
    void pressEndsTypingFirst();
    void leavingTheCappedTextReadsIt();
    void endOfTypingRules_data();
    void endOfTypingRules();
};

void tst_PZStepView::updateBoundsAndCaps_data()
{
    QTest::addColumn<qint64>("minNumber");
    QTest::addColumn<qint64>("maxNumber");
    QTest::addColumn<qint64>("showMaxNumber");
    QTest::addColumn<qint64>("input");
    QTest::addColumn<qint64>("number");
    QTest::addColumn<QString>("text");
    QTest::addColumn<qint64>("storedMin");
    QTest::addColumn<qint64>("storedMax");

    // 12 lies above 10, so the model stores and shows the bound itself and not the input.
    QTest::newRow("above max") << qint64(0) << qint64(10) << qint64(9999) << qint64(12) << qint64(10) << "10"
                               << qint64(0) << qint64(10);
    QTest::newRow("below min") << qint64(3) << qint64(10) << qint64(9999) << qint64(-5) << qint64(3) << "3"
                               << qint64(3) << qint64(10);
    // Bounds 5 and 2 are exchanged in the model itself, not just for this one comparison:
    // afterwards minNumber is 2 and maxNumber is 5, and 4 lies between them unchanged.
    QTest::newRow("reversed bounds are swapped and stored")
        << qint64(5) << qint64(2) << qint64(9999) << qint64(4) << qint64(4) << "4" << qint64(2) << qint64(5);
    // The display cap touches the text alone. 120 is within 0 to 9999, so number stays 120 while
    // the text becomes the cap followed by a plus.
    QTest::newRow("cap shows plus, number stays") << qint64(0) << qint64(9999) << qint64(99) << qint64(120)
                                                  << qint64(120) << "99+" << qint64(0) << qint64(9999);
    QTest::newRow("at the cap no plus") << qint64(0) << qint64(9999) << qint64(99) << qint64(99) << qint64(99)
                                        << "99" << qint64(0) << qint64(9999);
    // Bounding comes before the cap is compared: 50000 becomes 9999, which equals the cap and is
    // not above it, so no plus appears.
    QTest::newRow("defaults never show plus") << qint64(0) << qint64(9999) << qint64(9999) << qint64(50000)
                                              << qint64(9999) << "9999" << qint64(0) << qint64(9999);
}

void tst_PZStepView::updateBoundsAndCaps()
{
    QFETCH(qint64, minNumber);
    QFETCH(qint64, maxNumber);
    QFETCH(qint64, showMaxNumber);
    QFETCH(qint64, input);
    PZStepModel model;
    model.minNumber = minNumber;
    model.maxNumber = maxNumber;
    model.showMaxNumber = showMaxNumber;
    QFETCH(QString, text);
    // updateNumber returns the text and also changes the model, so this call has to come before
    // the comparisons of number and the stored bounds.
    QCOMPARE(model.updateNumber(input), text);
    QFETCH(qint64, number);
    QCOMPARE(model.number, number);
    QFETCH(qint64, storedMin);
    QCOMPARE(model.minNumber, storedMin);
    QFETCH(qint64, storedMax);
    QCOMPARE(model.maxNumber, storedMax);
}

void tst_PZStepView::pressArithmeticSaturates_data()
{
    QTest::addColumn<qint64>("number");
    QTest::addColumn<qint64>("step");
    QTest::addColumn<qint64>("added");
    QTest::addColumn<qint64>("reduced");

    QTest::newRow("ordinary") << qint64(9) << qint64(3) << qint64(12) << qint64(6);
    // Only the side that would overflow is held: kMax - 1 + 10 stops at kMax, while kMax - 1 - 10
    // is exact at kMax - 11.
    QTest::newRow("add past the top") << kMax - 1 << qint64(10) << kMax << kMax - 11;
    QTest::newRow("reduce past the bottom") << kMin + 1 << qint64(10) << kMin + 11 << kMin;
    // Taking away kMin from 0 would need kMax + 1, which qint64 cannot hold, so the result stops
    // at kMax. Negating the step and adding it would already overflow here.
    QTest::newRow("negative step") << qint64(0) << kMin << kMin << kMax;
    // kMin equals -kMax - 1, so 1 - kMax is kMin + 2 and still fits; the sum 1 + kMax does not.
    QTest::newRow("largest step") << qint64(1) << kMax << kMax << kMin + 2;
}

void tst_PZStepView::pressArithmeticSaturates()
{
    PZStepModel model;
    QFETCH(qint64, number);
    model.number = number;
    QFETCH(qint64, step);
    model.step = step;
    QFETCH(qint64, added);
    // added() leaves number as it was: the reduced() call below still counts from the starting
    // number, 9 - 3 = 6 in the ordinary row and not 12 - 3.
    QCOMPARE(model.added(), added);
    QFETCH(qint64, reduced);
    QCOMPARE(model.reduced(), reduced);
}

void tst_PZStepView::typedTextReadsLikeStrtol_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<qint64>("value");

    QTest::newRow("digits") << "42" << qint64(42);
    // Blanks and tabs before the sign are skipped, then digits are read up to the first character
    // that is not one.
    QTest::newRow("leading space and sign") << " \t-7" << qint64(-7);
    QTest::newRow("plus sign") << "+5" << qint64(5);
    QTest::newRow("digits then letters") << "12ab" << qint64(12);
    // The view's own capped text can come back through this parser, and the plus at its end stops
    // the reading, which leaves 99.
    QTest::newRow("capped text") << "99+" << qint64(99);
    // Text without a leading number gives 0 and no error, so a caller cannot tell it from a typed
    // zero.
    QTest::newRow("no digits") << "abc" << qint64(0);
    QTest::newRow("empty") << "" << qint64(0);
    QTest::newRow("too large") << "99999999999999999999" << kMax;
    QTest::newRow("too small") << "-99999999999999999999" << kMin;
    // The digits alone amount to kMax + 1, so a parser that reads them as a positive qint64 and
    // negates afterwards would hold at kMax and end one short, at kMin + 1.
    QTest::newRow("smallest exactly") << "-9223372036854775808" << kMin;
}

void tst_PZStepView::typedTextReadsLikeStrtol()
{
    QFETCH(QString, text);
    QFETCH(qint64, value);
    QCOMPARE(PZStepModel::parseInteger(text), value);
}

void tst_PZStepView::layoutGeometry_data()
{
    QTest::addColumn<double>("height");
    QTest::addColumn<double>("space");
    QTest::addColumn<double>("titleWidth");
    QTest::addColumn<double>("fieldWidth");
    QTest::addColumn<double>("stepperWidth");

    // The field is as wide as the text plus one space on either side, but at least 36: 8 + 12 = 20
    // gives 36, and 40 + 12 = 52 is taken as it is.
    QTest::newRow("short text takes the minimum") << 30.0 << 6.0 << 8.0 << 36.0 << 108.0;
    QTest::newRow("long text widens the field") << 30.0 << 6.0 << 40.0 << 52.0 << 124.0;
    // 20 + 2 * 10 = 40 exceeds the minimum, and the total is 24 + 10 + 40 + 10 + 24 = 108.
    QTest::newRow("wider space") << 24.0 << 10.0 << 20.0 << 40.0 << 108.0;
}

void tst_PZStepView::layoutGeometry()
{
    QFETCH(double, height);
    QFETCH(double, space);
    QFETCH(double, fieldWidth);
    QFETCH(double, titleWidth);
    // The width of 500 does not reach the result; the stepper's width is worked out from its
    // parts. The origin (7, 9) appears in the stepper's frame alone, since the inner frames are
    // relative to the stepper.
    const PZStepLayoutFrames f = PZStepModel::layout(QRectF(7, 9, 500, height), space, titleWidth);
    QCOMPARE(f.reduceBtn, QRectF(0, 0, height, height));
    QCOMPARE(f.numberTextField, QRectF(height + space, 0, fieldWidth, height));
    QCOMPARE(f.addBtn, QRectF(height + fieldWidth + 2 * space, 0, height, height));
    QFETCH(double, stepperWidth);
    QCOMPARE(f.stepper, QRectF(7, 9, stepperWidth, height));
    QCOMPARE(f.operateBtnSize, QSizeF(height, height));
}

void tst_PZStepView::pressesBoundAndToggleButtons()
{
    {
        StepViewFixture f(0, 10, 3);
        f.view->updateNumber(9);
        f.clickAdd();
        // 9 + 3 = 12 is over the maximum, so the press reports 10 and the add button goes dead at
        // the bound.
        QCOMPARE(f.reported.last(), qint64(10));
        QVERIFY(!f.view->addBtn()->isEnabled());
        QVERIFY(f.view->reduceBtn()->isEnabled());
        QCOMPARE(f.view->numberTextField()->text(), QStringLiteral("10"));
    }
    {
        StepViewFixture f(0, 1, 1);
        f.view->updateNumber(0);
        f.clickAdd();
        QCOMPARE(f.reported.last(), qint64(1));
        QVERIFY(!f.view->addBtn()->isEnabled());
        QVERIFY(f.view->reduceBtn()->isEnabled());
        f.clickReduce();
        // The first 0 comes from updateNumber, which reports just as a press does. Each press then
        // moves to the other end and swaps which button is enabled.
        QCOMPARE(f.reported, (QList<qint64>{0, 1, 0}));
        QVERIFY(!f.view->reduceBtn()->isEnabled());
        QVERIFY(f.view->addBtn()->isEnabled());
    }
}

void tst_PZStepView::pressBeforeFirstUpdateIsBounded()
{
    StepViewFixture f;
    QCOMPARE(f.view->numberTextField()->text(), QStringLiteral("0"));
    // The number already equals the minimum, but the buttons are first matched to the bounds by an
    // update, so this one still accepts a press.
    QVERIFY(f.view->reduceBtn()->isEnabled());
    f.clickReduce();
    // 0 - 1 is raised back to 0 and is reported even though the number did not change.
    QCOMPARE(f.reported, QList<qint64>{0});
    QVERIFY(!f.view->reduceBtn()->isEnabled());
}

void tst_PZStepView::hugeStepDoesNotWrapAround()
{
    // A wrapped sum would turn negative and be bounded to the minimum.
    StepViewFixture f(0, kMax, kMax);
    // Without a higher cap the field would show a capped text for these numbers; the reported
    // number does not depend on it.
    f.view->setShowMaxNumber(kMax);
    f.view->updateNumber(kMax - 1);
    f.clickAdd();
    QCOMPARE(f.reported.last(), kMax);

    // The same in the other direction: a wrapped kMin + 1 - kMax would be 2, and bounding would
    // turn that into the maximum, 0.
    StepViewFixture g(kMin, 0, kMax);
    g.view->updateNumber(kMin + 1);
    g.clickReduce();
    QCOMPARE(g.reported.last(), kMin);
}

void tst_PZStepView::cappedTextWidensTheField()
{
    StepViewFixture f;
    f.view->setShowMaxNumber(99);
    f.view->updateNumber(120);
    QCOMPARE(f.reported.last(), qint64(120));
    QLineEdit *field = f.view->numberTextField();
    QCOMPARE(field->text(), QStringLiteral("99+"));
    // The text width depends on the font, so it is measured here; 12 is the default space of 6 on
    // both sides.
    const double needed = UITextField_PZ::titleSize(field).width() + 12;
    QCOMPARE(f.view->numberSize().width(), std::max(36.0, needed));
    QCOMPARE(f.view->frame().width(), 60 + 12 + std::max(36.0, needed));
}

void tst_PZStepView::operateSpaceRelaysOutAtOnce()
{
    StepViewFixture f;
    QCOMPARE(f.view->frame(), QRectF(10, 20, 108, 30));
    QCOMPARE(f.view->numberTextFieldFrame(), QRectF(36, 0, 36, 30));
    QCOMPARE(f.view->addBtnFrame(), QRectF(78, 0, 30, 30));
    // The title width is read before the space changes, because the text stays the same and only
    // the padding around it grows from 12 to 20.
    const double title = UITextField_PZ::titleSize(f.view->numberTextField()).width();
    f.view->setOperateSpace(10);
    QCOMPARE(f.view->frame().width(), 60 + 20 + std::max(36.0, title + 20));
    // frame() keeps fractions while the widget's geometry holds whole pixels, so the expected
    // width is rounded.
    QCOMPARE(f.view->geometry().width(), int(std::lround(f.view->frame().width())));
}

void tst_PZStepView::hiddenAtMinimumKeepsFullWidth()
{
    StepViewFixture f(2, 10);
    f.view->setHiddenReduceNumber_minNumber(true);
    f.view->updateNumber(2);
    // isHidden() reads the widget's own hidden state, so the result does not depend on whether the
    // parent is on screen.
    QVERIFY(f.view->reduceBtn()->isHidden());
    QVERIFY(f.view->numberTextField()->isHidden());
    QVERIFY(!f.view->addBtn()->isHidden());
    QCOMPARE(f.view->frame().width(), 108.0);
    // The add button keeps its place, 30 + 6 + 36 + 6 = 78, as if the hidden parts were still
    // there.
    QCOMPARE(f.view->addBtnFrame().x(), 78.0);
    // The press moves 2 to 3, away from the minimum, which brings both hidden parts back.
    f.clickAdd();
    QVERIFY(!f.view->reduceBtn()->isHidden());
    QVERIFY(!f.view->numberTextField()->isHidden());
}

void tst_PZStepView::typingNeedsSupportInput()
{
    StepViewFixture f;
    QVERIFY(!f.view->numberTextField()->isEnabled());
    f.view->setSupportInput(true);
    QVERIFY(f.view->numberTextField()->isEnabled());
    f.view->setSupportInput(false);
    QVERIFY(!f.view->numberTextField()->isEnabled());
}

void tst_PZStepView::pressEndsTypingFirst()
{
    StepViewFixture f(0, 100, 1);
    f.view->setSupportInput(true);
    f.view->updateNumber(3);
    QLineEdit *field = f.view->numberTextField();
    QN_TYPE(field, QStringLiteral("12ab"));
    // Drops the report of 3 made by updateNumber, so that the list holds what the press causes.
    f.reported.clear();
    f.clickAdd();
    // The typed number is applied before the press adds its step.
    QCOMPARE(f.reported, (QList<qint64>{12, 13}));
    QCOMPARE(field->text(), QStringLiteral("13"));
}

// Editing begun on "99+" and ended by a press without a key typed: the field is read back (99)
// before the press adds its step.
void tst_PZStepView::leavingTheCappedTextReadsIt()
{
    StepViewFixture f(0, 9999, 1);
    f.view->setShowMaxNumber(99);
    f.view->setSupportInput(true);
    f.view->updateNumber(120);
    QLineEdit *field = f.view->numberTextField();
    QCOMPARE(field->text(), QStringLiteral("99+"));
    QN_TAP(field);
    // Focus may arrive later than the tap. Without it no editing would have begun, and the press
    // would have nothing to end.
    QTRY_VERIFY(field->hasFocus());
    f.reported.clear();
    f.clickAdd();
    // Reading the field replaces the stored 120 by 99, so the press reports 100 and not 121.
    QCOMPARE(f.reported, (QList<qint64>{99, 100}));
}

void tst_PZStepView::endOfTypingRules_data()
{
    QTest::addColumn<qint64>("minNumber");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<qint64>("number");

    // Empty text parses as 0, which is then raised to the minimum of 1. With a minimum of 0 the
    // row could not tell the two steps apart.
    QTest::newRow("empty goes to the minimum") << qint64(1) << "" << qint64(1);
    QTest::newRow("letters after digits") << qint64(0) << "12xy" << qint64(12);
    QTest::newRow("capped text") << qint64(0) << "99+" << qint64(99);
    QTest::newRow("beyond max") << qint64(0) << "123456" << qint64(9999);
    QTest::newRow("negative raised to min") << qint64(0) << "-4" << qint64(0);
}

void tst_PZStepView::endOfTypingRules()
{
    QFETCH(qint64, minNumber);
    StepViewFixture f(minNumber);
    f.view->setSupportInput(true);
    QFETCH(QString, typed);
    // Typed into the field and confirmed with the return key, as the merchant does.
    QN_TYPE(f.view->numberTextField(), typed);
    QN_KEY(f.view->numberTextField(), Qt::Key_Return);
    QFETCH(qint64, number);
    // last() needs at least one report, so the return key must lead to one even if the number
    // stays the same, as with -4 raised to 0.
    QCOMPARE(f.reported.last(), number);
}

QN_TEST_MAIN(tst_PZStepView)
#include "tst_PZStepView.moc"
