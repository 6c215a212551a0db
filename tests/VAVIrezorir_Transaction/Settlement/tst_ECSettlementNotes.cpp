// The order note as the cashier types it: pastes and keystrokes beyond the limit lose only what
// they inserted past it, never half of a surrogate pair and nothing while a composition is under
// way; the note grows the module line by line, and the settlement page hears of it when the
// height changes and when editing ends, not on every character.

#include "QNTestMain.h"
#include "ECConsumeSettlementResponseModel.h"
#include "ECOBSettlementTotalModel.h"
#include "ECSettlementNotesViewModel.h"
#include "ECOpenBillSettlementViewController.h"
#include "ECSettlementBaseSubModel.h"
#include "ECSettlementNotesCell.h"
#include "ECSettlementNotesVC.h"
#include "PZAnimationClock.h"
#include "PZThemeManager.h"
#include "QNJumpVCViewModel.h"
#include "QNNavigationViewController.h"
#include "QNPageHarness.h"
#include "QNTestInput.h"
#include "QNTestSession.h"
#include "VAVIrezorir_TransactionModule.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>
#include <QTextEdit>

namespace {
const QString kSnUpdateApi = QStringLiteral("ZODud.billing.updateGuideConfirmOrder");
const QString kSnEmoji = QString::fromUtf8("\xF0\x9F\x98\x80"); // one code point, two UTF-16 units

void snPaste(QTextEdit *input, const QString &text)
{
    QGuiApplication::clipboard()->setText(text);
    QTest::keyClick(input, Qt::Key_V, Qt::ControlModifier);
}

void snCompose(QTextEdit *input, const QString &preedit, const QString &commit)
{
    QInputMethodEvent event(preedit, {});
    if (!commit.isNull())
        event.setCommitString(commit);
    QCoreApplication::sendEvent(input, &event);
}
} // namespace

