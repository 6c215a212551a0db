// The quantity stepper driven as a user drives it: taps on its buttons and digits typed into
// its field, with what it then shows, which buttons still work and what its owner was told.

#include "QNTestMain.h"
#include "QNStepper.h"
#include "QNTestInput.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <limits>
#include <memory>

// Builds a fresh stepper in its own window for each case, sends it simulated input and compares
// three things: the text in the field, the enabled state of the buttons, and the ordered log in
// m_events. The log is filled by the stepper's callbacks, so a comparison against it checks the
// order and number of calls as well as their arguments. Table-driven tests take their rows from
// the method of the same name ending in _data. Each test calls makeStepper before it touches
// m_stepper, and cleanup then destroys the window.
class tst_QNStepper : public QObject
{
    Q_OBJECT

    std::unique_ptr<QWidget> m_window;
    // Owned by m_window as its child, so it is valid only from makeStepper until the window is
    // replaced or reset.
    QNStepper *m_stepper = nullptr;
    // One entry per callback in call order: "max", "min" or "changed from->to".
    QStringList m_events;

    // Sets the limits before the value, so that the value is judged against the range under test.
    // A QVERIFY that fails in here returns from this helper only; the calling test carries on with
    // its next line, though it is already marked as failed.
    void makeStepper(qint64 minimum, qint64 maximum, qint64 value, qint64 step = 1)
    {
        // A second call within one test destroys the earlier window, and its stepper with it, as
        // soon as the new one is assigned.
        m_window = std::make_unique<QWidget>();
        m_window->resize(375, 200);
        m_stepper = new QNStepper(m_window.get());
        m_stepper->setGeometry(20, 20, 200, 36);
        m_stepper->setMinimumValue(minimum);
        m_stepper->setMaximumValue(maximum);
        m_stepper->setValue(value);
        m_stepper->setStepValue(step);
        // The callbacks are attached after the range, value and step are set, so the setup itself
        // leaves nothing in the log.
        m_stepper->valueDidMax = [this] { m_events << QStringLiteral("max"); };
        m_stepper->valueDidMin = [this] { m_events << QStringLiteral("min"); };
        m_stepper->valueDidChanged = [this](qint64 from, qint64 to) {
            m_events << QStringLiteral("changed %1->%2").arg(from).arg(to);
        };
        m_events.clear();
        m_window->show();
        // Taps and keys need a window that is really on screen; the wait gives up with false after
        // a timeout.
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }

private slots:
    // Qt Test runs this after each test function and after each data row, also when that row
    // failed, so no window or log entry reaches the next case.
    void cleanup()
    {
        m_window.reset();
        m_events.clear();
    }

    void startsInTheWholeRange()
    {
        // With the limits at both ends of qint64, 0 lies strictly inside, so both buttons must be
        // enabled. The step falls back to makeStepper's default of 1.
        makeStepper(std::numeric_limits<qint64>::min(), std::numeric_limits<qint64>::max(), 0);
        QCOMPARE(m_stepper->textField()->text(), QStringLiteral("0"));
        QVERIFY(m_stepper->minusBtn()->isEnabled());
        QVERIFY(m_stepper->plusBtn()->isEnabled());
        QCOMPARE(m_stepper->stepValue(), qint64(1));
        QCOMPARE(m_stepper->minusBtn()->width(), 28);
        QCOMPARE(m_stepper->plusBtn()->width(), 28);
        // The field fills what the buttons and the two 10-point gaps leave.
        QCOMPARE(m_stepper->textField()->width(), 200 - 2 * 28 - 2 * 10);
        // The hint is 56 for the buttons, 20 for the gaps and 50 for the field, 126 in all; at the
        // real width of 200 the field gets 124 instead.
        QCOMPARE(m_stepper->sizeHint().width(), 2 * 28 + 2 * 10 + 50);
    }

