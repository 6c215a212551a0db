// The text tag pop-up on the main window, through real typing: it opens with the tag's text (or
// its name), takes at most 15 characters as the user sees them (an emoji is one; a composition
// counts once committed), judges a replaced selection on "确定", refuses an empty or blank text,
// hands the text back as typed, closes without an answer on "取消" or outside the panel, and
// rises above the on-screen keyboard.

#include "QNTestMain.h"
#include "ECCTagsPageListModel.h"
#include "ECEditGateTextField.h"
#include "ECTagTextPopController.h"
#include "PZAnimationClock.h"
#include "QNGeneralButtonsView.h"
#include "QNPageHarness.h"
#include "QNTestInput.h"
#include "QNTestToast.h"
#include "SoftKeyboard.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QLabel>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

namespace {
// Left at its default, the content is a null text and the pop-up opens with the tag's name
// instead. The shared pointer lets a test keep the tag and look at it after the pop-up has closed.
ECCTagsPageListModelPtr textPopTag(const QString &content = QString())
{
    auto tag = std::make_shared<ECCTagsPageListModel>();
    tag->tagId = 81021;
    tag->tagName = QStringLiteral("喜好");
    tag->type = 3;
    tag->textTagContent = content;
    return tag;
}
// Each character takes one QString unit, so left(14) is exactly one short of the limit and adding
// 戊 gives this text again.
const QString kTextPopFifteen = QStringLiteral("一二三四五六七八九十甲乙丙丁戊");
} // namespace

class tst_ECTagTextPopController : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_stage;
    QStringList m_answers;
    // Not owned: the keyboard itself is moved into the shared slot, and each init() replaces both
    // it and this pointer.
    platform::ScriptedSoftKeyboard *m_keyboard = nullptr;

    // Answers are collected in a list, so an empty list proves that nothing was handed back and a
    // single entry that it happened once. Returns null when the field does not settle after
    // show().
    ECTagTextPopController *openPop(const ECCTagsPageListModelPtr &tag)
    {
        m_answers.clear();
        ECTagTextPopController *pop =
            ECTagTextPopController::popWithModel(tag, [this](const QString &text) { m_answers << text; });
        pop->show();
        if (!QNTestInput::settle(pop->textField()))
            return nullptr;
        return pop;
    }
    // A null commit leaves the composition open with only the preedit showing; a commit with an
    // empty preedit ends it. sendEvent() delivers at once, so the text can be checked on the next
    // line.
    static void compose(QWidget *field, const QString &preedit, const QString &commit)
    {
        QInputMethodEvent event(preedit, {});
        if (!commit.isNull())
            event.setCommitString(commit);
        QCoreApplication::sendEvent(field, &event);
    }

