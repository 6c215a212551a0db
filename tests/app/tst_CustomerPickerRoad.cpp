// The counter cart's customer picker as the running app wires it, against the sandbox: the
// cart's "选择客户" opens the customer module's picker through the mediator, the typed number is
// looked up and checked, and "选择" hands the customer back to the cart; a non-member's row opens
// membership opening, an unknown number asks whether to open a membership, a frozen customer
// shows the reason without "选择".

#include "ECTestCart.h"
#include "ECTestStore.h"
#include "QNTestMain.h"
#include "QNJumpVCViewModel.h"
#include "QNMediatorRegistration.h"
#include "QNNavigationViewController.h"
#include "QNPageHarness.h"
#include "QNTestInput.h"
#include "QNTestBadAnswers.h"
#include "QNTestToast.h"
#include "QNTestTransfers.h"
#include "SandboxGateway.h"
#include "VAVIrezorir_CustomerModule.h"
#include "QNMainWindow.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {
const QString kPickerRoadRights = QStringLiteral("zoDud#work.customermanage#all,zoDud#work.openmembership,zoDud#work.openbilling");

// Compares the run-time class name exactly, so a subclass with its own meta object does not match,
// and the page's header is not needed here. A null page gives false, which lets callers pass top()
// unchecked.
bool pickerRoadIs(const QWidget *page, const char *className)
{
    return page && QByteArray(page->metaObject()->className()) == className;
}

// Returns the first visible button whose whole text matches. A null root yields an empty list and
// so nullptr, and hidden buttons are skipped because pages lower in the stack may still hold one
// with the same caption.
QAbstractButton *pickerRoadButton(QWidget *root, const QString &text)
{
    for (QAbstractButton *button : root ? root->findChildren<QAbstractButton *>() : QList<QAbstractButton *>()) {
        if (button->isVisible() && button->text() == text)
            return button;
    }
    return nullptr;
}

// An empty objectName accepts a label of any name. The text must match in full: "选择" does not find
// "选择客户".
QLabel *pickerRoadLabel(QWidget *root, const QString &text, const QString &objectName = QString())
{
    for (QLabel *label : root ? root->findChildren<QLabel *>() : QList<QLabel *>()) {
        if (label->isVisible() && label->text() == text && (objectName.isEmpty() || label->objectName() == objectName))
            return label;
    }
    return nullptr;
}
} // namespace

// Both tests walk the same road on one stage that is started once: open the cart, tap "选择客户", type
// a number in the picker, search, then judge what the picker shows. Only the "chosen" and
// "opening" rows leave the picker again. init() resets the stage and the acting store before each
// row, so no row depends on the one before it.
class tst_CustomerPickerRoad : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_stage;

    QNNavigationViewController *nav() const { return m_stage.navigation(); }
    // Both flags must be down before the top page is judged; otherwise topIs() could pass while a
    // page is still moving and a tap would land on it mid-way.
    bool settled() const { return !nav()->viewTransitionInProgress() && !nav()->isTransitionRunning(); }
    QWidget *top() const { return nav()->topViewController(); }
    bool topIs(const char *className) const { return settled() && pickerRoadIs(top(), className); }

