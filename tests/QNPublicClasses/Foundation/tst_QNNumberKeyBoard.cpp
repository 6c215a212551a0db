// The numeric keypad as a user presses it: digit keys, the bottom-left key of each variant and
// the delete key tapped and held, with what each hands to its owner. The click sound never
// plays here (playback is reported unavailable), which must not change what the keys do.

#include "QNTestMain.h"
#include "MediaSupport.h"
#include "MyAudioTool.h"
#include "QNNumberKeyBoard.h"
#include "QNNumberKeyButton.h"
#include "QNScreen.h"
#include "QNTestInput.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QThreadPool>
#include <QTimer>

#include <memory>

// Each test that needs a keypad builds one with makeKeyboard, whose callbacks write into the
// members below, and then compares those members with what it pressed. cleanup destroys the window
// after each test, so no keypad is shared between tests.
class tst_QNNumberKeyBoard : public QObject
{
    Q_OBJECT

    std::unique_ptr<QWidget> m_window;
    // Not owned here: the keypad is given m_window as its parent and goes with it. After cleanup
    // the pointer is stale until makeKeyboard sets it again.
    QNNumberKeyBoard *m_keyboard = nullptr;
    QStringList m_digits;
    QStringList m_leftBottom;
    int m_deletes = 0;
    bool m_deleteArgumentsNull = true;

    // Resets the records before the keypad exists, so they hold only what this keypad reports.
    // Without the digit callback an empty function is passed, while the other two callbacks are
    // always present.
    void makeKeyboard(qint64 type, bool withDigitCallback = true)
    {
        m_window = std::make_unique<QWidget>();
        m_window->resize(375, 812);
        m_digits.clear();
        m_leftBottom.clear();
        m_deletes = 0;
        m_deleteArgumentsNull = true;
        std::function<void(const QString &)> digits;
        if (withDigitCallback)
            digits = [this](const QString &key) { m_digits << key; };
        m_keyboard = QNNumberKeyBoard::loadKeyboardWithType(
            type, digits, [this](const QString &key) { m_leftBottom << key; },
            [this](const QVariant &argument) {
                ++m_deletes;
                // Once a call brings a valid argument this stays false, so one check at the end of
                // a test covers every delete step in it.
                m_deleteArgumentsNull = m_deleteArgumentsNull && !argument.isValid();
            },
            m_window.get());
        // Sits the keypad on the bottom edge of the window: with a height of 260 its top is at 812
        // - 260 = 552.
        m_keyboard->move(0, 812 - m_keyboard->height());
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }

private slots:
    void initTestCase() { platform::MediaSupport::overridePlaybackAvailable(false); }

    void cleanupTestCase()
    {
        // Tasks still in the global pool finish before the override is lifted, so none of them can
        // meet the real playback state.
        QThreadPool::globalInstance()->waitForDone();
        platform::MediaSupport::resetOverride();
    }

    // Runs after every test, failed ones included. The screen size is global and
    // sizeFollowsTheScreen changes it, so it is put back to 375 by 812 for the tests that follow.
    void cleanup()
    {
        m_window.reset();
        QNScreen::setMainScreenSize(QSizeF(375, 812));
    }

    void sizeFollowsTheScreen_data()
    {
        QTest::addColumn<double>("screenWidth");
        QTest::addColumn<QSize>("size");
        // The height scales with the width and is rounded to the nearest point. The next two rows
        // pin this from both sides: 287.04 goes down to 287, which rounding up would miss, and
        // 221.87 goes up to 222, which truncation would miss.
        QTest::newRow("375 points wide") << 375.0 << QSize(375, 260);
        QTest::newRow("414 points wide") << 414.0 << QSize(414, 287); // 260 × 414 / 375 = 287.04
        QTest::newRow("320 points wide") << 320.0 << QSize(320, 222); // 221.87
    }
    void sizeFollowsTheScreen()
    {
        QFETCH(double, screenWidth);
        QFETCH(QSize, size);
        // Set before the keypad is built, because its size is compared straight after loading.
        QNScreen::setMainScreenSize(QSizeF(screenWidth, 812));
        makeKeyboard(2);
        QCOMPARE(m_keyboard->size(), size);
        QCOMPARE(m_keyboard->keyboardType(), qint64(2));
    }