    // The events column shows when a limit is reported: a step that would overshoot logs "max" or
    // "min" before its change, while a step that lands exactly on the limit logs the change alone.
    void buttonSteps_data()
    {
        QTest::addColumn<qint64>("minimum");
        QTest::addColumn<qint64>("maximum");
        QTest::addColumn<qint64>("value");
        QTest::addColumn<qint64>("step");
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("taps");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("minusEnabled");
        QTest::addColumn<bool>("plusEnabled");
        QTest::addColumn<QStringList>("events");
        // 9 + 5 would be 14, so the value is held at 10: the limit is reported first, then the
        // change with the value really reached.
        QTest::newRow("plus past the maximum stops at it")
            << qint64(0) << qint64(10) << qint64(9) << qint64(5) << "plus" << 1 << "10" << true << false
            << QStringList{"max", "changed 9->10"};
        QTest::newRow("minus past the minimum stops at it")
            << qint64(1) << qint64(10) << qint64(3) << qint64(5) << "minus" << 1 << "1" << false << true
            << QStringList{"min", "changed 3->1"};
        QTest::newRow("plus inside the range")
            << qint64(0) << qint64(10) << qint64(4) << qint64(1) << "plus" << 2 << "6" << true << true
            << QStringList{"changed 4->5", "changed 5->6"};
        // 4 - 2 is exactly the minimum of 2: minus goes dead, but no "min" is logged because
        // nothing was cut off.
        QTest::newRow("minus onto the minimum disables minus")
            << qint64(2) << qint64(10) << qint64(4) << qint64(2) << "minus" << 1 << "2" << false << true
            << QStringList{"changed 4->2"};
        QTest::newRow("plus onto the maximum disables plus")
            << qint64(0) << qint64(10) << qint64(7) << qint64(3) << "plus" << 1 << "10" << true << false
            << QStringList{"changed 7->10"};
        // The value is one below the largest qint64 and the step is that largest number, so a
        // plain sum would overflow. The stepper must still land on the maximum and report it as an
        // ordinary overshoot.
        QTest::newRow("a step past the 64-bit range lands on the maximum")
            << qint64(0) << std::numeric_limits<qint64>::max() << std::numeric_limits<qint64>::max() - 1
            << std::numeric_limits<qint64>::max() << "plus" << 1 << "9223372036854775807" << true << false
            << QStringList{"max", "changed 9223372036854775806->9223372036854775807"};
    }
    void buttonSteps()
    {
        QFETCH(qint64, minimum);
        QFETCH(qint64, maximum);
        QFETCH(qint64, value);
        QFETCH(qint64, step);
        QFETCH(QString, button);
        QFETCH(int, taps);
        QFETCH(QString, shown);
        QFETCH(bool, minusEnabled);
        QFETCH(bool, plusEnabled);
        QFETCH(QStringList, events);
        makeStepper(minimum, maximum, value, step);
        // Anything other than "plus" in the button column means the minus button.
        QPushButton *target = button == QLatin1String("plus") ? m_stepper->plusBtn() : m_stepper->minusBtn();
        for (int i = 0; i < taps; ++i)
            QN_TAP(target);
        QCOMPARE(m_stepper->textField()->text(), shown);
        // The held value is compared as text, so the one "shown" column checks both the field and
        // the number behind it.
        QCOMPARE(QString::number(m_stepper->value()), shown);
        QCOMPARE(m_stepper->minusBtn()->isEnabled(), minusEnabled);
        QCOMPARE(m_stepper->plusBtn()->isEnabled(), plusEnabled);
        // Compares the whole list, so an extra or missing callback fails the row; two taps from 4
        // must give exactly two changes.
        QCOMPARE(m_events, events);
        // A disabled button is out of a user's reach: nothing more can happen through it.
        if (!plusEnabled)
            QVERIFY(!QNUserInput::whyUnreachable(m_stepper->plusBtn()).isEmpty());
        if (!minusEnabled)
            QVERIFY(!QNUserInput::whyUnreachable(m_stepper->minusBtn()).isEmpty());
    }

