// The shared flag page through a subclass that records its save hook: the initial flag and
// "保存" state, the tap rule (choose, remove, move), the save rule (no flag, nothing changed,
// changed), the note's 200-character limit applied where the user types, and the delegate
// report a subclass sends after a successful save.

#include "QNTestMain.h"
#include "ECPublicDetailSignViewController.h"
#include "ECPublicDetailSignViewModel.h"
#include "PZAnimationClock.h"
#include "PZThemeManager.h"
#include "QNNavigationViewController.h"
#include "QNPageHarness.h"
#include "QNPlaceholderTextView.h"
#include "QNSVP.h"
#include "QNTestInput.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

// Saves nothing: records each call of the hook. With `succeed` it reports the save to the
// delegate and pops, as the order and after-sale pages do.
class SignRecordingPage : public ECPublicDetailSignViewController
{
    Q_OBJECT
public:
    // Calls in order, so comparing the whole list also catches a second, unwanted call, and an
    // empty list shows that a save never reached the hook.
    QList<QPair<qint64, QString>> requests;
    // While false the hook leaves the page open, as after a failed save. A test that wants the
    // report and the pop sets it before tapping the confirm button.
    bool succeed = false;

    void requestWithSignIconId(qint64 iconId, const QString &signContent) override
    {
        // Recorded ahead of the `succeed` check, so a save that ends without a report is counted
        // too.
        requests << qMakePair(iconId, signContent);
        if (!succeed)
            return;
        // The report goes out before the pop, while this page is still on the navigation stack.
        delegateActionWithIconId(iconId, signContent);
        QNNavigationViewController::navigationControllerOf(this)->popViewControllerAnimated(true);
    }
};

// Receives the report without implementing any interface of the page: it is a plain QObject, so
// the method can only be found by name through the meta-object. Renaming it, changing its
// parameter types or dropping Q_INVOKABLE would still compile, but `reports` would stay empty.
class SignDelegate : public QObject
{
    Q_OBJECT
public:
    QList<QPair<qint64, QString>> reports;
    Q_INVOKABLE void requestSuccessfulWithIconId(qint64 iconId, const QString &text) { reports << qMakePair(iconId, text); }
};

class tst_ECPublicDetailSign : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // One navigation stack serves all tests: started in initTestCase(), reset before each test or
    // data row and popped back to its root after it.
    QNPageHarness m_stage;

    // Pushes a page with the given initial flag and note and waits until the text view and the
    // first flag button have settled. Returns null if either does not, so callers check the result
    // before using it. `std::nullopt` means the opener gave no note, which is a different case
    // from an empty one.
    QPointer<SignRecordingPage> open(qint64 iconId, std::optional<QString> note)
    {
        auto *page = new SignRecordingPage;
        // Both initial values go into the view model before the push, so the page already has them
        // when it is shown.
        page->signViewModel()->orginSignIconId = iconId;
        page->signViewModel()->orginSignContentStr = note;
        m_stage.push(page);
        // The user acts once the page has come to rest.
        if (!QNTestInput::settle(page->textView()) || !QNTestInput::settle(page->signButtonCollection().constFirst()))
            return nullptr;
        return page;
    }

    // One entry per button in collection order: index 0 stands for flag id 1, index 4 for id 5. It
    // reads the look of the buttons, not the view model, so it checks what the user sees.
    static QList<bool> chosenLooks(SignRecordingPage *page)
    {
        QList<bool> looks;
        for (QPushButton *button : page->signButtonCollection())
            looks << ECPublicDetailSignViewController::isButtonChosen(button);
        return looks;
    }

    QWidget *root() const { return m_stage.navigation()->viewControllers().constFirst(); }

