// The reward pages against the sandbox: the records' two tabs paged by the server's total with
// only the paging parameters sent, the rows' heights; the account's "查看" to the pending list,
// whose "提现" leads to a withdrawal that returns past the list to the account.

#include "QNTestMain.h"
#include "ECAlertController.h"
#include "ECGuideRewardDetailViewController.h"
#include "ECGuideRewardInfoItemView.h"
#include "ECGuideRewardInfoView.h"
#include "ECGuideRewardpromptView.h"
#include "ECGuideSettlementAccountViewController.h"
#include "ECStatisticsDesMonostratumController.h"
#include "QNTestTable.h"
#include "ECGuideRewardListCell.h"
#include "ECGuideRewardListViewController.h"
#include "ECGuideRewardRecordListViewController.h"
#include "ECGuideRewardRecordPageController.h"
#include "ECGuideWithdrawalViewController.h"
#include "ECGuidePaymentInfoView.h"
#include "ECDiscountInputView.h"
#include "ECEditGateTextField.h"
#include "ECBottomBtnView.h"
#include "ECTestData.h"
#include "PZAnimationClock.h"
#include "QNNavigationViewController.h"
#include "QNPageHarness.h"
#include "QNPageMenuView.h"
#include "QNTestAlert.h"
#include "QNTestInput.h"
#include "QNTestNavigation.h"
#include "SandboxGateway.h"
#include "SandboxGuideRewardAccount.h"

#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {
const QString kGrpIncome = QStringLiteral("VAVIrezorir.guideData.queryProfitSharingList");
const QString kGrpSettle = QStringLiteral("VAVIrezorir.guideData.querySettleList");
const QString kGrpApply = QStringLiteral("VAVIrezorir.guideData.queryWithdrawApply");
} // namespace

class tst_ECGuideRewardPages : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_stage;

    QNNavigationViewController *nav() const { return m_stage.navigation(); }
    SandboxGateway &gateway() const { return *m_stage.gateway(); }

    template<class Page>
    Page *onTop() const
    {
        Page *page = nullptr;
        QTest::qWaitFor(
            [&] {
                page = QNTestNavigation::atRest(*nav()) ? qobject_cast<Page *>(nav()->topViewController()) : nullptr;
                return page && page->isVisible();
            },
            ECTestData::kPatienceMs);
        return page;
    }