    // The first tap is refused and must leave no trace in field or log; the second is allowed and
    // goes the other way. The refused 6 must not linger: the second question is again asked from
    // 5.
    void ownerCanVetoAButtonStep()
    {
        makeStepper(0, 10, 5);
        QList<QPair<qint64, qint64>> asked;
        bool allow = false;
        // Captures the test's local variables by reference, so every action that can trigger it
        // has to happen inside this method.
        m_stepper->valueShouldChanged = [&](qint64 current, qint64 proposed) {
            asked.append({current, proposed});
            return allow;
        };
        QN_TAP(m_stepper->plusBtn());
        QCOMPARE(m_stepper->textField()->text(), QStringLiteral("5"));
        QVERIFY(m_events.isEmpty());
        allow = true;
        QN_TAP(m_stepper->minusBtn());
        QCOMPARE(m_stepper->textField()->text(), QStringLiteral("4"));
        QCOMPARE(asked, (QList<QPair<qint64, qint64>>{{5, 6}, {5, 4}}));
        // Typing never asks.
        QN_TYPE(m_stepper->textField(), "8");
        // Still the two questions from the taps, although typing 8 changed the value.
        QCOMPARE(asked.size(), 2);
        QCOMPARE(m_stepper->value(), qint64(8));
    }

    // Typing is judged digit by digit. A number above the maximum is cut at once, but one below
    // the minimum may be the start of a longer number, so it stays in the field and the held value
    // waits until editing ends.
    void typing_data()
    {
        QTest::addColumn<qint64>("minimum");
        QTest::addColumn<qint64>("maximum");
        QTest::addColumn<qint64>("value");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("endEditing");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<qint64>("held");
        QTest::addColumn<QStringList>("events");
        // The 1 is below 10 and changes nothing yet; the 5 makes 15, which is in range, so the
        // only change runs straight from 10 to 15.
        QTest::newRow("a number above the minimum typed digit by digit")
            << qint64(10) << qint64(100) << qint64(10) << "15" << false << "15" << qint64(15)
            << QStringList{"changed 10->15"};
        QTest::newRow("a first digit below the minimum is left as typed")
            << qint64(10) << qint64(100) << qint64(10) << "1" << false << "1" << qint64(10) << QStringList{};
        // Return pulls 5 up to 10. The held value was 10 all along, so the limit is reported
        // without a change.
        QTest::newRow("below the minimum when editing ends")
            << qint64(10) << qint64(100) << qint64(10) << "5" << true << "10" << qint64(10) << QStringList{"min"};
        // Same input as the row before, but the held value is 40, so the correction is also a
        // change.
        QTest::newRow("below the minimum from a higher value")
            << qint64(10) << qint64(100) << qint64(40) << "5" << true << "10" << qint64(10)
            << QStringList{"min", "changed 40->10"};
        // 15 is accepted on the way, then 150 overshoots: the log has one change for the second
        // digit, and the limit plus a change for the third.
        QTest::newRow("above the maximum is clamped at once")
            << qint64(10) << qint64(100) << qint64(10) << "150" << false << "100" << qint64(100)
            << QStringList{"changed 10->15", "max", "changed 15->100"};
        // At a minimum of 0 the emptied field already counts as 0, hence the change from 3 to 0.
        // Both zeros then alter nothing, and the 7 replaces them.
        QTest::newRow("leading zeros disappear")
            << qint64(0) << qint64(100) << qint64(3) << "007" << false << "7" << qint64(7)
            << QStringList{"changed 3->0", "changed 0->7"};
        // (The field is emptied first, which at a minimum above 0 waits for more digits.)
        QTest::newRow("typing the held value calls nothing")
            << qint64(1) << qint64(100) << qint64(4) << "4" << true << "4" << qint64(4) << QStringList{};
    }
    void typing()
    {
        QFETCH(qint64, minimum);
        QFETCH(qint64, maximum);
        QFETCH(qint64, value);
        QFETCH(QString, typed);
        QFETCH(bool, endEditing);
        QFETCH(QString, shown);
        QFETCH(qint64, held);
        QFETCH(QStringList, events);
        makeStepper(minimum, maximum, value);
        QN_TYPE(m_stepper->textField(), typed);
        if (endEditing)
            QN_KEY(m_stepper->textField(), Qt::Key_Return);
        QCOMPARE(m_stepper->textField()->text(), shown);
        QCOMPARE(m_stepper->value(), held);
        QCOMPARE(m_events, events);
    }

