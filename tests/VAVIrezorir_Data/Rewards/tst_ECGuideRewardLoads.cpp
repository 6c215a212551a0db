// The reward pages' loads against answers they cannot read: each is told, and nothing of it
// stands as the guide's figures, rows or account (no "￥0.00", no "请填写收款账户" for an account
// that exists, no form that could be saved over the real one).

#include "QNTestMain.h"
#include "ECBottomBtnView.h"
#include "ECGuidePaymentAccountView.h"
#include "ECGuideRewardDetailViewController.h"
#include "ECGuideRewardInfoItemView.h"
#include "ECGuideRewardInfoView.h"
#include "ECGuideRewardListCell.h"
#include "ECGuideRewardListViewController.h"
#include "ECGuideRewardListViewModel.h"
#include "ECGuidePayEditInfoViewController.h"
#include "ECGuideWechatLookupViews.h"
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
#include "QNTestInput.h"
#include "QNTestTable.h"
#include "QNTestNavigation.h"
#include "QNTestToast.h"
#include "QNTestTransfers.h"
#include "SandboxGateway.h"
#include "SandboxGuideRewardAccount.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {
// Picks the branch that unreadableLoadIsTold() takes: which page is opened, and what must and must
// not be on it once the answer has come. It travels as a test data column, so one test body serves
// five pages while each keeps its own checks.
enum class GrlPage { Account, Pending, Records, Withdrawal, Settlement };
} // namespace
// Qt Test keeps column values in a QVariant, so addColumn and QFETCH need the enum known as a
// metatype. The macro specialises a Qt template and has to stand at global scope, outside the
// namespace above.
Q_DECLARE_METATYPE(GrlPage)

class tst_ECGuideRewardLoads : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Supplies the navigation stack and the gateway that the two accessors below hand out. Started
    // in initTestCase(), reset before each test and finished in cleanupTestCase(), so the
    // accessors are for use between those two.
    QNPageHarness m_stage;

    QNNavigationViewController *nav() const { return m_stage.navigation(); }
    SandboxGateway &gateway() const { return *m_stage.gateway(); }

    // Wraps a list of identities in the success envelope, under the key the lookup's answer uses.
    // The wallet tests differ only in the list they pass.
    static QJsonObject identities(const QJsonArray &list)
    {
        return QJsonObject{{"errcode", "0"}, {"errmsg", "success"}, {"data", QJsonObject{{"channelInfoList", list}}}};
    }
    // The number goes into the name and the openId only: identity(2) is "身份2" with "o2". Names
    // stay distinct, so a test can tell from the titles which identities were offered and in what
    // order.
    static QJsonObject identity(int i)
    {
        return QJsonObject{{"nickName", QStringLiteral("身份%1").arg(i)}, {"openId", QStringLiteral("o%1").arg(i)},
                           {"appid", "wx1"}, {"source", 1}, {"sourceName", "导购商城小程序"}, {"headUrl", ""},
                           {"wechatPhone", "13800138006"}, {"checked", false}};
    }

    // The settlement account's messaging-wallet row, the binding hint passed and `phone` looked up.
    ECGuidePayEditInfoViewController *lookUp(const QString &phone)
    {
        // Walks the real path by taps: account page, wallet row, binding hint, phone form. Gives
        // null as soon as a step does not appear in time. On success it returns right after the
        // last tap, before the answer is in, so callers wait for the outcome themselves.
        ECGuideSettlementAccountViewController::open(nav()->topViewController(), {true, std::nullopt, ECStoreContext::current()});
        auto *page = onTop<ECGuideSettlementAccountViewController>();
        // The form has its two sections only after the account has loaded. The row tapped next,
        // row 1 of section 0, must not be looked for earlier.
        if (!page || !QTest::qWaitFor([&] { return page->tableView()->numberOfSections() == 2; }, ECTestData::kPatienceMs))
            return nullptr;
        // The macros run inside void lambdas because a failed check leaves its function by a bare
        // return, which cannot compile in a function returning a pointer. Such a return ends the
        // lambda only; the waits that follow are what stop the walk.
        [&] { QN_SETTLE(page->tableView()); }();
        [&] { QN_TAP_ROW(page->tableView(), QNIndexPath::indexPathForRow(1, 0)); }();
        ECGuidePayEditInfoViewController *overlay = page->weChatPayEditInfoView();
        // The hint may not have been created yet, so the pointer is tested before its visibility.
        // The same holds for the phone form below.
        if (!QTest::qWaitFor([&] { return overlay->bingingWeChatView() && overlay->bingingWeChatView()->isVisible(); },
                             ECTestData::kPatienceMs))
            return nullptr;
        [&] { QN_TAP(overlay->bingingWeChatView()->submitBtn()); }();
        if (!QTest::qWaitFor([&] { return overlay->searchWechatInfo() && overlay->searchWechatInfo()->isVisible(); },
                             ECTestData::kPatienceMs))
            return nullptr;
        [&] { QN_TYPE(overlay->searchWechatInfo()->phoneNumField(), phone); }();
        [&] { QN_TAP(overlay->searchWechatInfo()->submitBtn()); }();
        return overlay;
    }

    // Waits for a page of the wanted type to be the top one, at rest and visible. Gives null when
    // the top page is of another type or the stack is still moving at the end of the wait, hence
    // the QVERIFY on the result in the tests.
    template<class Page>
    Page *onTop() const
    {
        Page *page = nullptr;
        // The result of the wait is not used: the pointer itself carries the outcome, holding what
        // the last poll assigned.
        QTest::qWaitFor(
            [&] {
                // Assigned anew at each poll, and null during a transition, so a page found early
                // but since covered or still sliding in is not kept.
                page = QNTestNavigation::atRest(*nav()) ? qobject_cast<Page *>(nav()->topViewController()) : nullptr;
                return page && page->isVisible();
            },
            ECTestData::kPatienceMs);
        return page;
    }