private slots:
    void initTestCase()
    {
        PZAnimationClock::setInstant(true);
        QVERIFY(ECTestData::start(m_stage, m_dir));
    }
    void init()
    {
        QVERIFY(m_stage.reset());
        ECTestData::beginCase(gateway(), ECTestData::User::Guide);
        gateway().service<SandboxGuideRewardAccount>().reset();
    }
    void cleanupTestCase() { m_stage.finish(); }

    void recordsPagedByTheTotal()
    {
        ECGuideRewardRecordPageController::open(nav()->topViewController(), {});
        auto *page = onTop<ECGuideRewardRecordPageController>();
        QVERIFY(page);
        QCOMPARE(page->windowTitle(), QStringLiteral("提成记录"));
        QCOMPARE(page->titles(), (QStringList{QStringLiteral("收入记录"), QStringLiteral("结算记录")}));
        ECGuideRewardRecordListViewController *income = page->incomeListVc();
        QTRY_COMPARE(income->tableView()->numberOfRowsInSection(0), 10);
        QCOMPARE(gateway().lastParam(kGrpIncome).value("pageIndex").toInt(), 1);
        QCOMPARE(gateway().lastParam(kGrpIncome).value("pageSize").toInt(), 10);
        QVERIFY(!gateway().lastParam(kGrpIncome).contains("beginDate"));
        QVERIFY(income->haveMoreDatas());
        // The first record has two after-sales: 84 + 2 × 73.5.
        QCOMPARE(income->tableViewHeightForRowAtIndexPath(income->tableView(), QNIndexPath::indexPathForRow(0, 0)), 231.0);
        QCOMPARE(income->tableViewHeightForRowAtIndexPath(income->tableView(), QNIndexPath::indexPathForRow(1, 0)), 84.0);
        QN_SETTLE(income->tableView());
        for (int page2 : {2, 3}) {
            QTRY_VERIFY_WITH_TIMEOUT((QNTestInput::scroll(income->tableView(), QPoint(0, -3000)),
                                      gateway().count(kGrpIncome) >= page2),
                                     ECTestData::kPatienceMs);
            QCOMPARE(gateway().lastParam(kGrpIncome).value("pageIndex").toInt(), page2);
            QTRY_COMPARE(income->tableView()->numberOfRowsInSection(0), qMin(25, page2 * 10));
        }
        // All 25 held: no more pages are offered.
        QTRY_VERIFY(!income->haveMoreDatas());

        QN_TAP(page->menuView(), page->menuView()->itemRect(1).center().toPoint());
        QTRY_COMPARE(page->selectedIndex(), 1);
        QTRY_COMPARE(page->settlementListVc()->tableView()->numberOfRowsInSection(0), 10);
        QCOMPARE(gateway().count(kGrpSettle), 1);
        QCOMPARE(gateway().lastParam(kGrpSettle).value("pageIndex").toInt(), 1);
    }

    // "结算说明" lists the texts of the last answer; a row opens its page.
    void accountBarAndRows()
    {
        ECGuideRewardDetailViewController::open(nav()->topViewController(), {ECStoreContext::current()});
        auto *account = onTop<ECGuideRewardDetailViewController>();
        QVERIFY(account);
        QCOMPARE(account->windowTitle(), QStringLiteral("提成账户详情"));
        QTRY_COMPARE(account->infoView()->amountLabel()->text(), QStringLiteral("￥356.80"));
        QCOMPARE(account->infoView()->unrecordedItem()->contentLabel()->text(), QStringLiteral("￥120.00"));
        QN_TAP(account->promptView()->promptButton());
        QTRY_VERIFY(account->desMonostratumController()->isShown());
        QCOMPARE(account->desMonostratumController()->dataArray().size(), 3);
        QVERIFY(account->desMonostratumController()->dataArray().first().contains(QStringLiteral("订单完成且过了售后期的提成")));
    }

    void accountRowsOpenTheirPages_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("page");
        QTest::newRow("settlement account") << 0 << "ECGuideSettlementAccountViewController";
        QTest::newRow("records") << 1 << "ECGuideRewardRecordPageController";
        QTest::newRow("commission goods detail") << 2 << "ECPerformanceOrderListController";
    }
    void accountRowsOpenTheirPages()
    {
        QFETCH(int, row);
        QFETCH(QString, page);
        ECGuideRewardDetailViewController::open(nav()->topViewController(), {ECStoreContext::current()});
        auto *account = onTop<ECGuideRewardDetailViewController>();
        QVERIFY(account);
        QN_SETTLE(account->tableView());
        QN_TAP_ROW(account->tableView(), QNIndexPath::indexPathForRow(row, 0));
        QTRY_VERIFY(QNTestNavigation::atRest(*nav()) && nav()->topViewController() != account);
        QWidget *top = nav()->topViewController();
        QCOMPARE(QString::fromLatin1(top->metaObject()->className()), page);
        if (auto *settle = qobject_cast<ECGuideSettlementAccountViewController *>(top))
            QVERIFY(settle->showOnlineInfo());
        if (auto *records = qobject_cast<ECGuideRewardRecordPageController *>(top))
            QCOMPARE(records->selectedIndex(), 0);
    }

    // From the pending list a withdrawal goes back past the list to the account, which reloads.
    void pendingListWithdrawalReturnsToTheAccount()
    {
        gateway().service<SandboxGuideRewardAccount>().setShowWithdrawal(ECTestData::identityOf(ECTestData::User::Guide).storeId, 2);
        ECGuideRewardDetailViewController::open(nav()->topViewController(), {ECStoreContext::current()});
        auto *account = onTop<ECGuideRewardDetailViewController>();
        QVERIFY(account);
        QPushButton *action = account->infoView()->actionButton();
        QTRY_COMPARE(action->text(), QStringLiteral("查看"));
        QN_TAP(action);
        auto *list = onTop<ECGuideRewardListViewController>();
        QVERIFY(list);
        QCOMPARE(list->windowTitle(), QStringLiteral("待结算提成明细"));
        QTRY_COMPARE(list->tableView()->numberOfRowsInSection(0), 2);
        QN_SETTLE(list->tableView());
        auto *first = qobject_cast<ECGuideRewardListCell *>(list->tableView()->cellForRowAtIndexPath(QNIndexPath::indexPathForRow(0, 0)));
        QVERIFY(first);
        QCOMPARE(first->titleLabel()->text(), QStringLiteral("导购测试门店"));
        QN_TAP(first->actionButton());
        auto *withdrawal = onTop<ECGuideWithdrawalViewController>();
        QVERIFY(withdrawal);
        QCOMPARE(withdrawal->withdrawStoreId(), QStringLiteral("7002"));
        QVERIFY(!withdrawal->bottomBtnView()->isButtonEnabled());
        QTRY_VERIFY(!withdrawal->paymentInfoView()->totalAmountContent()->text().isEmpty());
        QN_TYPE(withdrawal->paymentInfoView()->consumeInputView()->textField(), QStringLiteral("0"));
        QVERIFY(!withdrawal->bottomBtnView()->isButtonEnabled());
        QN_TYPE(withdrawal->paymentInfoView()->consumeInputView()->textField(), QStringLiteral("12.5"));
        QTRY_VERIFY(withdrawal->bottomBtnView()->isButtonEnabled());
        QN_TAP(withdrawal->bottomBtnView()->button());
        QTRY_VERIFY(ECAlertController::lastPresented());
        QCOMPARE(gateway().lastParam(kGrpApply).value("amount").toString(), QStringLiteral("12.5"));
        QCOMPARE(gateway().lastParam(kGrpApply).value("withdrawStoreId").toString(), QStringLiteral("7002"));
        QAbstractButton *ok = QNTestAlert::button(ECAlertController::lastPresented(), QStringLiteral("我知道了"));
        QN_SETTLE(ok);
        QN_TAP(ok);
        QCOMPARE(onTop<ECGuideRewardDetailViewController>(), account);
        QCOMPARE(nav()->viewControllers().indexOf(account), nav()->viewControllers().size() - 1);
    }
};

QN_TEST_MAIN(tst_ECGuideRewardPages)
#include "tst_ECGuideRewardPages.moc"