class tst_ECSettlementNotes : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_stage;

    // The module alone, with a row of that limit and content.
    ECSettlementNotesVC *openModule(int maxLength, const QString &content)
    {
        auto *module = new ECSettlementNotesVC;
        m_stage.push(module);
        ECSettlementBaseSubModel row;
        row.title = QStringLiteral("备注");
        row.placeholder = QStringLiteral("请输入备注");
        row.content = content;
        row.maxLength = maxLength;
        row.cellClassName = QStringLiteral("ECSettlementNotesCell");
        row.cellHeight = 50;
        module->notesView()->setBaseModel(std::make_shared<ECSettlementBaseSubModel>(row));
        return module;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        PZAnimationClock::setInstant(true);
        QVERIFY(m_stage.start(m_dir));
        QNTestSession::registerBusiness(*m_stage.gateway(), QStringLiteral("zodud"), QStringLiteral("/zodud"));
        QNTestSession::registerBusiness(*m_stage.gateway(), QStringLiteral("lumexor"));
        QVERIFY(PZThemeManager::sharedInstance()->changeTheme(QStringLiteral("QNColorsMap")));
        VAVIrezorir_TransactionModule::registerModule();
    }

    void cleanupTestCase() { m_stage.finish(); }
    void init() { QVERIFY(m_stage.reset()); }

    void pastesKeepWithinTheLimit_data()
    {
        QTest::addColumn<int>("maxLength");
        QTest::addColumn<QString>("content");
        QTest::addColumn<int>("cursorAt"); // -1: the end
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("kept");
        QTest::newRow("60 under 50") << 50 << "" << -1 << QString(60, 'a') << QString(50, 'a');
        QTest::newRow("60 under 200") << 200 << "" << -1 << QString(60, 'a') << QString(60, 'a');
        QTest::newRow("250 under 200") << 200 << "" << -1 << QString(250, 'b') << QString(200, 'b');
        QTest::newRow("in the middle keeps the tail") << 10 << "abcdefgh" << 4 << "XYZW" << "abcdXYefgh";
        QTest::newRow("half a pair is not kept") << 10 << QString(9, 'a') << -1 << kSnEmoji << QString(9, 'a');
        QTest::newRow("a pair that fits stays") << 10 << QString(8, 'a') << -1 << kSnEmoji << QString(8, 'a') + kSnEmoji;
        QTest::newRow("a pair crossing the limit in a paste")
            << 5 << "" << -1 << QStringLiteral("abcd") + kSnEmoji + "e" << "abcd";
    }

    void pastesKeepWithinTheLimit()
    {
        QFETCH(int, maxLength);
        QFETCH(QString, content);
        QFETCH(int, cursorAt);
        QFETCH(QString, pasted);
        ECSettlementNotesVC *module = openModule(maxLength, content);
        QTextEdit *input = module->notesView()->inputView();
        QN_TAP(input);
        QTextCursor cursor = input->textCursor();
        cursor.setPosition(cursorAt < 0 ? int(content.size()) : cursorAt);
        input->setTextCursor(cursor);
        snPaste(input, pasted);
        QTEST(input->toPlainText(), "kept");
        QCOMPARE(module->notesView()->placeholderLabel()->isVisible(), input->toPlainText().isEmpty());
    }

    void rowOfEachPage()
    {
        ECSettlementNotesViewModel model;
        ECConsumeSettlementResponseModel consume;
        consume.notes = QStringLiteral("少冰");
        model.setSettlementSubData(&consume);
        QCOMPARE(model.dataList().size(), 1);
        auto *row = static_cast<ECSettlementBaseSubModel *>(model.dataList().first().get());
        QCOMPARE(row->placeholder, QStringLiteral("请输入备注，最多50字"));
        QCOMPARE(row->maxLength, 50);
        QCOMPARE(row->content, QStringLiteral("少冰"));
        QCOMPARE(row->cellHeight, 50.0);
        ECOBSettlementTotalModel openBill;
        openBill.comment = QStringLiteral("送货上门");
        model.setSettlementSubData(&openBill);
        row = static_cast<ECSettlementBaseSubModel *>(model.dataList().first().get());
        QCOMPARE(row->placeholder, QStringLiteral("请输入备注，最多200字"));
        QCOMPARE(row->maxLength, 200);
        QCOMPARE(row->content, QStringLiteral("送货上门"));
    }

    void typingBeyondTheLimitStops()
    {
        ECSettlementNotesVC *module = openModule(5, QString());
        QTextEdit *input = module->notesView()->inputView();
        QN_TYPE(input, "abcdefg", false);
        QCOMPARE(input->toPlainText(), QStringLiteral("abcde"));
    }

    void compositionIsNeverCut()
    {
        ECSettlementNotesVC *module = openModule(5, QStringLiteral("abcd"));
        QTextEdit *input = module->notesView()->inputView();
        QN_TAP(input);
        input->moveCursor(QTextCursor::End);
        const double heightBefore = module->notesView()->baseModel()->cellHeight;
        snCompose(input, QStringLiteral("zhongwenzi"), QString());
        QVERIFY(module->notesView()->isComposing());
        QCOMPARE(input->toPlainText(), QStringLiteral("abcd"));
        QCOMPARE(module->notesView()->baseModel()->cellHeight, heightBefore);
        QVERIFY(!module->notesView()->placeholderLabel()->isVisible());
        // The committed text is cut where it was inserted, at a character boundary.
        snCompose(input, QString(), QStringLiteral("中文字"));
        QVERIFY(!module->notesView()->isComposing());
        QCOMPARE(input->toPlainText(), QStringLiteral("abcd中"));
    }

    // On the counter-billing page: the module follows the note's height, and the page's request
    // takes the note when a line is added and when editing ends.
    void pageHearsOfTheNoteByLinesAndAtTheEnd()
    {
        ECOBSettlementTotalModel answer;
        answer.confirmOrderKey = QStringLiteral("CO-NOTE");
        answer.orderAmount = ECDecimal::fromString(QStringLiteral("10"));
        // The page's updates answer with the same order.
        m_stage.gateway()->setFixture(kSnUpdateApi, QJsonObject{{"errcode", "0"}, {"errmsg", "success"},
                                                                 {"data", QJsonObject{{"confirmOrderKey", "CO-NOTE"},
                                                                                      {"orderAmount", "10"}}}});
        ECOpenBillSettlementViewController::open(m_stage.navigation()->topViewController(), {answer, nullptr}, false);
        QTRY_VERIFY(!m_stage.navigation()->isTransitionRunning());
        auto *page = qobject_cast<ECOpenBillSettlementViewController *>(m_stage.navigation()->topViewController());
        QVERIFY(page);
        QTRY_VERIFY(page->findChild<ECSettlementNotesVC *>());
        auto *module = page->findChild<ECSettlementNotesVC *>();
        QTRY_VERIFY(module->notesView() && module->notesView()->baseModel());
        QTRY_VERIFY(!page->isRequesting());
        ECSettlementNotesCell *notes = module->notesView();
        QCOMPARE(notes->placeholderLabel()->text(), QStringLiteral("请输入备注，最多200字"));
        QCOMPARE(notes->maxLength(), 200);
        // The page's first update may still be on its way (its loading view over the page): the
        // user waits for the field as for any loading view.
        QN_SETTLE(notes->inputView());
        QN_TYPE(notes->inputView(), "abc", false);
        // One line: the height is what it was, and the page has not heard yet.
        QVERIFY(page->viewModel()->requestModel().confirmBizInfoReq.comment.isEmpty());
        const double oneLine = module->viewModel()->viewHeight();
        // Enough to wrap onto more lines. A new line sends the page's update, whose loading view
        // covers the field for a moment: the user types on once it has gone.
        for (const QChar c : QStringLiteral(" 这是一段很长的备注，需要换行才能显示完整的内容，再多写一些文字"))
            QN_TYPE(notes->inputView(), QString(c), false);
        QTRY_VERIFY(module->viewModel()->viewHeight() > oneLine);
        QTRY_VERIFY(page->viewModel()->requestModel().confirmBizInfoReq.comment.startsWith(QStringLiteral("abc 这是")));
        QCOMPARE(module->height(), int(module->viewModel()->viewHeight()));
        // Clearing it and leaving the field sends the empty note.
        notes->inputView()->selectAll();
        QN_KEY(notes->inputView(), Qt::Key_Backspace);
        QVERIFY(notes->placeholderLabel()->isVisible());
        notes->inputView()->clearFocus();
        QTRY_VERIFY(page->viewModel()->requestModel().confirmBizInfoReq.comment.isEmpty());
        QCOMPARE(page->viewModel()->responseModel().comment, QString());
    }
};

QN_TEST_MAIN(tst_ECSettlementNotes)
#include "tst_ECSettlementNotes.moc"