private slots:
    void initTestCase()
    {
        // Set before the stage starts, so that no page transition in these tests runs with a timed
        // animation.
        PZAnimationClock::setInstant(true);
        QVERIFY(PZThemeManager::sharedInstance()->changeTheme(QStringLiteral("QNColorsMap")));
        QVERIFY(m_dir.isValid());
        QVERIFY(m_stage.start(m_dir, QNPageHarness::Session::None));
    }

    void cleanupTestCase() { m_stage.finish(); }

    void init() { QVERIFY(m_stage.reset()); }

    // Qt Test also runs this after a failed check, so a test that stops halfway does not leave its
    // page on the stack for the next one.
    void cleanup()
    {
        // lastMessage() is static and thus shared by all tests; a limit message still reported
        // from an earlier row would fail the row that expects none.
        QNSVP::dismissAll();
        QVERIFY(m_stage.popToRoot());
    }

    void buttonsInIdOrder()
    {
        QPointer<SignRecordingPage> page;
        // The assignment sits in its own parentheses inside the check: a null result stops the
        // test here, before the page is dereferenced.
        QVERIFY((page = open(0, QString())));
        QCOMPARE(page->windowTitle(), QStringLiteral("标记"));
        QCOMPARE(page->signButtonCollection().size(), 5);
        // Tags run from 101 to 105, which is the flag id plus 100.
        for (int i = 0; i < 5; ++i)
            QCOMPARE(page->signButtonCollection().at(i)->property("tag").toInt(), 101 + i);
        // The list is wrapped in parentheses because the preprocessor would otherwise split the
        // macro arguments at the commas between the braces.
        QCOMPARE(page->signViewModel()->imagesArray(),
                 (QStringList{"ec_icon_red_mark", "ec_icon_yellow_mark", "ec_icon_green_mark", "ec_icon_babyblue_mark",
                              "ec_icon_oldblue_mark"}));
        QCOMPARE(page->textView()->placeholderText(), QStringLiteral("请输入标记内容"));
        QCOMPARE(page->confirmButton()->text(), QStringLiteral("保存"));
    }

    void initialFlag_data()
    {
        QTest::addColumn<qint64>("iconId");
        QTest::addColumn<QList<bool>>("looks");
        QTest::addColumn<bool>("confirmActive");
        // Without an initial flag the confirm button is active from the start, even though nothing
        // is chosen; saveWithoutFlag() relies on this to get its message.
        QTest::newRow("no flag") << qint64(0) << QList<bool>{false, false, false, false, false} << true;
        QTest::newRow("green") << qint64(3) << QList<bool>{false, false, true, false, false} << false;
        QTest::newRow("old blue") << qint64(5) << QList<bool>{false, false, false, false, true} << false;
        // An id outside 1 to 5 chooses nothing (the object still counts as flagged).
        QTest::newRow("outside the ids") << qint64(7) << QList<bool>{false, false, false, false, false} << false;
    }

    void initialFlag()
    {
        QFETCH(qint64, iconId);
        QFETCH(QList<bool>, looks);
        QFETCH(bool, confirmActive);
        QPointer<SignRecordingPage> page;
        QVERIFY((page = open(iconId, QStringLiteral("加急"))));
        QCOMPARE(chosenLooks(page), looks);
        QCOMPARE(page->isConfirmActive(), confirmActive);
        QCOMPARE(page->textView()->toPlainText(), QStringLiteral("加急"));
    }

    void saveWithoutFlag()
    {
        QPointer<SignRecordingPage> page;
        QVERIFY((page = open(0, QString())));
        QN_TAP(page->confirmButton());
        QTRY_COMPARE(QNSVP::lastMessage(), QStringLiteral("您还没有选择标记"));
        QVERIFY(page->requests.isEmpty());
        QCOMPARE(m_stage.navigation()->topViewController(), static_cast<QWidget *>(page.data()));
    }

    void removingInitialFlagKeepsSaveInactive()
    {
        QPointer<SignRecordingPage> page;
        QVERIFY((page = open(3, QStringLiteral("加急"))));
        // Index 2 is flag id 3, the one already chosen, so this tap removes it instead of choosing
        // it.
        QN_TAP(page->signButtonCollection().at(2));
        QCOMPARE(chosenLooks(page), (QList<bool>{false, false, false, false, false}));
        QVERIFY(!page->isConfirmActive());
    }

    void choosingAnotherFlagMovesTheChoice()
    {
        QPointer<SignRecordingPage> page;
        QVERIFY((page = open(3, QStringLiteral("加急"))));
        QN_TAP(page->signButtonCollection().at(0));
        QCOMPARE(chosenLooks(page), (QList<bool>{true, false, false, false, false}));
        // The view model keeps one 0 or 1 per flag; after the move from id 3 to id 1 only the
        // first entry is set.
        QCOMPARE(page->signViewModel()->selectedArray(), (QList<int>{1, 0, 0, 0, 0}));
        QVERIFY(page->isConfirmActive());
        QN_TAP(page->confirmButton());
        QCOMPARE(page->requests, (QList<QPair<qint64, QString>>{{1, QStringLiteral("加急")}}));
        // The base never closes the page after the hook: a failed save can be tried again.
        QCOMPARE(m_stage.navigation()->topViewController(), static_cast<QWidget *>(page.data()));
    }

    void unchangedSavePopsWithoutRequest_data()
    {
        QTest::addColumn<bool>("backToInitialFlag");
        QTest::newRow("note typed and deleted") << false;
        QTest::newRow("other flag, then the initial one again") << true;
    }

    void unchangedSavePopsWithoutRequest()
    {
        QFETCH(bool, backToInitialFlag);
        QPointer<SignRecordingPage> page;
        QVERIFY((page = open(2, QStringLiteral("加急"))));
        // Two ways to change something and undo it, so that the values at save time equal the
        // initial ones. Here the flag goes from id 2 to id 4 (index 3) and back to id 2 (index 1).
        if (backToInitialFlag) {
            QN_TAP(page->signButtonCollection().at(3));
            QN_TAP(page->signButtonCollection().at(1));
            QCOMPARE(chosenLooks(page), (QList<bool>{false, true, false, false, false}));
        } else {
            // The character is typed and deleted at once, which leaves the note equal to the
            // initial one but has still activated the button.
            QN_TYPE(page->textView(), QStringLiteral("件"), false);
            QN_KEY(page->textView(), Qt::Key_Backspace);
            QCOMPARE(page->textView()->toPlainText(), QStringLiteral("加急"));
        }
        QVERIFY(page->isConfirmActive()); // it stays active once something differed
        QN_TAP(page->confirmButton());
        QVERIFY(page->requests.isEmpty());
        // The hook was not called, so this pop comes from the base page and not from the subclass.
        QTRY_COMPARE(m_stage.navigation()->topViewController(), root());
    }

    // Same steps as the flag row of unchangedSavePopsWithoutRequest(), but with no initial note.
    // The empty field then counts as a change, so the hook runs with id 4 and an empty text
    // instead of the page just closing.
    void openerWithoutNoteCountsAnyNote()
    {
        QPointer<SignRecordingPage> page;
        QVERIFY((page = open(4, std::nullopt)));
        QN_TAP(page->signButtonCollection().at(0));
        QN_TAP(page->signButtonCollection().at(3)); // back to the initial flag, note still empty
        QN_TAP(page->confirmButton());
        QCOMPARE(page->requests, (QList<QPair<qint64, QString>>{{4, QString()}}));
    }

    void noteLimit_data()
    {
        QTest::addColumn<int>("initialLength");
        QTest::addColumn<int>("leftPresses"); // cursor moves from the end
        QTest::addColumn<int>("selectLeft");  // characters selected leftwards after that
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("pasted"); // the text arrives in one edit, as a paste does
        QTest::addColumn<QString>("expected");
        QTest::addColumn<bool>("toast");
        const QString a198(198, QLatin1Char('a'));
        QTest::newRow("within the limit") << 10 << 0 << 0 << QStringLiteral("bc") << false << QString(10, 'a') + "bc"
                                          << false;
        // Only two of the five characters fit: 198 + 2 = 200, so "12" stays and "345" is dropped.
        QTest::newRow("198 plus 5 at the end") << 198 << 0 << 0 << QStringLiteral("12345") << false << a198 + "12"
                                               << true;
        // The edit lands where the cursor is, not at the end.
        QTest::newRow("typing in the middle") << 198 << 193 << 0 << QStringLiteral("XYZ") << false
                                              << QString(5, 'a') + "XY" + QString(193, 'a') << true;
        // 193 steps left from 198 put the cursor at position 5. The paste is cut to the two
        // characters that fit, and the 193 after the cursor stay: 5 + 2 + 193 = 200.
        QTest::newRow("pasting in the middle") << 198 << 193 << 0 << QStringLiteral("12345") << true
                                               << QString(5, 'a') + "12" + QString(193, 'a') << true;
        // Typing over a selection frees its characters first.
        QTest::newRow("over a selection at the limit") << 200 << 10 << 3 << QStringLiteral("QQQQ") << false
                                                       << QString(187, 'a') + "QQQ" + QString(10, 'a') << true;
        // The cursor goes from 200 to 190 and the selection covers 187 to 190. Replacing it leaves
        // 197 characters, so three of the four Q fit: 187 + 3 + 10 = 200.
        QTest::newRow("pasting over a selection") << 200 << 10 << 3 << QStringLiteral("QQQQ") << true
                                                  << QString(187, 'a') + "QQQ" + QString(10, 'a') << true;
        QTest::newRow("full field keeps its text") << 200 << 0 << 0 << QStringLiteral("z") << false
                                                   << QString(200, 'a') << true;
        QTest::newRow("paste into a full field keeps its text") << 200 << 100 << 0 << QStringLiteral("zz") << true
                                                                << QString(200, 'a') << true;
    }

    void noteLimit()
    {
        QFETCH(int, initialLength);
        QFETCH(int, leftPresses);
        QFETCH(int, selectLeft);
        QFETCH(QString, typed);
        QFETCH(bool, pasted);
        QFETCH(QString, expected);
        QFETCH(bool, toast);
        QPointer<SignRecordingPage> page;
        QVERIFY((page = open(1, QString(initialLength, QLatin1Char('a')))));
        QNPlaceholderTextView *field = page->textView();
        QN_TAP(field);
        // Ctrl+End fixes the starting point at the end of the text, wherever the tap put the
        // cursor; the left presses are counted from there.
        QN_KEY(field, Qt::Key_End, Qt::ControlModifier);
        for (int i = 0; i < leftPresses; ++i)
            QN_KEY(field, Qt::Key_Left);
        for (int i = 0; i < selectLeft; ++i)
            QN_KEY(field, Qt::Key_Left, Qt::ShiftModifier);
        if (pasted) {
            // A paste takes its text from the application clipboard, so this row overwrites what
            // was there.
            QGuiApplication::clipboard()->setText(typed);
            QN_KEY(field, Qt::Key_V, Qt::ControlModifier);
        } else {
            // Each key is a separate edit that meets the limit by itself, unlike the paste. The
            // conversion to Latin-1 means that typed rows may use only Latin-1 characters.
            for (const QChar c : typed)
                QTest::keyClick(field, c.toLatin1());
        }
        QCOMPARE(field->toPlainText(), expected);
        if (toast) {
            QTRY_COMPARE(QNSVP::lastMessage(), QStringLiteral("超出最大字数"));
        } else {
            // A missing message cannot be polled for, so the test gives a late one 50 ms to appear
            // before checking.
            QTest::qWait(50);
            QVERIFY(QNSVP::lastMessage() != QStringLiteral("超出最大字数"));
        }
        QVERIFY(!field->toPlainText().isEmpty());
    }

    void successReportsToDelegate()
    {
        // Declared before the page is opened and kept on the stack, so it is still alive when the
        // save reports to it.
        SignDelegate delegate;
        QPointer<SignRecordingPage> page;
        QVERIFY((page = open(0, QString())));
        page->succeed = true;
        page->setDelegate(&delegate);
        // Index 4 is flag id 5, the id expected in the report below.
        QN_TAP(page->signButtonCollection().at(4));
        QN_TYPE(page->textView(), QStringLiteral("客户要求改地址"), false);
        QN_TAP(page->confirmButton());
        QCOMPARE(delegate.reports, (QList<QPair<qint64, QString>>{{5, QStringLiteral("客户要求改地址")}}));
        // With `succeed` set the subclass itself closes the page.
        QTRY_COMPARE(m_stage.navigation()->topViewController(), root());
    }
};

QN_TEST_MAIN(tst_ECPublicDetailSign)
#include "tst_ECPublicDetailSign.moc"