private slots:
    void initTestCase()
    {
        // Set before the stage starts, so that no page opened by these tests spends time on
        // animation.
        PZAnimationClock::setInstant(true);
        QVERIFY(ECTestData::start(m_stage, m_dir));
    }
    void init()
    {
        // Each test starts from a reset stage, the guide signed in and the reward account as the
        // sandbox first has it. Toasts are cleared last, so one raised by the steps before cannot
        // be taken for the test's own.
        QVERIFY(m_stage.reset());
        ECTestData::beginCase(gateway(), ECTestData::User::Guide);
        gateway().service<SandboxGuideRewardAccount>().reset();
        QNTestToast::clearAll();
    }
    // Qt Test runs this after a failed test too, so a bad answer set for one row does not reach
    // the next, even when the row ended at a QVERIFY.
    void cleanup()
    {
        gateway().clearBehaviours();
        QNTestToast::clearAll();
    }
    void cleanupTestCase() { m_stage.finish(); }

    // Crosses five pages with every kind of bad answer. The expected message is worked out here,
    // and whether it is empty decides in the test between "told" and "read as it is".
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
        // An empty last value is for a page that takes the huge answer whole: the pending list
        // then has to show all its 100000 rows. Records and the settlement account refuse it with
        // the size message instead.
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
            // The row stores the index, not the fault, and the test looks it up in kinds() again.
            // That works as long as kinds() gives the same order both times.
            for (int k = 0; k < kinds.size(); ++k) {
                const SandboxGateway::DataFault fault = kinds.at(k).fault;
                QNTestBadAnswers::Telling telling;
                telling.huge = row.huge;
                // Income records keeping only their first key keep their amounts: cards of
                // amounts, nothing the server did not send.
                const QString message = row.page == GrlPage::Records && fault == SandboxGateway::DataFault::FirstKeyOnly
                    ? QString()
                    : QNTestBadAnswers::toldFor(fault, row.message, telling);
                // The name joins page and kind, which keeps it unique in the cross product and
                // lets a failure name both.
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
        // Set before the page is opened, since opening it is what starts the load.
        gateway().setBehaviour(route, QNTestBadAnswers::behaviour(QNTestBadAnswers::kinds().at(kind).fault));
        const ECStoreContext store = ECStoreContext::current();
        QWidget *top = nav()->topViewController();
        switch (page) {
        case GrlPage::Account: {
            ECGuideRewardDetailViewController::open(top, {store});
            auto *account = onTop<ECGuideRewardDetailViewController>();
            QVERIFY(account);
            // The request must have gone out before the label is judged; otherwise text from
            // before the load could pass. At least one is asked for, as the number of loads is not
            // the point here.
            QTRY_VERIFY(gateway().count(route) >= 1);
            if (message.isEmpty()) {
                QTRY_COMPARE(account->infoView()->amountLabel()->text(), QStringLiteral("￥356.80"));
                break;
            }
            QVERIFY(QNTestToast::consume(message));
            // No balance of nothing beside the message, and no "提现" that could do nothing.
            QTRY_COMPARE(account->infoView()->amountLabel()->text(), QStringLiteral("--"));
            QCOMPARE(account->infoView()->unrecordedItem()->contentLabel()->text(), QStringLiteral("--"));
            // Hidden, not merely greyed: with no readable account there is nothing to act on.
            // withdrawalStateLeftOut() holds the contrast, where the figures are known and the
            // button is shown disabled.
            QVERIFY(!account->infoView()->actionButton()->isVisible());
            break;
        }
        case GrlPage::Pending: {
            ECGuideRewardListViewController::open(top, {store});
            auto *list = onTop<ECGuideRewardListViewController>();
            QVERIFY(list);
            if (message.isEmpty()) {
                // Every row the server sent, each a merchant with its name.
                QTRY_COMPARE(list->tableView()->numberOfRowsInSection(0), 100000);
                // The last row, index 99999 of 100000, shows that the answer was read to its end
                // and not only counted. The cast is unchecked and relies on this page's view model
                // being of that type.
                QCOMPARE(static_cast<ECGuideRewardListViewModel *>(list->viewModel())->rowAt(99999)->accountAssetsDetail.merchantName, QStringLiteral("导购测试门店"));
                break;
            }
            QVERIFY(QNTestToast::consume(message));
            // Zero rows and no placeholder are also true before the answer arrives. Waiting for
            // the refresh to end and the transfers to stop makes the next checks speak of the
            // state after the load.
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
            QNTableView *income = records->incomeListVc()->tableView();
            if (message.isEmpty()) {
                // Any number of rows will do, since what matters is that records stripped to their
                // first key are still shown. The transfers must be over as well, so that a late
                // error would be seen by the next check.
                QTRY_VERIFY(income->numberOfRowsInSection(0) > 0 && QNTestTransfers::running() == 0);
                QVERIFY(!QNTestToast::shown(QStringLiteral("提成记录数据有误，请稍后重试")));
                break;
            }
            QVERIFY(QNTestToast::consume(message));
            // As for the pending list: the empty table means something only once loading has
            // stopped.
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
                // Only the beginning is compared: it shows that a bank card account was read,
                // whatever details follow it.
                QTRY_VERIFY(withdrawal->paymentAccountView()->contentLabel()->text().startsWith(QStringLiteral("银行卡")));
                break;
            }
            QVERIFY(QNTestToast::consume(message));
            // The account exists: the page never asks for one.
            QVERIFY(withdrawal->paymentAccountView()->contentLabel()->text() != QStringLiteral("请填写收款账户"));
            // With the account unread, the withdrawal cannot be submitted.
            QVERIFY(!withdrawal->bottomBtnView()->isButtonEnabled());
            break;
        }
        case GrlPage::Settlement: {
            ECGuideSettlementAccountViewController::open(top, {true, std::nullopt, store});
            auto *settlement = onTop<ECGuideSettlementAccountViewController>();
            QVERIFY(settlement);
            // There is no branch for an empty message here, because this page's row names a
            // message for the huge answer too. Should the page come to read some kind as it is, it
            // would need one like the other pages.
            QVERIFY(QNTestToast::consume(message));
            // Nothing to save over the real account.
            QVERIFY(!settlement->bottomBtnView()->isButtonEnabled());
            break;
        }
        }
    }
    // The identities a phone is bound to: an answer that cannot be read is told, and nothing of
    // it is offered for the account (a blank identity chosen would be saved over the real one);
    // no "data" is no answer, not "nothing found".
    void walletLookupIsTold_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("offered"); // identities offered for the choice
        const QList<QNTestBadAnswers::Kind> kinds = QNTestBadAnswers::kinds();
        QNTestBadAnswers::Telling telling;
        telling.huge = QString(); // the first fifty of its identities
        for (int k = 0; k < kinds.size(); ++k) {
            const QString message = QNTestBadAnswers::toldFor(kinds.at(k).fault, QStringLiteral("微信账号数据有误，请稍后重试"), telling);
            // The count follows from the message: an answer that is told offers 0, one that is
            // read offers 50. The test branches on this number.
            QTest::newRow(kinds.at(k).name) << k << message << (message.isEmpty() ? 50 : 0);
        }
    }
    void walletLookupIsTold()
    {
        QFETCH(int, kind);
        QFETCH(QString, message);
        QFETCH(int, offered);
        const QString route = QStringLiteral("VAVIrezorir.guideData.getChannelInfo");
        // Two good identities are the answer underneath, so an empty offer in the test comes from
        // the fault and not from a phone with nothing bound to it.
        gateway().setFixture(route, identities({identity(0), identity(1)}));
        gateway().setBehaviour(route, QNTestBadAnswers::behaviour(QNTestBadAnswers::kinds().at(kind).fault));
        ECGuidePayEditInfoViewController *overlay = lookUp(QStringLiteral("13800138006"));
        QVERIFY(overlay);
        // Exactly one request: one tap asks once, and an unreadable answer is not asked for again.
        // The transfer must also be over before the test claims that something did not appear.
        QTRY_VERIFY(gateway().count(route) == 1 && QNTestTransfers::running() == 0);
        if (offered) {
            QTRY_VERIFY(overlay->wechatInfoList() && overlay->wechatInfoList()->isVisible());
            // QCOMPARE wants the same type on both sides, and the size may be wider than the int
            // column.
            QCOMPARE(int(overlay->wechatInfoList()->cellList().size()), offered);
            // Both ways out of the test cancel the overlay and wait for it to go, so it is not
            // left open for the next row.
            QN_TAP(overlay->wechatInfoList()->cancelBtn());
            QTRY_VERIFY(!overlay->isVisible());
            return;
        }
        QVERIFY(QNTestToast::consume(message));
        // Never "未查询出对应微信账号" for an answer not read, and no list to choose from.
        QVERIFY(!QNTestToast::shown(QStringLiteral("未查询出对应微信账号，请按弹窗提示操作")));
        // Not just hidden: after an unreadable answer the list has not been created at all.
        QVERIFY(!overlay->wechatInfoList());
        // The phone form stays open, so the guide can try again without starting over.
        QVERIFY(overlay->searchWechatInfo() && overlay->searchWechatInfo()->isVisible());
        QN_TAP(overlay->searchWechatInfo()->cancelBtn());
        QTRY_VERIFY(!overlay->isVisible());
    }

    // Sparse answers read as they are: no list is no identity found; an identity without its
    // avatar, app name and mark is offered with what it has; one without its ids is not offered.
    void walletLookupReadsSparseAnswers_data()
    {
        QTest::addColumn<QJsonObject>("answer");
        QTest::addColumn<QStringList>("titles"); // empty: "未查询出对应微信账号"
        QTest::newRow("no list") << QJsonObject{{"errcode", "0"}, {"errmsg", "success"}, {"data", QJsonObject{}}}
                                 << QStringList();
        // A default QJsonValue is JSON null, so here the key is present with nothing in it, while
        // the row above leaves the key out. Both must end as "nothing found".
        QTest::newRow("null list") << QJsonObject{{"errcode", "0"}, {"errmsg", "success"},
                                                  {"data", QJsonObject{{"channelInfoList", QJsonValue()}}}}
                                   << QStringList();
        QTest::newRow("only ids and name")
            << identities({QJsonObject{{"nickName", "小王"}, {"openId", "o9"}, {"appid", "wx9"}}}) << QStringList{"小王"};
        // The middle identity has a name but empty ids, so the ids decide. Of three sent, the
        // first and last remain, in their order: "身份0", "身份2".
        QTest::newRow("one with empty ids")
            << identities({identity(0), QJsonObject{{"nickName", "空"}, {"openId", ""}, {"appid", ""}}, identity(2)})
            << QStringList{"身份0", "身份2"};
    }
    void walletLookupReadsSparseAnswers()
    {
        QFETCH(QJsonObject, answer);
        QFETCH(QStringList, titles);
        const QString route = QStringLiteral("VAVIrezorir.guideData.getChannelInfo");
        gateway().setFixture(route, answer);
        ECGuidePayEditInfoViewController *overlay = lookUp(QStringLiteral("13800138006"));
        QVERIFY(overlay);
        if (titles.isEmpty()) {
            // The very message that walletLookupIsTold() forbids. It belongs here because the
            // answer was readable and held no identity.
            QVERIFY(QNTestToast::consume(QStringLiteral("未查询出对应微信账号，请按弹窗提示操作")));
            QVERIFY(!overlay->wechatInfoList());
            QN_TAP(overlay->searchWechatInfo()->cancelBtn());
            QTRY_VERIFY(!overlay->isVisible());
            return;
        }
        QTRY_VERIFY(overlay->wechatInfoList() && overlay->wechatInfoList()->isVisible());
        QStringList shown;
        for (ECGuideWechatInfoCell *cell : overlay->wechatInfoList()->cellList())
            shown << cell->titleLabel()->text();
        // Comparing the whole list checks number, order and names at once: an extra blank cell
        // would fail as surely as a missing one.
        QCOMPARE(shown, titles);
        QVERIFY(!QNTestToast::shown());
        QN_TAP(overlay->wechatInfoList()->cancelBtn());
        QTRY_VERIFY(!overlay->isVisible());
    }

    // The settlement account served as sparse as a good answer may be (its rows that show a
    // kind or a wallet lose their empty field names, its empty values go): the form is shown,
    // nothing told, and what a save would send is what the whole answer gives.
    void settlementAccountReadsSparseAnswer()
    {
        // Opens the page in the given mode, takes the record a save would send and goes back to
        // the root. The record stays empty if the page or its two sections do not come in time,
        // which the callers have to check.
        const auto savedFrom = [this](bool sparse) {
            SandboxGateway::EveryLoad mode;
            mode.sparse = sparse;
            gateway().setEveryLoad(mode);
            ECGuideSettlementAccountViewController::open(nav()->topViewController(), {true, std::nullopt, ECStoreContext::current()});
            auto *page = onTop<ECGuideSettlementAccountViewController>();
            QJsonObject saved;
            if (page && QTest::qWaitFor([&] { return page->tableView()->numberOfSections() == 2; }, ECTestData::kPatienceMs))
                saved = page->viewModel()->savedRecord();
            // Reached on the failing path too, since the lambda has no early return. The mode
            // covers every load, so it is put back before anything else is opened.
            gateway().setEveryLoad({});
            nav()->popToRootViewControllerAnimated(false);
            // The second run opens the same type of page. Finishing the pop first keeps onTop()
            // from finding the first run's page still there.
            QNTestNavigation::finishTransition(*nav());
            return saved;
        };
        // Taken first, with the toasts checked before the whole answer is loaded, so a message can
        // only have come from the sparse one.
        const QJsonObject sparse = savedFrom(true);
        QVERIFY(!sparse.isEmpty());
        QVERIFY(!QNTestToast::shown());
        const QJsonObject whole = savedFrom(false);
        // Two empty records would compare equal, so each is required to hold something before the
        // comparison counts.
        QVERIFY(!whole.isEmpty());
        QCOMPARE(sparse, whole);
    }

    // A withdrawal state the server leaves out is the record's default 0: the account's figures
    // are shown with a greyed "提现", a pending row with its greyed button, nothing told.
    void withdrawalStateLeftOut()
    {
        // Wraps the data in the success envelope and serves it as a raw body, so the page gets
        // just the keys written here and a field left out is really absent.
        const auto answer = [](const QJsonObject &data) {
            SandboxGateway::Behaviour raw;
            raw.rawBody = QJsonDocument(QJsonObject{{"errcode", "0"}, {"errmsg", "success"}, {"data", data}}).toJson();
            return raw;
        };
        // Four different amounts, so a label reading the wrong field would show: the headline must
        // be the unsettled 2.00 and the settled item 4.00. No withdrawal state is among the keys.
        gateway().setBehaviour(QStringLiteral("VAVIrezorir.guideData.queryCommissionAccountDetail"),
                               answer({{"commissionAccountDetail",
                                        QJsonObject{{"unrecordedCommissionAmount", "1.00"}, {"unsettledCommissionAmount", "2.00"},
                                                    {"settlingCommissionAmount", "3.00"}, {"settledCommissionAmount", "4.00"}}}}));
        gateway().setBehaviour(QStringLiteral("VAVIrezorir.guideData.queryAccountAssetsDetail"),
                               answer({{"list", QJsonArray{QJsonObject{{"accountAssetsDetail",
                                                                         QJsonObject{{"merchantName", "导购测试门店"},
                                                                                     {"unsettledAmount", "2.00"}}}}}},
                                       {"recordCount", 1}}));
        const ECStoreContext store = ECStoreContext::current();
        ECGuideRewardDetailViewController::open(nav()->topViewController(), {store});
        auto *account = onTop<ECGuideRewardDetailViewController>();
        QVERIFY(account);
        QTRY_COMPARE(account->infoView()->amountLabel()->text(), QStringLiteral("￥2.00"));
        QCOMPARE(account->infoView()->settledItem()->contentLabel()->text(), QStringLiteral("￥4.00"));
        QVERIFY(account->infoView()->actionButton()->isVisible());
        // Visible but disabled: a missing state counts as 0 and not as an unreadable account,
        // which would hide the button.
        QVERIFY(!account->infoView()->actionButton()->isEnabled());
        // Opened on top of the account page. Its answer was set at the start, before either page
        // could load.
        ECGuideRewardListViewController::open(account, {store});
        auto *list = onTop<ECGuideRewardListViewController>();
        QVERIFY(list);
        QTRY_COMPARE(list->tableView()->numberOfRowsInSection(0), 1);
        // The table is settled before its cell is asked for. The cast gives null for no cell as
        // well as for one of another type, so the check after it covers both.
        QN_SETTLE(list->tableView());
        auto *row = qobject_cast<ECGuideRewardListCell *>(list->tableView()->cellForRowAtIndexPath(QNIndexPath::indexPathForRow(0, 0)));
        QVERIFY(row);
        QCOMPARE(row->amountLabel()->text(), QStringLiteral("￥2.00"));
        QVERIFY(row->actionButton()->isVisible() && !row->actionButton()->isEnabled());
        QVERIFY(!QNTestToast::shown());
    }

    // An income record of a trade with no after-sale entry has no "rightsList": it is shown.
    void incomeRecordWithoutAfterSales()
    {
        const QString route = QStringLiteral("VAVIrezorir.guideData.queryProfitSharingList");
        // A good record but for the absent "rightsList". It stands alone in the list, so the one
        // row expected below can only be this one.
        const QJsonObject record{{"tradeId", "T1001"}, {"tradeTime", "1798416012345"}, {"amount", "12.50"},
                                 {"statusDesc", "已入账"}};
        gateway().setFixture(route, QJsonObject{{"errcode", "0"}, {"errmsg", "success"},
                                                {"data", QJsonObject{{"pageList", QJsonArray{record}}, {"totalCount", 1}}}});
        ECGuideRewardRecordPageController::open(nav()->topViewController(), {0, ECStoreContext::current()});
        auto *records = onTop<ECGuideRewardRecordPageController>();
        QVERIFY(records);
        QNTableView *income = records->incomeListVc()->tableView();
        QTRY_COMPARE(income->numberOfRowsInSection(0), 1);
        // The height is asked of the controller directly, so its calculation has to cope with the
        // missing list: counting the row alone would not show that.
        QCOMPARE(records->incomeListVc()->tableViewHeightForRowAtIndexPath(income, QNIndexPath::indexPathForRow(0, 0)), 84.0);
        QVERIFY(!QNTestToast::shown());
    }
};

// Supplies the program's main for this class. As the Q_OBJECT class is declared in a .cpp, its moc
// output has to be included after it, which the last line does.
QN_TEST_MAIN(tst_ECGuideRewardLoads)
#include "tst_ECGuideRewardLoads.moc"
