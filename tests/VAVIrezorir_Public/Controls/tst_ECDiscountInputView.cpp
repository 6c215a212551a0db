// The decimal amount input, typed into on the main window: every edit is judged on the text it
// produces at the caret or over the selection; the page hears each accepted change.

#include "QNTestMain.h"
#include "ECDecimalInputRules.h"
#include "ECDiscountInputView.h"
#include "ECEditGateTextField.h"
#include "QNBaseViewController.h"
#include "QNNavigationViewController.h"
#include "QNPageHarness.h"
#include "QNTestInput.h"

#include <QApplication>
#include <QClipboard>
#include <QFontMetricsF>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

// The widget tests type or paste into a real field and check both the text left in it and
// m_notices, the changes the page was told about. The last test calls the rules directly, without
// a page.
class tst_ECDiscountInputView : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_stage;
    QStringList m_notices;

    // Builds an input with the given limits on a pushed page. The observer is attached after the
    // settings, so notices start with what the test itself does; it captures this object, whose
    // list is emptied for each input.
    ECDiscountInputView *showInput(int accuracy, double minimum, double maximum)
    {
        auto *page = new QNBaseViewController;
        auto *input = new ECDiscountInputView(page);
        input->setGeometry(20, 100, 335, 50);
        input->setAccuracyValue(accuracy);
        input->setMinimumValue(minimum);
        input->setMaximumValue(maximum);
        input->setIsShowUnit(false);
        input->setPlaceholder(QStringLiteral("请输入提现金额"));
        m_notices.clear();
        input->observeTextFieldValueChangedBlock = [this](const QString &text) { m_notices << text; };
        m_stage.push(page);
        return input;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(m_stage.start(m_dir, QNPageHarness::Session::None));
    }
    void cleanupTestCase() { m_stage.finish(); }

    void init() { QVERIFY(m_stage.reset()); }
    void cleanup() { QVERIFY(m_stage.popToRoot()); }

    // Each row starts from a text with a caret, or a selection when selLength is above 0, and
    // names the text left after the keys. Keys are judged one at a time, so a refused key leaves
    // the earlier ones standing.
    void typingIsJudgedWhereItLands_data()
    {
        QTest::addColumn<double>("minimum");
        QTest::addColumn<double>("maximum");
        QTest::addColumn<QString>("start");
        QTest::addColumn<int>("selStart");
        QTest::addColumn<int>("selLength");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("shown");
        // A maximum that no row using it comes near, so only the minimum and the decimals decide
        // there.
        const double big = 3.4028234663852886e38;
        QTest::newRow("0.01 key by key") << 0.01 << big << "" << 0 << 0 << "0.01" << "0.01";
        // "0.0" is below the minimum as a number but must be let through, being the way to "0.01".
        // "0.00" has used up both decimals and is refused.
        QTest::newRow("0.00 stops at the cut minimum") << 0.01 << big << "" << 0 << 0 << "0.00" << "0.0";
        QTest::newRow("third decimal refused") << 0.01 << big << "0.01" << 4 << 0 << "5" << "0.01";
        // Position 3 with length 1 selects the "1". Judged on the result, "0.05", the key passes
        // although the field already had two decimals.
        QTest::newRow("a selected decimal can be typed over") << 0.01 << big << "0.01" << 3 << 1 << "5" << "0.05";
        // The result is "31.25", still with two decimals; a rule that just counted the decimals
        // present would refuse the key.
        QTest::newRow("digits before the point while decimals are full") << 0.01 << big << "1.25" << 0 << 0 << "3" << "31.25";
        QTest::newRow("second point refused mid-text") << 0.01 << big << "12.5" << 1 << 0 << "." << "12.5";
        QTest::newRow("max 100, a fourth digit refused") << 0.0 << 100.0 << "" << 0 << 0 << "1000" << "100";
        QTest::newRow("0 before 50 is 050, within 100") << 0.0 << 100.0 << "50" << 0 << 0 << "0" << "050";
        QTest::newRow("1 inside 50 is 510, above 100") << 0.0 << 100.0 << "50" << 1 << 0 << "1" << "50";
        // The first key replaces the selected "99" with "1"; the other two then append, giving
        // "10" and "100", which equals the maximum and is allowed.
        QTest::newRow("selection replaced by 100") << 0.0 << 100.0 << "99" << 0 << 2 << "100" << "100";
        QTest::newRow("letters are not on the keyboard") << 0.0 << 100.0 << "" << 0 << 0 << "1a2" << "12";
    }
    void typingIsJudgedWhereItLands()
    {
        QFETCH(double, minimum);
        QFETCH(double, maximum);
        QFETCH(QString, start);
        QFETCH(int, selStart);
        QFETCH(int, selLength);
        QFETCH(QString, keys);
        QFETCH(QString, shown);
        ECDiscountInputView *input = showInput(2, minimum, maximum);
        QN_TAP(input->textField());
        input->setValue(start);
        // This comes after setValue(), because QLineEdit moves its cursor to the end when its text
        // is set.
        input->textField()->setSelection(selStart, selLength);
        if (selLength == 0)
            input->textField()->setCursorPosition(selStart);
        // Setting the start text is heard by the observer too, so that notice is dropped before
        // typing.
        m_notices.clear();
        QN_TYPE(input->textField(), keys, false);
        QCOMPARE(input->value(), shown);
        // When nothing was accepted the page must hear nothing; otherwise its last notice is the
        // final text.
        if (shown != start)
            QCOMPARE(m_notices.last(), shown);
        else
            QVERIFY(m_notices.isEmpty());
    }

    // A point typed into an empty field is replaced with "0." and the page is not told. It first
    // hears of the text at the next key, as "0.5".
    void lonePointBecomesZeroPointSilently()
    {
        ECDiscountInputView *input = showInput(2, 0.01, 1000);
        QN_TYPE(input->textField(), QStringLiteral("."), false);
        QCOMPARE(input->value(), QStringLiteral("0."));
        QVERIFY(m_notices.isEmpty());
        QN_TYPE(input->textField(), QStringLiteral("5"), false);
        QCOMPARE(m_notices, QStringList{QStringLiteral("0.5")});
        // Deleting is always accepted and heard.
        QN_KEY(input->textField(), Qt::Key_Backspace);
        QCOMPARE(input->value(), QStringLiteral("0."));
        // The same "0." is announced this time because it came from a deletion.
        QCOMPARE(m_notices.last(), QStringLiteral("0."));
    }

    void noDecimalsAndPaste()
    {
        ECDiscountInputView *input = showInput(0, 0, 1000);
        // With an accuracy of 0 the field hints at a digits-only keyboard, so the point is brought
        // in by pasting. It still turns into "0.".
        QVERIFY(input->textField()->inputMethodHints() & Qt::ImhDigitsOnly);
        QApplication::clipboard()->setText(QStringLiteral("."));
        QN_TAP(input->textField());
        QN_KEY(input->textField(), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(input->value(), QStringLiteral("0."));
        // A pasted amount over the limit is refused whole.
        input->setValue(QString());
        QApplication::clipboard()->setText(QStringLiteral("2000"));
        QN_KEY(input->textField(), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(input->value(), QString());
    }

    // With input type 1 the number rules are off, so letters and a second point stay. The unit
    // label needs text as well as setIsShowUnit(true): it is hidden while the field is empty.
    void freeTextAndTheUnit()
    {
        ECDiscountInputView *input = showInput(2, 0.01, 100);
        input->setIsShowUnit(true);
        input->setUnit(QStringLiteral("元"));
        input->setInputType(1);
        QVERIFY(input->unitLabel()->isHidden());
        QN_TYPE(input->textField(), QStringLiteral("abc.1.2"), false);
        QCOMPARE(input->value(), QStringLiteral("abc.1.2"));
        QVERIFY(input->unitLabel()->isVisible());
        const double textWidth = QFontMetricsF(input->textField()->font()).horizontalAdvance(input->value());
        // The unit follows the text at a distance of 2.5. Widget positions are whole pixels, so a
        // difference of up to 1 is accepted.
        QVERIFY(qAbs(input->unitLabel()->x() - (textWidth + 2.5)) <= 1);
        // A value set by the page skips the rules and is heard.
        input->setInputType(0);
        // Back on type 0 with an accuracy of 2, a typed third decimal would be refused, but the
        // page may set five.
        input->setValue(QStringLiteral("1.23456"));
        QCOMPARE(input->value(), QStringLiteral("1.23456"));
        QCOMPARE(m_notices.last(), QStringLiteral("1.23456"));
    }

    void rulesOnTheirOwn_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("location");
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("verdict");
        // Removing all four characters leaves an empty text, which is accepted despite the minimum
        // of 0.01.
        QTest::newRow("deletion of everything") << "0.01" << 0 << 4 << "" << int(ECDecimalInputRules::Verdict::Accept);
        // The selection covers the whole text, so the result is a lone point, just as in an empty
        // field.
        QTest::newRow("point over the whole text") << "12" << 0 << 2 << "." << int(ECDecimalInputRules::Verdict::ReplaceWithZeroPoint);
        QTest::newRow("pasted two points") << "" << 0 << 0 << "1.2.3" << int(ECDecimalInputRules::Verdict::Refuse);
        // Position 5 with length 9 lies past the one-character text and is pulled back to its end.
        // The result is "12", which is within the limits.
        QTest::newRow("range beyond the text is clamped") << "1" << 5 << 9 << "2" << int(ECDecimalInputRules::Verdict::Accept);
    }
    void rulesOnTheirOwn()
    {
        QFETCH(QString, text);
        QFETCH(int, location);
        QFETCH(int, length);
        QFETCH(QString, typed);
        QFETCH(int, verdict);
        // Two decimals, at most 100 and at least 0.01. The maximum comes before the minimum here,
        // the other way round from showInput().
        const ECDecimalInputRules::Settings settings{2, 100, 0.01};
        QCOMPARE(int(ECDecimalInputRules::judge(text, location, length, typed, settings)), verdict);
        // The minimum is written out with six decimals, not in its shortest form; this check is
        // the same for every row.
        QCOMPARE(ECDecimalInputRules::minimumText(0.01), QStringLiteral("0.010000"));
    }
};

// The class with Q_OBJECT is defined in this source file, so its moc output has to be included
// after it.
QN_TEST_MAIN(tst_ECDiscountInputView)
#include "tst_ECDiscountInputView.moc"