    // Three separate steppers, each makeStepper call starting again with an empty log.
    void numbersPastTheRangeAndLetters()
    {
        makeStepper(0, 1000, 1);
        QN_TYPE(m_stepper->textField(), QString(25, QLatin1Char('9')));
        QCOMPARE(m_stepper->textField()->text(), QStringLiteral("1000"));
        QCOMPARE(m_stepper->value(), qint64(1000));
        // Emptying gives 0, then three nines fit below 1000 and the fourth overshoots. Only the
        // first six entries are fixed here.
        QCOMPARE(m_events.mid(0, 6), (QStringList{"changed 1->0", "changed 0->9", "changed 9->99", "changed 99->999",
                                                  "max", "changed 999->1000"}));
        // The sixth entry is a change, so a last entry of "max" proves that digits typed at the
        // limit report it again without a change.
        QCOMPARE(m_events.last(), QStringLiteral("max"));

        makeStepper(0, std::numeric_limits<qint64>::max(), 1);
        // Eighteen nines still fit in a qint64 and nineteen do not, so the later digits form
        // numbers the type cannot hold; the field must settle on the maximum instead of wrapping
        // or going blank.
        QN_TYPE(m_stepper->textField(), QString(25, QLatin1Char('9')));
        QCOMPARE(m_stepper->textField()->text(), QStringLiteral("9223372036854775807"));

        makeStepper(0, 100, 6);
        QN_TYPE(m_stepper->textField(), "a-b", false); // the number pad has no such keys
        QCOMPARE(m_stepper->textField()->text(), QStringLiteral("6"));
        // An empty log also shows that the field was not emptied first: at a minimum of 0 that
        // would have logged a change from 6 to 0.
        QVERIFY(m_events.isEmpty());
    }

    // An empty field means 0 where 0 is the minimum. With a minimum of 5 it stays empty, since
    // digits may follow, and becomes 5 on Return.
    void clearingTheField_data()
    {
        QTest::addColumn<qint64>("minimum");
        QTest::addColumn<QString>("shownAtOnce");
        QTest::addColumn<QString>("shownAtEnd");
        QTest::newRow("minimum 0: 0 at once") << qint64(0) << "0" << "0";
        QTest::newRow("minimum 5: the minimum when editing ends") << qint64(5) << "" << "5";
    }
    void clearingTheField()
    {
        QFETCH(qint64, minimum);
        QFETCH(QString, shownAtOnce);
        QFETCH(QString, shownAtEnd);
        makeStepper(minimum, 100, 42);
        QN_TYPE(m_stepper->textField(), QString()); // selects what the field holds
        QN_KEY(m_stepper->textField(), Qt::Key_Backspace);
        QCOMPARE(m_stepper->textField()->text(), shownAtOnce);
        QN_KEY(m_stepper->textField(), Qt::Key_Return);
        QCOMPARE(m_stepper->textField()->text(), shownAtEnd);
        QCOMPARE(QString::number(m_stepper->value()), shownAtEnd);
    }

    // Neither the emptied field nor the 1 moves the held 3, so Return corrects the text and logs
    // the limit alone.
    void typingAtTheMinimumAgainReportsOnlyTheLimit()
    {
        makeStepper(3, 100, 3);
        QVERIFY(!m_stepper->minusBtn()->isEnabled());
        QN_TYPE(m_stepper->textField(), "1");
        QN_KEY(m_stepper->textField(), Qt::Key_Return);
        QCOMPARE(m_stepper->textField()->text(), QStringLiteral("3"));
        QCOMPARE(m_events, QStringList{"min"});
    }

