// A whole-order discount on a counter sale, end to end against the sandbox gateway: the cashier
// taps the row, works within his own limit or gets the store manager's SMS code for a deeper one,
// and the server prices the order with the discount (and holds it to the limits in force).

#include "ECTestStore.h"
#include "ECTestCart.h"
#include "QNTestMain.h"
#include "QNTestEvents.h"
#include "QNTestToast.h"
#include "SandboxCarts.h"
#include "ECDiscountInputView.h"
#include "ECEditGateTextField.h"
#include "ECEditWholeOrderDiscountViewController.h"
#include "ECOpenBillGoodsSingleton.h"
#include "ECOpenBillMiniShoppingCart.h"
#include "ECOpenBillSettlementViewController.h"
#include "ECOpenBillSettlementViewModel.h"
#include "ECSendVerificationCodeViewController.h"
#include "ECSendVerificationCodeViewModel.h"
#include "ECSettlementDeductionInfoVC.h"
#include "ECSettlementTotalDiscountVC.h"
#include "ECSettlementTotalDiscountViewModel.h"
#include "PZAnimationClock.h"
#include "PZThemeManager.h"
#include "QNBaseViewController.h"
#include "QNGlobalVariable.h"
#include "QNMainWindow.h"
#include "QNNavigationViewController.h"
#include "QNPageHarness.h"
#include "QNPersistedKeys.h"
#include "QNSVP.h"
#include "QNTableView.h"
#include "QNTestInput.h"
#include "QNTestSession.h"
#include "QNUserDefaults.h"
#include "SandboxManagerAuth.h"
#include "VAVIrezorir_TransactionModule.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

namespace {
const QString kWdfUpdateApi = QStringLiteral("ZODud.billing.updateGuideConfirmOrder");
const QString kWdfManagerPhone = QStringLiteral("13900001234");
constexpr int kWdfWaitMs = QNTestRunner::kPatienceMs;
} // namespace

class tst_ECWholeOrderDiscountFlow : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_harness;
    QPointer<QNBaseViewController> m_page;

    SandboxGateway *gateway() const { return m_harness.gateway(); }
    QNNavigationViewController *nav() const { return m_harness.navigation(); }


    // The deduction module's "整单优惠" row, scrolled into view.
    static QNTableViewCell *wholeOrderRow(ECOpenBillSettlementViewController *page)
    {
        auto *module = page->findChild<ECSettlementDeductionInfoVC *>();
        if (!module)
            return nullptr;
        const auto &rows = module->viewModel()->dataList();
        for (int i = 0; i < rows.size(); ++i) {
            if (static_cast<const ECSettlementBaseSubModel *>(rows.at(i).get())->title == QStringLiteral("整单优惠")) {
                QNTableViewCell *cell = module->tableView()->cellForRowAtIndexPath({0, i});
                if (cell)
                    page->scrollView()->ensureWidgetVisible(cell, 0, 60);
                QTest::qWait(20);
                return cell;
            }
        }
        return nullptr;
    }

    static QStringList discountLines(ECOpenBillSettlementViewController *page)
    {
        QStringList lines;
        auto *module = page->findChild<ECSettlementTotalDiscountVC *>();
        if (!module || !module->discountViewModel()->headRow())
            return lines;
        for (const QNCommonCellModelPtr &line : module->discountViewModel()->headRow()->content)
            lines << line->key() + QLatin1Char('=') + line->value;
        return lines;
    }

    static void clearToasts()
    {
        // A toast asked for a moment ago comes in through the event loop: let it arrive, then
        // take every toast off.
        QNTestEvents::settle();
        QNTestToast::clearAll();
    }

