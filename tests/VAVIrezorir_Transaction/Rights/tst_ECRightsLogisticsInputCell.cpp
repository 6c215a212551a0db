// The return-logistics entry's input row as a user types into it: with a limit an edit that
// does not fit keeps what fits of the typed, pasted or composed text at the caret (a replaced
// selection frees its room), never half of a character of two units, and says "最多 N 个字";
// a composition still in progress is not cut; without a limit anything goes; the text reaches
// the delegate when editing ends.

#include "ECEditGateTextField.h"
#include "ECRightsLogisticsInputCell.h"
#include "QNPageHarness.h"
#include "QNSVP.h"
#include "QNTestInput.h"
#include "QNTestMain.h"
#include "QNTestToast.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

namespace {
const QString kRlcEmoji = QString::fromUtf8("\xF0\x9F\x98\x80"); // one character, two UTF-16 units

class RlcDelegate : public QObject, public ECRightsLogisticsInputCellDelegate
{
public:
    QStringList texts;
    void rightLogisticsInputCell(ECRightsLogisticsInputCell *, const QString &inputText) override
    {
        texts.append(inputText);
    }
};
} // namespace

class tst_ECRightsLogisticsInputCell : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_stage;
    QPointer<ECRightsLogisticsInputCell> m_cell;
    QPointer<QWidget> m_other;

    // The field holding `text`, the caret at `caret` and [selStart, selStart + selLength)
    // selected, focused as a user left it.
    bool prepare(qint64 limit, const QString &text, int caret, int selStart, int selLength)
    {
        m_cell->setMaxInputNum(limit);
        m_cell->setInputStr(text);
        ECEditGateTextField *field = m_cell->textField();
        if (!QNTestInput::tap(field))
            return false;
        if (selLength > 0)
            field->setSelection(selStart, selLength);
        else
            field->setCursorPosition(caret);
        QNTestToast::clearAll();
        return true;
    }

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
        QVERIFY(m_dir.isValid());
        QVERIFY(m_stage.start(m_dir, QNPageHarness::Session::None));
    }

    void cleanupTestCase() { m_stage.finish(); }

    void init()
    {
        QVERIFY(m_stage.reset());
        auto *page = new QWidget;
        m_cell = new ECRightsLogisticsInputCell(QNTableViewCell::CellStyle::Default,
                                                QStringLiteral("ECRightsLogisticsInputCell"), page);
        m_cell->setGeometry(0, 100, 375, 50);
        m_cell->setTitleStr(QStringLiteral("身份证姓名"));
        m_other = new QLineEdit(page);
        m_other->setGeometry(0, 300, 375, 50);
        m_stage.push(page);
        QVERIFY(QNTestInput::settle(m_cell->textField()));
        QNTestToast::clearAll();
    }

    void cleanup() { QNTestToast::clearAll(); }

    void looksAsBuilt()
    {
        QCOMPARE(m_cell->inputTitleLabel()->text(), QStringLiteral("身份证姓名"));
        QCOMPARE(m_cell->inputTextField()->placeholderText(), QStringLiteral("请输入"));
        m_cell->setPlaceholderStr(QStringLiteral("请输入身份证姓名"));
        QCOMPARE(m_cell->placeholderStr(), QStringLiteral("请输入身份证姓名"));
        QVERIFY(m_cell->textField()->alignment() & Qt::AlignRight);
        QVERIFY(!m_cell->textField()->hasFrame());
        QVERIFY(m_cell->textField()->width() >= 100);
        QCOMPARE(m_cell->textField()->geometry().right() + 1, m_cell->contentView()->width() - 15);
        QCOMPARE(m_cell->inputTitleLabel()->x(), 15);
        QCOMPARE(m_cell->textField()->x(), m_cell->inputTitleLabel()->geometry().right() + 1 + 15);
    }

    // How: "type" keys each character, "paste" pastes the whole text, "commit" commits it
    // from an input method. -1 as selection length: the caret at `caret`, nothing selected.
    void limit_data()
    {
        QTest::addColumn<qint64>("limit");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("caret");
        QTest::addColumn<int>("selStart");
        QTest::addColumn<int>("selLength");
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<bool>("toast");

        const QString ten = QStringLiteral("一二三四五六七八九十");
        QTest::newRow("full: one more is refused") << qint64(10) << ten << 10 << 0 << -1 << "type" << "a" << ten << true;
        QTest::newRow("paste in the middle keeps what fits there")
            << qint64(10) << "12345678" << 4 << 0 << -1 << "paste" << "abcde" << "1234ab5678" << true;
        QTest::newRow("a replaced selection frees its room")
            << qint64(10) << "1234567890" << 0 << 2 << 3 << "paste" << "abcd" << "12abc67890" << true;
        QTest::newRow("typing over a selection at the limit fits")
            << qint64(10) << "1234567890" << 0 << 2 << 3 << "type" << "x" << "12x67890" << false;
        QTest::newRow("a cut never splits a character")
            << qint64(10) << "12345678" << 8 << 0 << -1 << "paste" << (QStringLiteral("a") + kRlcEmoji)
            << "12345678a" << true;
        QTest::newRow("no room for half a character")
            << qint64(10) << "123456789" << 9 << 0 << -1 << "paste" << kRlcEmoji << "123456789" << true;
        QTest::newRow("a whole character that fits")
            << qint64(10) << "12345678" << 8 << 0 << -1 << "paste" << kRlcEmoji << (QStringLiteral("12345678") + kRlcEmoji)
            << false;
        QTest::newRow("nothing fits: the selection stays")
            << qint64(4) << "一二三四五" << 0 << 0 << 1 << "paste" << "ab" << "一二三四五" << true;
        QTest::newRow("a commit at the caret is cut to fit")
            << qint64(4) << "一二" << 1 << 0 << -1 << "commit" << "中文字" << "一中文二" << true;
        QTest::newRow("no limit takes anything")
            << qint64(0) << QString() << 0 << 0 << -1 << "paste" << QString(60, QLatin1Char('x')) << QString(60, QLatin1Char('x'))
            << false;
    }

    void limit()
    {
        QFETCH(qint64, limit);
        QFETCH(QString, text);
        QFETCH(int, caret);
        QFETCH(int, selStart);
        QFETCH(int, selLength);
        QFETCH(QString, how);
        QFETCH(QString, input);
        QFETCH(QString, expected);
        QFETCH(bool, toast);
        QVERIFY(prepare(limit, text, caret, selStart, selLength));
        ECEditGateTextField *field = m_cell->textField();
        if (how == QLatin1String("type")) {
            QTest::keyClicks(field, input);
        } else if (how == QLatin1String("paste")) {
            QApplication::clipboard()->setText(input);
            QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
        } else {
            compose(field, QString(), input);
        }
        QCOMPARE(m_cell->inputStr(), expected);
        if (toast) {
            QVERIFY(QNTestToast::appears(QStringLiteral("最多 %1 个字").arg(limit)));
        } else {
            QCoreApplication::processEvents();
            QVERIFY(!QNSVP::recentMessages().contains(QStringLiteral("最多 %1 个字").arg(limit)));
        }
    }

    // At the limit a deletion always goes through.
    void deletingAtTheLimit()
    {
        QVERIFY(prepare(10, QStringLiteral("一二三四五六七八九十"), 10, 0, -1));
        QTest::keyClick(m_cell->textField(), Qt::Key_Backspace);
        QCOMPARE(m_cell->inputStr(), QStringLiteral("一二三四五六七八九"));
    }

    // A composition longer than the room stays whole while it is composed; only the committed
    // text is held to the limit.
    void compositionWaitsForItsCommit()
    {
        QVERIFY(prepare(4, QStringLiteral("一二"), 2, 0, -1));
        ECEditGateTextField *field = m_cell->textField();
        compose(field, QStringLiteral("zhongwenzi"), QString());
        QCOMPARE(m_cell->inputStr(), QStringLiteral("一二"));
        compose(field, QStringLiteral("zhongwenzibiaodian"), QString());
        QCoreApplication::processEvents();
        QVERIFY(!QNSVP::recentMessages().contains(QStringLiteral("最多 4 个字")));
        compose(field, QString(), QStringLiteral("中文字"));
        QCOMPARE(m_cell->inputStr(), QStringLiteral("一二中文"));
        QVERIFY(QNTestToast::appears(QStringLiteral("最多 4 个字")));
    }

    // The delegate hears the text once editing ends; without one nothing happens.
    void textAtTheEndOfEditing()
    {
        RlcDelegate delegate;
        m_cell->setDelegate(&delegate);
        QN_TYPE(m_cell->textField(), QStringLiteral("张三"));
        QVERIFY(delegate.texts.isEmpty());
        QN_TAP(m_other);
        QTRY_COMPARE(delegate.texts, QStringList{QStringLiteral("张三")});

        m_cell->setDelegate(nullptr);
        QN_TYPE(m_cell->textField(), QStringLiteral("李四"));
        QN_TAP(m_other);
        QTRY_VERIFY(!m_cell->textField()->hasFocus());
        QCOMPARE(delegate.texts.size(), 1);
        QCOMPARE(m_cell->inputStr(), QStringLiteral("李四"));
    }
};

QN_TEST_MAIN(tst_ECRightsLogisticsInputCell)
#include "tst_ECRightsLogisticsInputCell.moc"
