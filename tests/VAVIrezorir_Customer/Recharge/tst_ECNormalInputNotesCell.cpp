// The recharge remark row as a guide types into it: pastes, keystrokes and committed
// compositions past 50 units lose only what they inserted beyond the limit (never half of an
// emoji) with the toast "最多输入 50 字"; pinyin being composed is never cut; the hint follows the
// text; the row grows and shrinks with the lines, and the owner gets the text when editing ends.

#include "ECNormalInputNotesCell.h"
#include "PZAnimationClock.h"
#include "PZThemeManager.h"
#include "QNBaseViewController.h"
#include "QNPageHarness.h"
#include "QNTestInput.h"
#include "QNTestMain.h"
#include "QNTestToast.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QLabel>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>
#include <QTextEdit>

namespace {
const QString kNicEmoji = QString::fromUtf8("\xF0\x9F\x98\x80"); // one code point, two UTF-16 units
const QString kNicToast = QStringLiteral("最多输入 50 字");

// A page whose one-row table holds the remark cell, as the recharge page keeps it.
class NicPage : public QNBaseViewController, private QNTableViewDataSource, private QNTableViewDelegate
{
public:
    QNTableView *table = nullptr;
    QPointer<ECNormalInputNotesCell> cell;
    QStringList ended;
    int measured = 0;

    NicPage()
    {
        table = new QNTableView(QNTableView::Style::Plain, this);
        table->setDataSource(this);
        table->setDelegate(this);
    }

protected:
    void resizeEvent(QResizeEvent *event) override
    {
        QNBaseViewController::resizeEvent(event);
        table->setGeometry(rect());
    }

private:
    int tableViewNumberOfRowsInSection(QNTableView *, int) override { return 1; }
    QNTableViewCell *tableViewCellForRowAtIndexPath(QNTableView *t, const QNIndexPath &) override
    {
        ECNormalInputNotesCell *notes = ECNormalInputNotesCell::cellFromTableView(t);
        if (!cell) {
            cell = notes;
            notes->inputViewDidEndEditingBlock = [this](const QString &text) { ended << text; };
        }
        return notes;
    }
    double tableViewHeightForRowAtIndexPath(QNTableView *, const QNIndexPath &) override
    {
        ++measured;
        return cell ? cell->cellHeight() : 50;
    }
};

void nicPaste(QTextEdit *input, const QString &text)
{
    QApplication::clipboard()->setText(text);
    QTest::keyClick(input, Qt::Key_V, Qt::ControlModifier);
}

void nicCompose(QTextEdit *input, const QString &preedit, const QString &commit = QString())
{
    QInputMethodEvent event(preedit, {});
    if (!commit.isNull())
        event.setCommitString(commit);
    QCoreApplication::sendEvent(input, &event);
}
} // namespace

class tst_ECNormalInputNotesCell : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_stage;

    // The page with the remark already holding `text`, the caret at `caret` (-1: the end),
    // focused as the guide left it.
    NicPage *openWith(const QString &text, int caret = -1)
    {
        auto *page = m_stage.push(new NicPage);
        page->table->reloadData();
        if (!page->cell)
            return nullptr;
        QTextEdit *input = page->cell->inputView();
        if (!QNTestInput::tap(input))
            return nullptr;
        input->setPlainText(text);
        QTextCursor cursor = input->textCursor();
        cursor.setPosition(caret < 0 ? int(text.size()) : caret);
        input->setTextCursor(cursor);
        QNTestToast::clearAll();
        return page;
    }

