// The reward pages' loads against answers they cannot read: each is told, and nothing of it
// stands as the guide's figures, rows or account (no "￥0.00", no "请填写收款账户" for an account
// that exists, no form that could be saved over the real one).

#include "QNTestMain.h"
#include "ECBottomBtnView.h"
#include "ECGuidePaymentAccountView.h"
#include "ECGuideRewardDetailViewController.h"
#include "ECGuideRewardInfoItemView.h"
#include "ECGuideRewardInfoView.h"
#include "ECGuideRewardListViewController.h"
#include "ECGuideRewardListViewModel.h"
#include "ECGuideRewardRecordListViewController.h"
#include "ECGuideRewardRecordPageController.h"
#include "ECGuideSettlementAccountViewController.h"
#include "ECGuideWithdrawalViewController.h"
#include "ECTestData.h"
#include "PZAnimationClock.h"
#include "QNNavigationViewController.h"
#include "QNPageHarness.h"
#include "QNRefreshControl.h"
#include "QNTableView.h"
#include "QNTestBadAnswers.h"
#include "QNTestNavigation.h"
#include "QNTestToast.h"
#include "QNTestTransfers.h"
#include "SandboxGateway.h"
#include "SandboxGuideRewardAccount.h"

#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

namespace {
enum class GrlPage { Account, Pending, Records, Withdrawal, Settlement };
} // namespace
Q_DECLARE_METATYPE(GrlPage)