    void digitKeysReportTheirTitles_data()
    {
        QTest::addColumn<int>("digit");
        for (int digit = 0; digit <= 9; ++digit)
            QTest::newRow(qPrintable(QString::number(digit))) << digit;
    }
    void digitKeysReportTheirTitles()
    {
        QFETCH(int, digit);
        makeKeyboard(1);
        // Digit keys carry the tag 1000 plus their digit, so 0 is found at 1000 and 9 at 1009.
        QPushButton *key = m_keyboard->keyWithTag(1000 + digit);
        QVERIFY(key);
        QCOMPARE(key->text(), QString::number(digit));
        QN_TAP(key);
        QCOMPARE(m_digits, QStringList{QString::number(digit)});
        // A digit must reach the digit callback alone, so the other two channels are checked for
        // silence.
        QVERIFY(m_leftBottom.isEmpty());
        QCOMPARE(m_deletes, 0);
    }

    void keysArePlacedLikeAPhonePad()
    {
        makeKeyboard(2);
        // 1 2 3 / 4 5 6 / 7 8 9 / left-bottom 0 delete, in equal columns and rows.
        const auto centre = [](QWidget *w) { return w->geometry().center(); };
        // Positions come from geometry(), which is relative to the parent, so the centres can be
        // compared only between keys that share one parent.
        QPushButton *one = m_keyboard->keyWithTag(1001);
        QPushButton *three = m_keyboard->keyWithTag(1003);
        QPushButton *seven = m_keyboard->keyWithTag(1007);
        QPushButton *zero = m_keyboard->keyWithTag(1000);
        QCOMPARE(centre(one).y(), centre(three).y());
        QVERIFY(centre(one).x() < centre(m_keyboard->keyWithTag(1002)).x());
        QVERIFY(centre(seven).y() < centre(zero).y());
        // Exact equality, not just order: the bottom row must line up with the columns above it,
        // with the left key under 1, zero under 2 and delete under 3.
        QCOMPARE(centre(m_keyboard->leftBottomButton()).x(), centre(one).x());
        QCOMPARE(centre(zero).x(), centre(m_keyboard->keyWithTag(1002)).x());
        QCOMPARE(centre(m_keyboard->rightBottomButton()).x(), centre(three).x());
        QCOMPARE(centre(m_keyboard->rightBottomButton()).y(), centre(zero).y());
    }

    void bottomLeftKeyPerVariant_data()
    {
        QTest::addColumn<qint64>("type");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("pressable");
        QTest::addColumn<QStringList>("reported");
        QTest::newRow("plain: its own title") << qint64(0) << "." << true << QStringList{"."};
        QTest::newRow("integer: blank and disabled") << qint64(1) << "" << false << QStringList{};
        // The one row where the title and the reported text differ, which shows that the callback
        // does not simply pass on what the key displays.
        QTest::newRow("decimal: a middle dot reporting a full stop") << qint64(2) << "·" << true << QStringList{"."};
        // An unknown type gives the same key as type 0 and must not fail.
        QTest::newRow("unknown type: stored only") << qint64(7) << "." << true << QStringList{"."};
    }
    void bottomLeftKeyPerVariant()
    {
        QFETCH(qint64, type);
        QFETCH(QString, shown);
        QFETCH(bool, pressable);
        QFETCH(QStringList, reported);
        makeKeyboard(type);
        QPushButton *key = m_keyboard->leftBottomButton();
        QCOMPARE(key->text(), shown);
        // A disabled key cannot be tapped, so the test asks for the reason it is out of reach and
        // then expects an empty report.
        if (pressable)
            QN_TAP(key);
        else
            QVERIFY(!QNUserInput::whyUnreachable(key).isEmpty());
        QCOMPARE(m_leftBottom, reported);
        QVERIFY(m_digits.isEmpty());
    }

    void digitKeyWithoutCallbackOnlyClicks()
    {
        makeKeyboard(2, false);
        // Calling an empty std::function throws std::bad_function_call, so the keypad has to test
        // the callback before using it.
        QN_TAP(m_keyboard->keyWithTag(1005));
        QVERIFY(m_digits.isEmpty());
        QVERIFY(m_leftBottom.isEmpty());
        QCOMPARE(m_deletes, 0);
    }