    // A setter stays silent while its argument needs no correction, even if the value moves, as
    // from 5 to 7. Only a clamp calls back.
    void settersClampAndReport_data()
    {
        QTest::addColumn<QString>("setter");
        QTest::addColumn<qint64>("argument");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("minusEnabled");
        QTest::addColumn<bool>("plusEnabled");
        QTest::addColumn<QStringList>("events");
        // Each starts at 5 in [0, 10].
        QTest::newRow("value inside") << "value" << qint64(7) << "7" << true << true << QStringList{};
        // The change starts from the rejected 20, not from the 5 held before.
        QTest::newRow("value above") << "value" << qint64(20) << "10" << true << false
                                     << QStringList{"max", "changed 20->10"};
        QTest::newRow("value below") << "value" << qint64(-4) << "0" << false << true
                                     << QStringList{"min", "changed -4->0"};
        // When a limit moves, the change starts from the held value, here 5; the argument 8 is
        // where it ends.
        QTest::newRow("minimum raised past the value") << "minimum" << qint64(8) << "8" << false << true
                                                       << QStringList{"min", "changed 5->8"};
        QTest::newRow("maximum lowered past the value") << "maximum" << qint64(3) << "3" << true << false
                                                        << QStringList{"max", "changed 5->3"};
        // The value equals the new minimum, so nothing is clamped or logged, yet minus must still
        // be disabled.
        QTest::newRow("minimum onto the value") << "minimum" << qint64(5) << "5" << false << true << QStringList{};
    }
    void settersClampAndReport()
    {
        QFETCH(QString, setter);
        QFETCH(qint64, argument);
        QFETCH(QString, shown);
        QFETCH(bool, minusEnabled);
        QFETCH(bool, plusEnabled);
        QFETCH(QStringList, events);
        makeStepper(0, 10, 5);
        if (setter == QLatin1String("value"))
            m_stepper->setValue(argument);
        else if (setter == QLatin1String("minimum"))
            m_stepper->setMinimumValue(argument);
        else
            m_stepper->setMaximumValue(argument);
        QCOMPARE(m_stepper->textField()->text(), shown);
        QCOMPARE(m_stepper->minusBtn()->isEnabled(), minusEnabled);
        QCOMPARE(m_stepper->plusBtn()->isEnabled(), plusEnabled);
        QCOMPARE(m_events, events);
    }

    void equalLimitsPinTheValue()
    {
        makeStepper(4, 4, 4);
        QVERIFY(!m_stepper->minusBtn()->isEnabled());
        QVERIFY(!m_stepper->plusBtn()->isEnabled());
        // The emptied field waits because the minimum is above 0; the 9 is then cut to 4, which is
        // the held value, so "max" comes without a change.
        QN_TYPE(m_stepper->textField(), "9");
        QCOMPARE(m_stepper->textField()->text(), QStringLiteral("4"));
        QVERIFY(m_stepper->minusBtn()->isEnabled()); // a request above leaves minus enabled
        QVERIFY(!m_stepper->plusBtn()->isEnabled());
        QCOMPARE(m_events, QStringList{"max"});
    }

    void notInputableStillSteps()
    {
        makeStepper(0, 10, 2);
        m_stepper->setInputable(false);
        // Calls the function directly because refusal is the expected result here: the text it
        // returns must not be empty.
        QVERIFY(!QNUserInput::type(m_stepper->textField(), QStringLiteral("7")).isEmpty());
        QCOMPARE(m_stepper->textField()->text(), QStringLiteral("2"));
        QN_TAP(m_stepper->plusBtn());
        QCOMPARE(m_stepper->textField()->text(), QStringLiteral("3"));
        QCOMPARE(m_events, QStringList{"changed 2->3"});
    }
};

// The class is declared in a .cpp file with Q_OBJECT, so the moc output has to be included after
// it.
QN_TEST_MAIN(tst_QNStepper)
#include "tst_QNStepper.moc"
