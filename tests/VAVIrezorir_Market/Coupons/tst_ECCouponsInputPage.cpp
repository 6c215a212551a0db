// The coupon text page and the delete question, acted on as a merchant does: typing and pasting
// against the limit (cuts at the edit's own range and between whole characters, the counter and
// the toast), "完成" handing the text back and back leaving without it, the placeholder label,
// and the delete question's buttons and blank area; plus the delete answer's record.

#include "QNTestMain.h"
#include "DeleteMerchantCouponDataModel.h"
#include "ECCouponsInputTextView.h"
#include "ECCouponsInputViewController.h"
#include "ECDeleteCouponsAlertViewController.h"
#include "ECPlaceholderTextView.h"
#include "PZAnimationClock.h"
#include "QNBaseViewController.h"
#include "QNModelMapper.h"
#include "QNNavigationViewController.h"
#include "QNPageHarness.h"
#include "QNTestInput.h"
#include "QNTestToast.h"
#include "QNTestTransfers.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QJsonDocument>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>

namespace {
// Kept as UTF-8 bytes, so it can be constexpr; users turn it into a QString with fromUtf8.
constexpr const char *kCouponsInputPlaceholder = "请输入内容，非必填，用于主播区分券";

// The count is of units, not of UTF-16 length: "须" 150 times has length 150, while an emoji would
// add 2 each time.
QString couponsInputRepeat(const char *unit, int count)
{
    return QString::fromUtf8(unit).repeated(count);
}
} // namespace

class tst_ECCouponsInputPage : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_harness;
    // Texts handed back by "完成", in order. Comparing with a list of one text proves both the text
    // and that the block ran once; an empty text handed back still differs from an empty list.
    QStringList m_done;

    QNNavigationViewController *nav() const { return m_harness.navigation(); }

    // The description page as the coupon form opens it.
    ECCouponsInputViewController *openPage(const QString &title, int limit, const QString &start)
    {
        // The text goes in before the limit, so a start text that is too long is there when the
        // limit arrives. limitAfterTextCuts() relies on this order.
        auto *page = new ECCouponsInputViewController;
        page->setInputText(start);
        page->setTitle(title);
        page->setPlaceHolder(QString::fromUtf8(kCouponsInputPlaceholder));
        page->setMaxLength(limit);
        page->onClickDoneBlock = [this](const QString &text) { m_done.append(text); };
        m_harness.push(page);
        // Keys typed during the transition or before the field has focus could be lost. On a
        // timeout the result is null, so callers verify it before use.
        if (!QNTestRunner::waitFor([&] {
                return page->isVisible() && !nav()->isTransitionRunning() && page->textView()->textView()->hasFocus();
            }))
            return nullptr;
        return page;
    }

    // The outer textView() is the framed view with title and counter; the inner one is the field
    // that is typed in.
    static ECPlaceholderTextView *field(ECCouponsInputViewController *page) { return page->textView()->textView(); }
    static QString counter(ECCouponsInputViewController *page) { return page->textView()->tipsLabel()->text(); }