private slots:
    void initTestCase()
    {
        // Set before a pop-up opens, so that opening, closing and moving the panel don't cost the
        // tests animation time.
        PZAnimationClock::setInstant(true);
        QVERIFY(m_dir.isValid());
        QVERIFY(m_stage.start(m_dir, QNPageHarness::Session::None));
    }
    void cleanupTestCase()
    {
        platform::SoftKeyboard::setShared(nullptr);
        m_stage.finish();
    }
    void init()
    {
        auto keyboard = std::make_unique<platform::ScriptedSoftKeyboard>();
        // The pointer has to be taken before the move below, which leaves the unique_ptr empty.
        m_keyboard = keyboard.get();
        platform::SoftKeyboard::setShared(std::move(keyboard));
        QVERIFY(m_stage.reset());
    }
    void cleanup() { QVERIFY(m_stage.reset()); }

    void opensWithTheTagsText_data()
    {
        QTest::addColumn<QString>("content");
        QTest::addColumn<QString>("field");
        QTest::newRow("no value yet: the name") << QString() << QStringLiteral("喜好");
        QTest::newRow("its value") << QStringLiteral("爱喝咖啡") << QStringLiteral("爱喝咖啡");
    }
    void opensWithTheTagsText()
    {
        QFETCH(QString, content);
        QFETCH(QString, field);
        QPointer<ECTagTextPopController> pop = openPop(textPopTag(content));
        QVERIFY(pop);
        QCOMPARE(pop->titleLabel()->text(), QStringLiteral("喜好"));
        QCOMPARE(pop->textField()->text(), field);
        // Focus may arrive only after the event loop has run, hence the retry.
        QTRY_VERIFY(pop->textField()->hasFocus());
        // Over a black backdrop at 60 % opacity.
        QCOMPARE(pop->maskColor(), QColor(0, 0, 0, 153));
    }

    void typingStopsAtFifteenCharacters_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("result");
        QTest::newRow("a 16th character is refused") << kTextPopFifteen << QStringLiteral("己") << kTextPopFifteen;
        QTest::newRow("letters alike") << QStringLiteral("abcdefghijklmno") << QStringLiteral("p")
                                       << QStringLiteral("abcdefghijklmno");
        QTest::newRow("the 15th character is taken") << kTextPopFifteen.left(14) << QStringLiteral("戊")
                                                     << kTextPopFifteen;
        // The emoji takes two QString units, so the result has a length() of 16 while a reader
        // sees 15 characters. A limit based on length() would wrongly refuse it.
        QTest::newRow("an emoji is one character") << kTextPopFifteen.left(14) << QStringLiteral("😀")
                                                   << kTextPopFifteen.left(14) + QStringLiteral("😀");
    }
    void typingStopsAtFifteenCharacters()
    {
        QFETCH(QString, start);
        QFETCH(QString, typed);
        QFETCH(QString, result);
        QPointer<ECTagTextPopController> pop = openPop(textPopTag());
        QVERIFY(pop);
        // Typing replaces what the field opened with, here the name 喜好. The false in the second
        // call adds to the text instead, which is how 14 characters become 15.
        QN_TYPE(pop->textField(), start);
        QCOMPARE(pop->textField()->text(), start);
        QN_TYPE(pop->textField(), typed, false);
        QCOMPARE(pop->textField()->text(), result);
        QN_TAP(pop->confirmButton());
        QCOMPARE(m_answers, QStringList{result});
        // The pop-up is destroyed once it has answered; the QPointer then turns null, which is
        // what this waits for.
        QTRY_VERIFY(!pop);
    }

    void aCompositionCountsOnceCommitted()
    {
        QPointer<ECTagTextPopController> pop = openPop(textPopTag());
        QVERIFY(pop);
        QN_TYPE(pop->textField(), kTextPopFifteen.left(14));
        compose(pop->textField(), QStringLiteral("ni"), QString());
        // The preedit "ni" shows in the field but is no part of text(), so the count is still 14.
        QCOMPARE(pop->textField()->text(), kTextPopFifteen.left(14));
        compose(pop->textField(), QString(), QStringLiteral("你"));
        QCOMPARE(pop->textField()->text(), kTextPopFifteen.left(14) + QStringLiteral("你"));
        // At 15 a composition may still show, but its commit is refused.
        compose(pop->textField(), QStringLiteral("hao"), QString());
        compose(pop->textField(), QString(), QStringLiteral("好"));
        QCOMPARE(pop->textField()->text(), kTextPopFifteen.left(14) + QStringLiteral("你"));
    }

    void aReplacedSelectionIsJudgedOnConfirm()
    {
        QPointer<ECTagTextPopController> pop = openPop(textPopTag());
        QVERIFY(pop);
        QN_TYPE(pop->textField(), kTextPopFifteen);
        QApplication::clipboard()->setText(QStringLiteral("甲乙丙丁戊"));
        // End and Shift+Left select the last character, 戊. Pasting five characters over it gives
        // 14 + 5 = 19, which the field lets through, so the limit has to be applied again on
        // confirm.
        QN_KEY(pop->textField(), Qt::Key_End);
        QN_KEY(pop->textField(), Qt::Key_Left, Qt::ShiftModifier);
        QN_KEY(pop->textField(), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(pop->textField()->text(), kTextPopFifteen.left(14) + QStringLiteral("甲乙丙丁戊"));
        QN_TAP(pop->confirmButton());
        QVERIFY(QNTestToast::consume(QStringLiteral("最多输入15个字")));
        QVERIFY(m_answers.isEmpty());
        // After the refusal the pop-up stays open for correction. The pointer is tested first
        // because it would be null if the pop-up had closed.
        QVERIFY(pop && pop->isPresented());
    }

    // An empty "toast" means that the text is accepted. "  好 " must then come back with its
    // spaces, as blankness is judged without trimming the answer.
    void confirmRefusesBlankAndKeepsSpaces_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("toast");
        QTest::newRow("empty") << QString() << QStringLiteral("请输入有效值的标签值");
        QTest::newRow("spaces") << QStringLiteral("   ") << QStringLiteral("请输入有效值的标签值");
        QTest::newRow("spaces and a tab") << QStringLiteral(" \t ") << QStringLiteral("请输入有效值的标签值");
        QTest::newRow("leading spaces kept") << QStringLiteral("  好 ") << QString();
    }
    void confirmRefusesBlankAndKeepsSpaces()
    {
        QFETCH(QString, typed);
        QFETCH(QString, toast);
        // The test holds on to the tag the pop-up works with, so the last check would see a change
        // made to it directly.
        const ECCTagsPageListModelPtr tag = textPopTag(QStringLiteral("旧值"));
        QPointer<ECTagTextPopController> pop = openPop(tag);
        QVERIFY(pop);
        // The field opens with 旧值, so the empty case has to delete that text first; typing nothing
        // would leave it there.
        if (typed.isEmpty()) {
            QN_KEY(pop->textField(), Qt::Key_A, Qt::ControlModifier);
            QN_KEY(pop->textField(), Qt::Key_Backspace);
        } else if (typed.contains(QLatin1Char('\t'))) {
            // A tab cannot be typed into the field; it arrives pasted.
            QApplication::clipboard()->setText(typed);
            QN_KEY(pop->textField(), Qt::Key_A, Qt::ControlModifier);
            QN_KEY(pop->textField(), Qt::Key_V, Qt::ControlModifier);
        } else {
            QN_TYPE(pop->textField(), typed);
        }
        QCOMPARE(pop->textField()->text(), typed);
        QN_TAP(pop->confirmButton());
        if (toast.isEmpty()) {
            QCOMPARE(m_answers, QStringList{typed});
            QTRY_VERIFY(!pop);
        } else {
            QVERIFY(QNTestToast::consume(toast));
            QVERIFY(m_answers.isEmpty());
            QVERIFY(pop && pop->isPresented());
        }
        // The pop-up changes the tag only through its opener.
        QCOMPARE(tag->textTagContent, QStringLiteral("旧值"));
    }

    void cancelAndOutsideAnswerNothing_data()
    {
        QTest::addColumn<bool>("outside");
        QTest::newRow("取消") << false;
        QTest::newRow("outside the panel") << true;
    }
    void cancelAndOutsideAnswerNothing()
    {
        QFETCH(bool, outside);
        QPointer<ECTagTextPopController> pop = openPop(textPopTag());
        QVERIFY(pop);
        // A new text is typed first, so that there is something the pop-up could wrongly hand
        // back.
        QN_TYPE(pop->textField(), QStringLiteral("新的值"));
        // The tap lands in the middle, 30 pixels below the top edge and so above the panel.
        if (outside)
            QN_TAP(pop, QPoint(pop->width() / 2, 30));
        else
            QN_TAP(pop->cancelButton());
        QTRY_VERIFY(!pop);
        QVERIFY(m_answers.isEmpty());
    }

    void panelRisesAboveTheKeyboard()
    {
        QPointer<ECTagTextPopController> pop = openPop(textPopTag());
        QVERIFY(pop);
        // The distance from the pop-up's lower edge to the panel's. At a height of 800, for
        // example, it is 400 - 102.5 = 297.5.
        const double resting = pop->height() / 2.0 - 102.5;
        QCOMPARE(pop->restingPopViewBCon(), resting);
        QCOMPARE(pop->popViewBCon(), resting);
        // QRect::bottom() lies one pixel above the real edge, hence the + 1. The half pixel is
        // rounded: 297.5 becomes 298, which puts the edge at 502 of 800.
        QCOMPARE(pop->popView()->geometry().bottom() + 1, pop->height() - int(std::lround(resting)));
        m_keyboard->show(300, 0.25);
        // The panel keeps 80 pixels above the keyboard: 300 + 80 = 380. Hiding the keyboard has to
        // bring back exactly the resting distance.
        QTRY_COMPARE(pop->popViewBCon(), 380.0);
        QTRY_COMPARE(pop->popView()->geometry().bottom() + 1, pop->height() - 380);
        m_keyboard->hide(0.25);
        QTRY_COMPARE(pop->popViewBCon(), resting);
    }
};

QN_TEST_MAIN(tst_ECTagTextPopController)
#include "tst_ECTagTextPopController.moc"