private slots:
    void initTestCase()
    {
        PZAnimationClock::setInstant(true);
        QVERIFY(m_harness.start(m_dir));
        QNTestSession::registerBusiness(*gateway(), QStringLiteral("lumexor"));
        QNTestSession::registerBusiness(*gateway(), QStringLiteral("zodud"), QStringLiteral("/zodud"));
        QVERIFY(PZThemeManager::sharedInstance()->changeTheme(QStringLiteral("QNColorsMap")));
        VAVIrezorir_TransactionModule::registerModule();
    }
    void cleanupTestCase() { m_harness.finish(); }
    void init()
    {
        QVERIFY(m_harness.reset());
        gateway()->service<SandboxCarts>().reset();
        gateway()->service<SandboxManagerAuth>().reset();
        ECTestStore::actAsCounter(*gateway());
        QNUserDefaults::setDict({{QStringLiteral("wid"), QStringLiteral("10006")}}, QString::fromLatin1(AMUserInfoModelKey));
        ECOpenBillGoodsSingleton::clearInstance();
        ECOpenBillMiniShoppingCart::resetSettleDebounce();
        clearToasts();
        m_page = m_harness.push(new QNBaseViewController);
    }

    void cleanup() { clearToasts(); }

    void discountWithinOwnLimitOrByManagerCode_data()
    {
        QTest::addColumn<bool>("authorise");
        QTest::addColumn<QString>("refusedRate"); // typed first and refused on the device
        QTest::addColumn<QString>("rate");
        QTest::addColumn<QString>("discountLine");
        QTest::newRow("own limit 9.0") << false << "8.5" << "9.5" << "整单优惠=-￥6.45";
        QTest::newRow("manager's 7.0 by SMS code") << true << "6.9" << "8" << "整单优惠=-￥25.80";
    }

    void discountWithinOwnLimitOrByManagerCode()
    {
        QFETCH(bool, authorise);
        QFETCH(QString, refusedRate);
        QFETCH(QString, rate);
        ECOpenBillSettlementViewController *page = ECTestCart::bringToSettlement(m_page, {{80003, 800031, 1}});
        QVERIFY(page);
        QN_TAP(wholeOrderRow(page));
        ECEditWholeOrderDiscountViewController *editor = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((editor = qobject_cast<ECEditWholeOrderDiscountViewController *>(nav()->topViewController()))
                                     && !nav()->isTransitionRunning(),
                                 kWdfWaitMs);
        QCOMPARE(editor->maximumTipText(), QStringLiteral("最高折扣权限：9.0 折"));
        QVERIFY(editor->authorizedButton()->isEnabled());
        if (authorise) {
            QN_TAP(editor->authorizedButton());
            ECSendVerificationCodeViewController *sms = nullptr;
            QTRY_VERIFY((sms = m_harness.window()->findChild<ECSendVerificationCodeViewController *>()) && sms->isPresented());
            QN_SETTLE(sms->sendButton());
            QN_TAP(sms->sendButton());
            QTRY_VERIFY_WITH_TIMEOUT(!sms->viewModel()->msgId.isEmpty(), kWdfWaitMs);
            QN_TYPE(sms->textField(), *gateway()->service<SandboxManagerAuth>().deliveredCode(kWdfManagerPhone));
            QN_TAP(sms->confirmButton());
            QTRY_VERIFY_WITH_TIMEOUT(!editor->authorizedButton()->isEnabled(), kWdfWaitMs);
            QCOMPARE(editor->maximumTipText(), QStringLiteral("最高折扣权限：7.0 折"));
            QTRY_VERIFY(!m_harness.window()->findChild<ECSendVerificationCodeViewController *>());
            clearToasts(); // "验证码已发送" would hide the next message
        }
        QN_TYPE(editor->inputView()->textField(), refusedRate);
        QN_TAP(editor->confirmButton());
        QTRY_VERIFY(!QNSVP::recentMessages().isEmpty());
        QCOMPARE(QNSVP::recentMessages().last(),
                 authorise ? QStringLiteral("请输入 7.0 ~ 9.9 范围内的折扣") : QStringLiteral("请输入 9.0 ~ 9.9 范围内的折扣"));
        QCOMPARE(nav()->topViewController(), editor);
        QN_TYPE(editor->inputView()->textField(), rate);
        QN_TAP(editor->confirmButton());
        QTRY_VERIFY_WITH_TIMEOUT(nav()->topViewController() == page && !nav()->isTransitionRunning(), kWdfWaitMs);
        // The page asks the server again with the discount; the server takes it.
        QFETCH(QString, discountLine);
        QTRY_VERIFY_WITH_TIMEOUT(discountLines(page).contains(discountLine), kWdfWaitMs);
        const QJsonObject sent = gateway()->lastParam(kWdfUpdateApi);
        const QJsonObject used = sent.value("discountInfo").toObject().value("usedEntireOrderDiscountInfo").toObject();
        QCOMPARE(used.value("entireOrderReduceType").toInt(-1), 0);
        QCOMPARE(used.value("discount").toVariant().toString(), rate);
        QCOMPARE(page->viewModel()->responseModel().merchantInfo.authorizationStatus, authorise ? 1 : 0);
    }
};

QN_TEST_MAIN(tst_ECWholeOrderDiscountFlow)
#include "tst_ECWholeOrderDiscountFlow.moc"