private slots:
    void initTestCase()
    {
        PZAnimationClock::setInstant(true);
        QVERIFY(m_harness.start(m_dir, QNPageHarness::Session::None));
    }
    void cleanupTestCase() { m_harness.finish(); }
    void init()
    {
        QVERIFY(m_harness.reset());
        // Transfers end before the toasts are cleared, so a late answer cannot put up a new toast
        // that a later "no toast" check would trip over.
        QTRY_COMPARE(QNTestTransfers::running(), 0);
        QNTestToast::clearAll();
        // One test object serves all rows, so texts from the row before would otherwise still be
        // listed.
        m_done.clear();
    }

    void opensWithStartText()
    {
        ECCouponsInputViewController *page = openPage(QStringLiteral("添加券描述"), 15, QStringLiteral("主播A"));
        QVERIFY(page);
        QCOMPARE(page->windowTitle(), QStringLiteral("添加券描述"));
        QCOMPARE(page->textView()->titleLabel()->text(), QStringLiteral("添加券描述"));
        QCOMPARE(field(page)->toPlainText(), QStringLiteral("主播A"));
        // "主播A" is three characters, Chinese and Latin ones counting the same.
        QCOMPARE(counter(page), QStringLiteral("3/15"));
        // A margin of 15 on both sides takes 30 off the page's width.
        QCOMPARE(page->textView()->geometry(), QRect(15, 15, page->width() - 30, 200));
        QN_REACHABLE(page->doneButton());
        QCOMPARE(qobject_cast<QAbstractButton *>(page->doneButton())->isEnabled(), true);
    }

    // Each edit at the caret; a paste goes through the keyboard's paste.
    void editsAgainstTheLimit_data()
    {
        QTest::addColumn<int>("limit");
        QTest::addColumn<QString>("start");
        QTest::addColumn<int>("caret"); // -1: the end
        QTest::addColumn<QString>("how"); // "type", "paste" or "ime" (an input method's commit)
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<QString>("counterText");
        QTest::addColumn<bool>("toast");
        // 3 + 12 = 15: reaching the limit exactly is not passing it, so no toast.
        QTest::newRow("typing up to the limit") << 15 << "abc" << -1 << "type" << "defghijklmno"
                                                << "abcdefghijklmno" << "15/15" << false;
        // Room for 15 - 3 = 12, so the first 12 of the 17 pasted digits go in.
        QTest::newRow("paste past the limit keeps the first 15")
            << 15 << "abc" << -1 << "paste" << "12345678901234567" << "abc123456789012" << "15/15" << true;
        // Room for 10 - 6 = 4, so "1234" goes in at the caret and "def" stays. Cutting the
        // finished text at its end would give "abc1234567" and lose what the merchant had already
        // written.
        QTest::newRow("paste in the middle is cut, the end stays")
            << 10 << "abcdef" << 3 << "paste" << "123456789" << "abc1234def" << "10/10" << true;
        // No room at all: the new letter is dropped, where a cut at the end would give "abxcd".
        QTest::newRow("typing at the limit changes nothing")
            << 5 << "abcde" << 2 << "type" << "x" << "abcde" << "5/5" << true;
        // The limit counts UTF-16 units and this emoji takes two: 14 + 2 = 16. Taking one unit
        // would leave half a surrogate pair, so the place stays free and the counter reads 14.
        QTest::newRow("emoji with one unit left stays out")
            << 15 << couponsInputRepeat("a", 14) << -1 << "paste" << QString::fromUtf8("😀")
            << couponsInputRepeat("a", 14) << "14/15" << true;
        // Room for 3 units: the first emoji takes 2, the second would need 2 where 1 is left, so
        // the text ends at 12 + 2 = 14.
        QTest::newRow("emoji that fits goes in whole")
            << 15 << couponsInputRepeat("a", 12) << -1 << "paste" << QString::fromUtf8("😀😀")
            << couponsInputRepeat("a", 12) + QString::fromUtf8("😀") << "14/15" << true;
        // "e" and the combining accent are two units but one character to the reader. The "e"
        // alone would fit, yet it would be a different letter, so both stay out.
        QTest::newRow("letter with its accent is not split")
            << 15 << couponsInputRepeat("a", 14) << -1 << "paste" << QString::fromUtf8("e\u0301")
            << couponsInputRepeat("a", 14) << "14/15" << true;
        QTest::newRow("a long notice within 150") << 150 << "" << -1 << "paste" << couponsInputRepeat("须", 150)
                                                 << couponsInputRepeat("须", 150) << "150/150" << false;
        // Room for 8 - 5 = 3, so "满一百" of the six committed characters goes in after "主播". A
        // commit arrives without key presses for its characters, so the limit cannot rest on key
        // handling.
        QTest::newRow("input method commit in the middle is cut")
            << 8 << "主播A区分" << 2 << "ime" << "满一百减二十" << "主播满一百A区分" << "8/8" << true;
        // A flag is two regional indicators of two units each, 4 in all, against room for 1.
        QTest::newRow("input method flag at the limit stays out")
            << 6 << "abcde" << -1 << "ime" << QString::fromUtf8("🇨🇳") << "abcde" << "5/6" << true;
    }

    void editsAgainstTheLimit()
    {
        QFETCH(int, limit);
        QFETCH(QString, start);
        QFETCH(int, caret);
        QFETCH(QString, how);
        QFETCH(QString, input);
        QFETCH(QString, kept);
        QFETCH(QString, counterText);
        QFETCH(bool, toast);
        ECCouponsInputViewController *page = openPage(QStringLiteral("添加券描述"), limit, start);
        QVERIFY(page);
        // The tap may move the caret, so the caret is placed after it.
        QN_TAP(field(page));
        QTextCursor cursor = field(page)->textCursor();
        cursor.setPosition(caret < 0 ? int(start.size()) : caret);
        field(page)->setTextCursor(cursor);
        if (how == QLatin1String("paste")) {
            QApplication::clipboard()->setText(input);
            QN_KEY(field(page), Qt::Key_V, Qt::ControlModifier);
        } else if (how == QLatin1String("ime")) {
            // Composing shows nothing in the text; the commit lands at the caret.
            QInputMethodEvent compose(QStringLiteral("man"), {});
            QCoreApplication::sendEvent(field(page), &compose);
            QCOMPARE(field(page)->toPlainText(), start);
            // This event carries no composing text, so it ends the composing: "man" leaves nothing
            // behind and only the committed text is added.
            QInputMethodEvent commit;
            commit.setCommitString(input);
            QCoreApplication::sendEvent(field(page), &commit);
        } else {
            QN_TYPE(field(page), input, false);
        }
        QCOMPARE(field(page)->toPlainText(), kept);
        QCOMPARE(counter(page), counterText);
        // The toast names the limit in force, such as "输入不能超过15字" for 15. The rows without one end
        // at the limit or below it.
        if (toast)
            QVERIFY(QNTestToast::appears(QStringLiteral("输入不能超过%1字").arg(limit)));
        else
            QVERIFY(!QNTestToast::shown());
        QN_TAP(page->doneButton());
        // The merchant gets back what the field kept, not what was typed or pasted, and gets it
        // once.
        QCOMPARE(m_done, QStringList{kept});
    }

    void doneHandsBackAndCloses_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("handed");
        // Leaving the field empty is a valid answer: the block still runs, with an empty text.
        QTest::newRow("empty field") << "" << "" << "";
        QTest::newRow("typed notice") << "" << "限店内使用" << "限店内使用";
        QTest::newRow("start text kept") << "主播A" << "" << "主播A";
    }

    void doneHandsBackAndCloses()
    {
        QFETCH(QString, start);
        QFETCH(QString, typed);
        QFETCH(QString, handed);
        // The page goes away during the test, so a QPointer is needed to see that happen.
        QPointer<ECCouponsInputViewController> page = openPage(QStringLiteral("添加使用须知"), 150, start);
        QVERIFY(page);
        if (!typed.isEmpty()) {
            QN_TAP(field(page));
            QN_TYPE(field(page), typed, false);
        }
        QN_TAP(page->doneButton());
        QCOMPARE(m_done, QStringList{handed});
        // A null QString compares equal to an empty one, so the list check above cannot tell them
        // apart; the text handed back must be empty but not null.
        QVERIFY(m_done.constFirst().isNull() == false);
        // Waited for, since the page need not be gone as soon as the tap returns. Afterwards one
        // page is left in the navigation.
        QTRY_VERIFY(!page);
        QCOMPARE(nav()->viewControllers().size(), 1);
    }

    void backLeavesWithoutText()
    {
        QPointer<ECCouponsInputViewController> page = openPage(QStringLiteral("添加使用须知"), 150, QString());
        QVERIFY(page);
        // No tap is needed first: openPage() returns once the field has focus.
        QN_TYPE(field(page), QStringLiteral("不要了"), false);
        QNBarButtonItem *back = QNNavigationViewController::leftBarButtonItem(page);
        QVERIFY(back);
        QN_TAP(back->customView());
        QTRY_VERIFY(!page);
        // Going back must not run the block, or the caller would take over text the merchant gave
        // up.
        QVERIFY(m_done.isEmpty());
    }

    // The label shows while the field is empty: hidden by the first character, back after the last.
    void placeholderFollowsText()
    {
        ECCouponsInputViewController *page = openPage(QStringLiteral("添加使用须知"), 150, QString());
        QVERIFY(page);
        ECPlaceholderTextView *text = field(page);
        // The label is null when there is no placeholder text, as noPlaceholderNoLabel() checks,
        // so the pointer is tested before its visibility.
        QTRY_VERIFY(text->placeholderLabel() && text->placeholderLabel()->isVisible());
        QCOMPARE(text->placeholderLabel()->text(), QString::fromUtf8(kCouponsInputPlaceholder));
        QCOMPARE(text->placeholderLabel()->property("tag").toInt(), 999);
        QCOMPARE(text->placeholderLabel()->palette().color(QPalette::WindowText), QColor(0x4D, 0x4D, 0x4D));
        QCOMPARE(text->placeholderLabel()->font().pixelSize(), 14);
        QN_TYPE(text, QStringLiteral("x"), false);
        // Checked without waiting: the label must be gone as soon as the first character is in, or
        // the two would overlap.
        QVERIFY(!text->placeholderLabel()->isVisible());
        QN_KEY(text, Qt::Key_Backspace);
        QVERIFY(text->toPlainText().isEmpty());
        QTRY_VERIFY(text->placeholderLabel()->isVisible());
    }

    void noPlaceholderNoLabel()
    {
        auto *page = m_harness.push(new QNBaseViewController);
        // The field stands alone here, without the coupon page that would give it a placeholder;
        // the plain page is its parent and destroys it.
        auto *view = new ECPlaceholderTextView(page);
        view->setGeometry(10, 10, 200, 80);
        view->show();
        QN_TAP(view);
        QN_TYPE(view, QStringLiteral("ab"), false);
        // Typing two characters and deleting both takes the field from empty to filled and back,
        // the two moments when a label would be hidden or shown.
        QN_KEY(view, Qt::Key_Backspace);
        QN_KEY(view, Qt::Key_Backspace);
        QVERIFY(view->toPlainText().isEmpty());
        QVERIFY(!view->placeholderLabel());
        // Looks for child labels too, so one created but not returned by placeholderLabel() would
        // be found.
        QVERIFY(view->findChildren<QLabel *>().isEmpty());
    }

    // The setters may come in any order: a limit set after a longer text cuts it between characters.
    void limitAfterTextCuts_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<int>("limit");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<QString>("counterText");
        QTest::newRow("plain text") << couponsInputRepeat("券", 20) << 15 << couponsInputRepeat("券", 15) << "15/15";
        // 14 + 2 + 1 = 17 units, and a cut at 15 would fall inside the emoji. It goes back to 14,
        // and "b" does not move up to fill the free place.
        QTest::newRow("emoji across the limit") << couponsInputRepeat("a", 14) + QString::fromUtf8("😀b") << 15
                                                << couponsInputRepeat("a", 14) << "14/15";
        // A limit of 0 means none: all 20 characters stay, and the counter reads "0/0" rather than
        // the text's length.
        QTest::newRow("no limit") << couponsInputRepeat("券", 20) << 0 << couponsInputRepeat("券", 20) << "0/0";
    }

    void limitAfterTextCuts()
    {
        QFETCH(QString, start);
        QFETCH(int, limit);
        QFETCH(QString, kept);
        QFETCH(QString, counterText);
        ECCouponsInputViewController *page = openPage(QStringLiteral("添加券描述"), limit, start);
        QVERIFY(page);
        QCOMPARE(field(page)->toPlainText(), kept);
        QCOMPARE(counter(page), counterText);
        // A cut made while the page is set up is silent; the toast answers the merchant's own
        // edits.
        QVERIFY(!QNTestToast::shown());
    }

    // ---- the delete question

    void deleteQuestionButtons_data()
    {
        QTest::addColumn<QString>("tap"); // "delete", "cancel" or "outside"
        QTest::addColumn<int>("deletes");
        QTest::addColumn<int>("cancels");
        QTest::newRow("delete") << "delete" << 1 << 0;
        QTest::newRow("cancel") << "cancel" << 0 << 1;
        // Tapping beside the box closes the question without running either block, so the caller
        // hears nothing.
        QTest::newRow("outside the box") << "outside" << 0 << 0;
    }

    void deleteQuestionButtons()
    {
        QFETCH(QString, tap);
        QFETCH(int, deletes);
        QFETCH(int, cancels);
        int deleted = 0;
        int cancelled = 0;
        // Set by whichever block runs. It must stay false: the question has to be closed before
        // the caller acts, so that a page or toast the caller shows does not meet it still open.
        bool openWhenRun = false;
        QPointer<ECDeleteCouponsAlertViewController> alert = new ECDeleteCouponsAlertViewController;
        alert->onClickDeleteButtonBlock = [&] {
            ++deleted;
            // The alert may already be destroyed when the block runs, so the QPointer is tested
            // first.
            openWhenRun = alert && alert->isPresented();
        };
        alert->onClickCancelButtonBlock = [&] {
            ++cancelled;
            openWhenRun = alert && alert->isPresented();
        };
        alert->show();
        QVERIFY(alert->isPresented());
        QN_SETTLE(alert->deleteButton());
        QCOMPARE(alert->titleLabel()->text(), QStringLiteral("确定删除该优惠券吗？"));
        QCOMPARE(alert->cancelButton()->text(), QStringLiteral("取消"));
        QCOMPARE(alert->deleteButton()->text(), QStringLiteral("删除"));
        if (tap == QLatin1String("delete"))
            QN_TAP(alert->deleteButton());
        else if (tap == QLatin1String("cancel"))
            QN_TAP(alert->cancelButton());
        else
            QN_TAP(alert->blankAreaButton(), QPoint(10, 10));
        // The counts are read after the alert is gone, so a block run a second time while closing
        // would show as 2.
        QTRY_VERIFY(!alert);
        QCOMPARE(deleted, deletes);
        QCOMPARE(cancelled, cancels);
        QVERIFY(!openWhenRun);
    }

    void deleteAnswerRecord_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("success");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<qint64>("id");
        QTest::newRow("deleted") << QByteArray(R"({"success":true,"cardTemplateId":61001})") << true << QString()
                                 << qint64(61001);
        // The id comes as a string here and as a number in the row above; both must map to the
        // same qint64 field.
        QTest::newRow("refused with a reason")
            << QByteArray(R"({"success":false,"reason":"券已被领取，不可删除","cardTemplateId":"61002"})") << false
            << QStringLiteral("券已被领取，不可删除") << qint64(61002);
        // Without an id in the answer the field is 0.
        QTest::newRow("refused without a reason") << QByteArray(R"({"success":false,"reason":""})") << false << ""
                                                  << qint64(0);
        // A missing "success" reads as false, so an incomplete answer is not taken for a deleted
        // coupon; the id is still read.
        QTest::newRow("success missing is no success") << QByteArray(R"({"cardTemplateId":61003})") << false
                                                       << QString() << qint64(61003);
    }

    void deleteAnswerRecord()
    {
        QFETCH(QByteArray, json);
        QFETCH(bool, success);
        QFETCH(QString, reason);
        QFETCH(qint64, id);
        // The record is mapped straight from JSON, with no page or request involved.
        const auto answer = QNModelMapper::map<DeleteMerchantCouponDataModel>(QJsonDocument::fromJson(json).object());
        QCOMPARE(answer.isSuccess(), success);
        // A null and an empty reason compare equal, so this does not tell a missing reason from an
        // empty one.
        QCOMPARE(answer.reason, reason);
        QCOMPARE(answer.cardTemplateId, id);
    }
};

QN_TEST_MAIN(tst_ECCouponsInputPage)
#include "tst_ECCouponsInputPage.moc"