private slots:
    void initTestCase()
    {
        PZAnimationClock::setInstant(true);
        QVERIFY(m_dir.isValid());
        QVERIFY(m_stage.start(m_dir, QNPageHarness::Session::None));
        QVERIFY(PZThemeManager::sharedInstance()->changeTheme(QStringLiteral("QNColorsMap")));
    }
    void cleanupTestCase() { m_stage.finish(); }
    void init() { QVERIFY(m_stage.reset()); }

    void shownEmpty()
    {
        NicPage *page = openWith(QString());
        QVERIFY(page);
        ECNormalInputNotesCell *cell = page->cell;
        QCOMPARE(cell->leftTitleLabel()->text(), QStringLiteral("备注"));
        QCOMPARE(cell->placeholderLabel()->text(), QStringLiteral("请输入备注"));
        QVERIFY(cell->placeholderLabel()->isVisible());
        QCOMPARE(cell->maximumTextLength, 50);
        QCOMPARE(cell->tableView(), page->table);
    }

    // The title 15 points in and 40 wide, the text from 15 points right of it to 15 points
    // before the edge and 10 from the top and bottom, the hint's right edge 15 points before the
    // row's edge and centred on the text.
    void laidOutAsItsRow()
    {
        NicPage *page = openWith(QString());
        QVERIFY(page);
        ECNormalInputNotesCell *cell = page->cell;
        const int w = cell->width();
        const QRect title = cell->leftTitleLabel()->geometry();
        QCOMPARE(title.left(), 15);
        QCOMPARE(title.width(), 40);
        QCOMPARE(title.center().y(), cell->rect().center().y());
        QVERIFY(cell->leftTitleLabel()->alignment() & Qt::AlignVCenter);
        const QRect input = cell->inputView()->geometry();
        QCOMPARE(input.left(), 15 + 40 + 15);
        QCOMPARE(input.right() + 1, w - 15);
        QCOMPARE(input.top(), 10);
        QCOMPARE(cell->height() - input.bottom() - 1, 10);
        QVERIFY(input.height() >= 30);
        const QRect hint = cell->placeholderLabel()->geometry();
        QCOMPARE(hint.right() + 1, w - 15);
        QVERIFY(cell->placeholderLabel()->alignment() & Qt::AlignRight);
        QCOMPARE(hint.center().y(), input.center().y());
    }

    void editsKeepWithinTheLimit_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("caret");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<bool>("toast");
        QTest::newRow("60 pasted into an empty remark") << "" << -1 << QString(60, 'a') << QString(50, 'a') << true;
        QTest::newRow("exactly 50 pasted") << "" << -1 << QString(50, 'a') << QString(50, 'a') << false;
        QTest::newRow("a paste in the middle keeps the tail")
            << QString(48, 'a') << 10 << "XYZW" << QString(10, 'a') + "XY" + QString(38, 'a') << true;
        QTest::newRow("a 51st character at the front goes")
            << QString(50, 'b') << 0 << "c" << QString(50, 'b') << true;
        QTest::newRow("half an emoji is never kept") << QString(49, 'a') << -1 << kNicEmoji << QString(49, 'a') << true;
        QTest::newRow("an emoji that fits stays")
            << QString(48, 'a') << -1 << kNicEmoji << QString(48, 'a') + kNicEmoji << false;
        QTest::newRow("an emoji crossing the limit in a paste")
            << QString(45, 'a') << -1 << "abcd" + kNicEmoji << QString(45, 'a') + "abcd" << true;
    }
    void editsKeepWithinTheLimit()
    {
        QFETCH(QString, before);
        QFETCH(int, caret);
        QFETCH(QString, pasted);
        QFETCH(bool, toast);
        NicPage *page = openWith(before, caret);
        QVERIFY(page);
        QTextEdit *input = page->cell->inputView();
        nicPaste(input, pasted);
        QTEST(input->toPlainText(), "kept");
        if (toast)
            QVERIFY(QNTestToast::appears(kNicToast));
        else
            QVERIFY(!QNTestToast::shown(kNicToast));
        QVERIFY(!page->cell->placeholderLabel()->isVisible());
    }

    void typingTheFiftyFirstCharacter()
    {
        NicPage *page = openWith(QString(49, 'a'));
        QVERIFY(page);
        QTextEdit *input = page->cell->inputView();
        QTest::keyClicks(input, QStringLiteral("b"));
        QCOMPARE(input->toPlainText(), QString(49, 'a') + 'b');
        QVERIFY(!QNTestToast::shown(kNicToast));
        QTest::keyClicks(input, QStringLiteral("c"));
        QCOMPARE(input->toPlainText(), QString(49, 'a') + 'b');
        QVERIFY(QNTestToast::appears(kNicToast));
    }

    // Pinyin under way is the guide's unfinished word: nothing is counted or cut until it is
    // committed, and then only what the commit inserted beyond the limit goes.
    void compositionIsCutOnlyWhenCommitted()
    {
        NicPage *page = openWith(QString(48, 'a'));
        QVERIFY(page);
        QTextEdit *input = page->cell->inputView();
        nicCompose(input, QStringLiteral("nihaoma"));
        QCOMPARE(input->toPlainText(), QString(48, 'a'));
        QVERIFY(!page->cell->placeholderLabel()->isVisible());
        QVERIFY(!QNTestToast::shown(kNicToast));
        nicCompose(input, QString(), QStringLiteral("你好吗"));
        QCOMPARE(input->toPlainText(), QString(48, 'a') + QStringLiteral("你好"));
        QVERIFY(QNTestToast::appears(kNicToast));
    }

    void hintFollowsTheText()
    {
        NicPage *page = openWith(QString());
        QVERIFY(page);
        ECNormalInputNotesCell *cell = page->cell;
        QTest::keyClicks(cell->inputView(), QStringLiteral("x"));
        QVERIFY(!cell->placeholderLabel()->isVisible());
        QTest::keyClick(cell->inputView(), Qt::Key_Backspace);
        QCOMPARE(cell->inputView()->toPlainText(), QString());
        QVERIFY(cell->placeholderLabel()->isVisible());
    }

    // A second line grows the row; the same height asks the table nothing; back to one line
    // the row shrinks to the 30-point text plus 10 above and below.
    void rowFollowsTheLines()
    {
        NicPage *page = openWith(QString());
        QVERIFY(page);
        ECNormalInputNotesCell *cell = page->cell;
        QTest::keyClicks(cell->inputView(), QStringLiteral("a"));
        QCOMPARE(cell->cellHeight(), 50.0);
        const int afterOneLine = page->measured;
        QTest::keyClicks(cell->inputView(), QStringLiteral("b"));
        QCOMPARE(page->measured, afterOneLine);
        nicCompose(cell->inputView(), QString(), QStringLiteral("备注很长的一段文字会折到第二行去看看是否变高"));
        QTRY_VERIFY(cell->cellHeight() > 50.0);
        QVERIFY(page->measured > afterOneLine);
        QTRY_COMPARE(page->table->rectForRowAtIndexPath({0, 0}).height(), cell->cellHeight());
        QCOMPARE(cell->oldTextViewBounds().height(), int(cell->cellHeight()) - 20);
        cell->inputView()->selectAll();
        nicCompose(cell->inputView(), QString(), QStringLiteral("短"));
        QCOMPARE(cell->cellHeight(), 50.0);
        QTRY_COMPARE(page->table->rectForRowAtIndexPath({0, 0}).height(), 50.0);
    }

    void endOfEditingHandsTheText_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("a remark") << "请开发票";
        QTest::newRow("nothing") << "";
    }
    void endOfEditingHandsTheText()
    {
        QFETCH(QString, typed);
        NicPage *page = openWith(QString());
        QVERIFY(page);
        nicCompose(page->cell->inputView(), QString(), typed);
        QVERIFY(page->ended.isEmpty());
        page->cell->inputView()->clearFocus();
        QCOMPARE(page->ended, QStringList{typed});
    }
};

QN_TEST_MAIN(tst_ECNormalInputNotesCell)
#include "tst_ECNormalInputNotesCell.moc"