    void theClickIsABundleSound()
    {
        // Playback is off in these tests, so a missing sound file would go unnoticed without this
        // lookup.
        QVERIFY(!MyAudioTool::bundlePath(QStringLiteral("bundle/qn_keyboard_click.wav")).isEmpty());
    }

    void shortTapOnDeleteIsOneStep()
    {
        makeKeyboard(1);
        QN_TAP(m_keyboard->rightBottomButton());
        // The tap ends before the hold delay, so its single step comes from the release and the
        // timer must already be stopped.
        QCOMPARE(m_deletes, 1);
        QVERIFY(m_deleteArgumentsNull);
        QVERIFY(!m_keyboard->rightBottomButton()->backspaceTimer()->isActive());
        QVERIFY(m_digits.isEmpty());
    }

    void holdingDeleteRepeatsUntilReleased()
    {
        makeKeyboard(1);
        QNNumberKeyButton *key = m_keyboard->rightBottomButton();
        // The press below is sent straight to the key, which would work even on a covered or
        // disabled one, so reachability is checked first.
        QN_REACHABLE(key);
        QTest::mousePress(key, Qt::LeftButton, {}, key->rect().center());
        QVERIFY(key->isDown());
        QCOMPARE(m_deletes, 0); // a press alone deletes nothing
        // Keeps the event loop running so the timer can fire. Three steps while the button is
        // still down can come only from repeating.
        QTRY_VERIFY(m_deletes >= 3);
        QTest::mouseRelease(key, Qt::LeftButton, {}, key->rect().center());
        // Read after the release, because the release adds its own step: with 3 steps before it,
        // the count is 4 and must stay 4.
        const int afterRelease = m_deletes;
        QVERIFY(!key->backspaceTimer()->isActive());
        QVERIFY(!key->isDown());
        // The release took one more step and then nothing repeats.
        QTest::qWait(150);
        QCOMPARE(m_deletes, afterRelease);
        QVERIFY(m_deleteArgumentsNull);
    }

    void aHeldKeyTakenAwayStopsWithoutAStep()
    {
        makeKeyboard(1);
        QNNumberKeyButton *key = m_keyboard->rightBottomButton();
        QN_REACHABLE(key);
        QTest::mousePress(key, Qt::LeftButton, {}, key->rect().center());
        // Waits for a first repeat, so the key is hidden while the timer is really running and not
        // during the initial delay.
        QTRY_VERIFY(m_deletes >= 1);
        m_keyboard->hide();
        // Unlike a release, hiding adds no step. The wait below gives a timer left running the
        // chance to show itself.
        const int whenHidden = m_deletes;
        QVERIFY(!key->backspaceTimer()->isActive());
        QTest::qWait(150);
        QCOMPARE(m_deletes, whenHidden);
    }

    void aKeyOutsideTheTagSchemeIsIgnored()
    {
        makeKeyboard(2);
        QPushButton stray(QStringLiteral("x"));
        stray.setProperty("tag", QNNumberKeyBoard::kIgnoredTag);
        // The handler is called directly, since no key on the keypad has this tag. A null sender
        // must be ignored in the same way.
        m_keyboard->keyboardNumberBtnOnClickedEvent(&stray);
        m_keyboard->keyboardNumberBtnOnClickedEvent(nullptr);
        QVERIFY(m_digits.isEmpty());
        QVERIFY(m_leftBottom.isEmpty());
    }

    void deleteKeyOutlivedByItsKeyboardCallbacks()
    {
        // The keyboard goes while the delete key is held: no step reaches a dead owner.
        makeKeyboard(1);
        QNNumberKeyButton *key = m_keyboard->rightBottomButton();
        QN_REACHABLE(key);
        QTest::mousePress(key, Qt::LeftButton, {}, key->rect().center());
        // Deleted before the hold delay has passed, so the expected count is exactly 0. The key
        // pointer must not be used from here on.
        delete m_keyboard;
        // Deleting a child widget also takes it off its parent, so cleanup can still destroy the
        // window without deleting the keypad twice.
        m_keyboard = nullptr;
        QTest::qWait(600); // past the hold delay
        QCOMPARE(m_deletes, 0);
    }
};

QN_TEST_MAIN(tst_QNNumberKeyBoard)
#include "tst_QNNumberKeyBoard.moc"