private slots:
    void initTestCase()
    {
        // Set before the stage starts, because test mode only affects paths asked for afterwards.
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(ECTestCart::startStage(m_stage, m_dir));
        QNMediatorRegistration::registerMediatorModule();
        VAVIrezorir_CustomerModule::registerModule();
    }
    void cleanupTestCase() { m_stage.finish(); }
    void init()
    {
        QVERIFY(ECTestCart::resetStage(m_stage));
        ECTestStore::actAsStore(kPickerRoadRights);
        QNTestToast::clearAll();
        // The tests take a running count of 0 to mean that their own requests are done, so
        // leftovers from the previous row have to finish first.
        QTRY_COMPARE(QNTestTransfers::running(), 0);
    }

    // The outcome picks the branch in cartPicksCustomer(), and the meaning of text follows it: the
    // customer's name in the cart for "chosen", the caption of the row's button for "opening", the
    // alert's message for "alert" and the reason for "refused".
    void cartPicksCustomer_data()
    {
        QTest::addColumn<QString>("phone");
        QTest::addColumn<QString>("outcome");
        QTest::addColumn<QString>("text");
        QTest::newRow("member with a guide") << "13900001001" << "chosen" << "王芳";
        QTest::newRow("no member") << "13900001006" << "opening" << "开通会员";
        QTest::newRow("unknown number") << "13900009999" << "alert" << "未查询到手机号“13900009999”的客户";
        QTest::newRow("frozen") << "13900001008" << "refused" << "用户被冻结，不能下单";
    }
    void cartPicksCustomer()
    {
        QFETCH(QString, phone);
        QFETCH(QString, outcome);
        QFETCH(QString, text);
        QWidget *cart = QNJumpVCViewModel::viewController(top(), QStringLiteral("ECOpenBillShoppingCartViewController"), false, {});
        QVERIFY(cart);
        QTRY_VERIFY(topIs("ECOpenBillShoppingCartViewController") && QNTestTransfers::running() == 0);
        QN_TAP(pickerRoadButton(m_stage.window(), QStringLiteral("选择客户")));
        QTRY_VERIFY(topIs("ECSettlementSelectCustomerViewController"));
        QWidget *picker = top();
        QN_TYPE(picker->findChild<QLineEdit *>(), phone);
        QN_TAP(pickerRoadButton(picker, QStringLiteral("搜索")));
        // This only waits for transfers to end. Each branch below polls for its own label as well,
        // since the answer may be drawn later.
        QTRY_VERIFY(QNTestTransfers::running() == 0);
        if (outcome == QLatin1String("alert")) {
            // The alert is sought in the whole window and not just under the picker; after "取消" it
            // must be gone with the very same picker still on top.
            QTRY_VERIFY(pickerRoadLabel(m_stage.window(), text));
            QN_TAP(pickerRoadButton(m_stage.window(), QStringLiteral("取消")));
            QTRY_VERIFY(!pickerRoadLabel(m_stage.window(), text));
            QCOMPARE(top(), picker);
            return;
        }
        if (outcome == QLatin1String("refused")) {
            // The reason is awaited first, so the missing "选择" is judged on a picker that has its
            // answer and not on one still empty.
            QTRY_VERIFY(pickerRoadLabel(picker, text));
            QVERIFY(!pickerRoadLabel(picker, QStringLiteral("选择"), QStringLiteral("selectButton")));
            return;
        }
        QLabel *button = nullptr;
        // The assignment inside the condition looks the label up again on each poll, so the tap
        // gets the one found last. For "opening" the label named selectButton must read "开通会员",
        // otherwise "选择".
        QTRY_VERIFY((button = pickerRoadLabel(picker, outcome == QLatin1String("opening") ? text : QStringLiteral("选择"),
                                              QStringLiteral("selectButton"))));
        QN_TAP(button);
        if (outcome == QLatin1String("opening")) {
            QTRY_VERIFY(topIs("ECOpenMembersController"));
            // Opened for this customer: the phone is filled in.
            QTRY_VERIFY(QNTestRunner::waitFor([&] {
                for (QLineEdit *field : top()->findChildren<QLineEdit *>()) {
                    if (field->isVisible() && field->text() == phone)
                        return true;
                }
                return false;
            }));
            return;
        }
        QTRY_VERIFY(topIs("ECOpenBillShoppingCartViewController") && QNTestTransfers::running() == 0);
        // The cart kept from the start is searched, which proves the customer reached that cart
        // and not a new one. contains() is used so that the name may stand inside a longer text.
        QTRY_VERIFY(QNTestRunner::waitFor([&] {
            for (QLabel *label : cart->findChildren<QLabel *>()) {
                if (label->isVisible() && label->text().contains(text))
                    return true;
            }
            return false;
        }));
    }

    // A look-up answered in a way the picker cannot read: told, no row and never the offer to
    // open a membership for the number, as if nobody had it. The customer is one record (nothing
    // a huge answer grows) and its texts are shown as written: both show the customer.
    void lookupIsTold_data()
    {
        QNTestBadAnswers::Telling telling;
        telling.huge.clear();
        telling.markupShown = true;
        QNTestBadAnswers::addRows(QStringLiteral("客户信息数据有误，请稍后重试"), telling);
    }
    void lookupIsTold()
    {
        QFETCH(int, kind);
        QFETCH(QString, message);
        const QString lookup = QStringLiteral("ZODud.guideCustomer.sampleUserInfo");
        QWidget *cart = QNJumpVCViewModel::viewController(top(), QStringLiteral("ECOpenBillShoppingCartViewController"), false, {});
        QVERIFY(cart);
        QTRY_VERIFY(topIs("ECOpenBillShoppingCartViewController") && QNTestTransfers::running() == 0);
        QN_TAP(pickerRoadButton(m_stage.window(), QStringLiteral("选择客户")));
        QTRY_VERIFY(topIs("ECSettlementSelectCustomerViewController"));
        QWidget *picker = top();
        // Set only once the picker is open, so the bad answer meets the search and not the opening
        // of the pages. The row's kind is an index into kinds().
        m_stage.gateway()->setBehaviour(lookup, QNTestBadAnswers::behaviour(QNTestBadAnswers::kinds().at(kind).fault));
        QN_TYPE(picker->findChild<QLineEdit *>(), QStringLiteral("13900001001"));
        QN_TAP(pickerRoadButton(picker, QStringLiteral("搜索")));
        // The count proves that the look-up was really sent; a running count of 0 alone would also
        // hold before it started.
        QTRY_VERIFY(m_stage.gateway()->count(lookup) >= 1 && QNTestTransfers::running() == 0);
        m_stage.gateway()->clearBehaviours();
        // An empty message marks a row whose answer is still readable: the customer must appear as
        // for a good answer.
        if (message.isEmpty()) {
            QTRY_VERIFY(pickerRoadLabel(picker, QStringLiteral("选择"), QStringLiteral("selectButton")));
            QVERIFY(!pickerRoadLabel(m_stage.window(), QStringLiteral("未查询到手机号“13900001001”的客户")));
            return;
        }
        QVERIFY(QNTestToast::consume(message));
        QVERIFY(!pickerRoadLabel(m_stage.window(), QStringLiteral("未查询到手机号“13900001001”的客户")));
        QVERIFY(!pickerRoadLabel(picker, QStringLiteral("选择"), QStringLiteral("selectButton")));
        // The row's button can carry either caption and pickerRoadLabel() matches one text per
        // call, so both are ruled out.
        QVERIFY(!pickerRoadLabel(picker, QStringLiteral("开通会员"), QStringLiteral("selectButton")));
        QCOMPARE(top(), picker);
    }
};

QN_TEST_MAIN(tst_CustomerPickerRoad)
#include "tst_CustomerPickerRoad.moc"