class tst_ECGuideRewardLoads : public QObject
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
        QNTestToast::clearAll();
    }
    void cleanup()
    {
        gateway().clearBehaviours();
        QNTestToast::clearAll();
    }
    void cleanupTestCase() { m_stage.finish(); }

    void unreadableLoadIsTold_data()
    {
        QTest::addColumn<GrlPage>("page");
        QTest::addColumn<QString>("route");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("message"); // empty: the answer is read as it is
        const QString tooLarge = QStringLiteral("服务返回的数据过大，请稍后重试");
        struct Row
        {
            const char *name;
            GrlPage page;
            const char *route;
            QString message;
            QString huge; // what the huge answer gets
        };
        const QList<Row> pages{
            {"account", GrlPage::Account, "VAVIrezorir.guideData.queryCommissionAccountDetail",
             QStringLiteral("提成账户数据有误，请稍后重试"), QString()},
            {"pending", GrlPage::Pending, "VAVIrezorir.guideData.queryAccountAssetsDetail",
             QStringLiteral("待结算提成数据有误，请稍后重试"), QString()},
            {"records", GrlPage::Records, "VAVIrezorir.guideData.queryProfitSharingList",
             QStringLiteral("提成记录数据有误，请稍后重试"), tooLarge},
            {"withdrawal", GrlPage::Withdrawal, "VAVIrezorir.guideData.queryWithDrawAccountDetail",
             QStringLiteral("提现账户数据有误，请稍后重试"), QString()},
            {"settlement account", GrlPage::Settlement, "VAVIrezorir.guideData.getGuiderSettleAccount",
             QStringLiteral("结算账户数据有误，请稍后重试"), tooLarge},
        };
        const QList<QNTestBadAnswers::Kind> kinds = QNTestBadAnswers::kinds();
        for (const Row &row : pages) {
            for (int k = 0; k < kinds.size(); ++k) {
                const SandboxGateway::DataFault fault = kinds.at(k).fault;
                QNTestBadAnswers::Telling telling;
                telling.huge = row.huge;
                const QString message = QNTestBadAnswers::toldFor(fault, row.message, telling);
                QTest::addRow("%s, %s", row.name, kinds.at(k).name)
                    << row.page << QString::fromLatin1(row.route) << k << message;
            }
        }
    }
    void unreadableLoadIsTold()
    {
        QFETCH(GrlPage, page);
        QFETCH(QString, route);
        QFETCH(int, kind);
        QFETCH(QString, message);
        gateway().setBehaviour(route, QNTestBadAnswers::behaviour(QNTestBadAnswers::kinds().at(kind).fault));
        const ECStoreContext store = ECStoreContext::current();
        QWidget *top = nav()->topViewController();
        switch (page) {
        case GrlPage::Account: {
            ECGuideRewardDetailViewController::open(top, {store});
            auto *account = onTop<ECGuideRewardDetailViewController>();
            QVERIFY(account);
            QTRY_VERIFY(gateway().count(route) >= 1);
            if (message.isEmpty()) {
                QTRY_COMPARE(account->infoView()->amountLabel()->text(), QStringLiteral("￥356.80"));
                break;
            }
            QVERIFY(QNTestToast::consume(message));
            // No balance of nothing beside the message.
            QTRY_COMPARE(account->infoView()->amountLabel()->text(), QStringLiteral("--"));
            QCOMPARE(account->infoView()->unrecordedItem()->contentLabel()->text(), QStringLiteral("--"));
            break;
        }
        case GrlPage::Pending: {
            ECGuideRewardListViewController::open(top, {store});
            auto *list = onTop<ECGuideRewardListViewController>();
            QVERIFY(list);
            if (message.isEmpty()) {
                // Every row the server sent, each a merchant with its name.
                QTRY_COMPARE(list->tableView()->numberOfRowsInSection(0), 100000);
                QCOMPARE(static_cast<ECGuideRewardListViewModel *>(list->viewModel())->rowAt(99999)->accountAssetsDetail.merchantName, QStringLiteral("导购测试门店"));
                break;
            }
            QVERIFY(QNTestToast::consume(message));
            QTRY_VERIFY(!list->tableView()->refreshHeader()->isRefreshing() && QNTestTransfers::running() == 0);
            QCOMPARE(list->tableView()->numberOfRowsInSection(0), 0);
            // The message only: no "暂无数据" standing for "nothing pending".
            QVERIFY(!list->tableView()->isEmptyDataSetVisible());
            break;
        }
        case GrlPage::Records: {
            ECGuideRewardRecordPageController::open(top, {0, store});
            auto *records = onTop<ECGuideRewardRecordPageController>();
            QVERIFY(records);
            QVERIFY(QNTestToast::consume(message));
            QNTableView *income = records->incomeListVc()->tableView();
            QTRY_VERIFY(!income->refreshHeader()->isRefreshing() && QNTestTransfers::running() == 0);
            QCOMPARE(income->numberOfRowsInSection(0), 0);
            QVERIFY(!income->isEmptyDataSetVisible());
            break;
        }
        case GrlPage::Withdrawal: {
            ECGuideWithdrawalViewController::open(top, {QStringLiteral("7002"), QStringLiteral("MF880001"), store});
            auto *withdrawal = onTop<ECGuideWithdrawalViewController>();
            QVERIFY(withdrawal);
            if (message.isEmpty()) {
                QTRY_VERIFY(withdrawal->paymentAccountView()->contentLabel()->text().startsWith(QStringLiteral("银行卡")));
                break;
            }
            QVERIFY(QNTestToast::consume(message));
            // The account exists: the page never asks for one.
            QVERIFY(withdrawal->paymentAccountView()->contentLabel()->text() != QStringLiteral("请填写收款账户"));
            QVERIFY(!withdrawal->bottomBtnView()->isButtonEnabled());
            break;
        }
        case GrlPage::Settlement: {
            ECGuideSettlementAccountViewController::open(top, {true, std::nullopt, store});
            auto *settlement = onTop<ECGuideSettlementAccountViewController>();
            QVERIFY(settlement);
            QVERIFY(QNTestToast::consume(message));
            // Nothing to save over the real account.
            QVERIFY(!settlement->bottomBtnView()->isButtonEnabled());
            break;
        }
        }
    }
};

QN_TEST_MAIN(tst_ECGuideRewardLoads)
#include "tst_ECGuideRewardLoads.moc"
