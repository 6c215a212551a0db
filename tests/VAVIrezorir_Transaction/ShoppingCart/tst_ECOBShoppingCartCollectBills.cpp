// The collect-bills page against the sandbox gateway, driven by taps: the activity's goods from
// the list its type names, paging, the search inside the activity through the search page, adds
// that refresh the activity's state (the tip, the invalid reason as a toast, "添加成功" only while
// the activity is valid) and the bottom bar back to the cart page.

#include "ECTestStore.h"
#include "QNTestMain.h"
#include "SandboxCarts.h"
#include "ECGoodsStepper.h"
#include "ECOBShoppingCartCollectBillsViewController.h"
#include "ECOpenBillBaseSearchViewController.h"
#include "ECOpenBillGoodsSingleton.h"
#include "ECOpenBillShoppingCartViewController.h"
#include "ECOpenBillSingleGoodsCell.h"
#include "ECOpenBillStyle.h"
#include "PZAnimationClock.h"
#include "PZIphoneAdaptation.h"
#include "PZThemeManager.h"
#include "PZToastOverlay.h"
#include "QNBarButtonItem.h"
#include "QNBaseViewController.h"
#include "QNButton.h"
#include "QNGlobalVariable.h"
#include "QNJumpVCViewModel.h"
#include "QNNavigationViewController.h"
#include "QNPageHarness.h"
#include "QNPersistedKeys.h"
#include "QNRoundedBox.h"
#include "QNSVP.h"
#include "QNTableView.h"
#include "QNTestInput.h"
#include "QNTestSession.h"
#include "QNTestToast.h"
#include "QNUserDefaults.h"
#include "VAVIrezorir_TransactionModule.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {
const QString kCollectOfflineApi = QStringLiteral("ZODud.billing.queryOfflineActivityGoodsList");
const QString kCollectPromotionApi = QStringLiteral("ZODud.billing.appQueryPromotionGoodsWithPage");
const QString kCollectActivityInfoApi = QStringLiteral("ZODud.billing.getOfflineCartActivityInfo");
} // namespace

class tst_ECOBShoppingCartCollectBills : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_harness;

    SandboxGateway *gateway() const { return m_harness.gateway(); }
    QNNavigationViewController *nav() const { return m_harness.navigation(); }

    static ECOpenBillShoppingCartActivityRuleModel rule(qint64 id, qint64 type, const QString &content)
    {
        ECOpenBillShoppingCartActivityRuleModel model;
        model.activityId = id;
        model.activityType = type;
        model.ruleContent = content;
        return model;
    }

    // Opens the page as the cart page does: with the activity's rule.
    ECOBShoppingCartCollectBillsViewController *open(const ECOpenBillShoppingCartActivityRuleModel &activity)
    {
        auto *page = ECOBShoppingCartCollectBillsViewController::open(nav()->topViewController(), {activity}, false);
        if (!page || !QNTestRunner::waitFor([&] { return !nav()->isTransitionRunning() && page->isVisible(); }))
            return nullptr;
        return page;
    }

    // The add button of the row showing `goodsId`, scrolled into view.
    static QNButton *addButtonOf(ECOBShoppingCartCollectBillsViewController *page, qint64 goodsId)
    {
        for (qsizetype row = 0; row < page->dataList().size(); ++row) {
            if (page->viewModel()->goodsAt(row)->goodsId != goodsId)
                continue;
            const QNIndexPath path = QNIndexPath::indexPathForRow(int(row), 0);
            page->tableView()->scrollToRowAtIndexPath(path);
            QTest::qWait(20);
            auto *cell = qobject_cast<ECOpenBillSingleGoodsCell *>(page->tableView()->cellForRowAtIndexPath(path));
            return cell ? cell->stepper()->plusButton() : nullptr;
        }
        return nullptr;
    }

    // Taps the page's search button and answers the search page with its result copy.
    ECOpenBillBaseSearchViewController *openSearch(ECOBShoppingCartCollectBillsViewController *page)
    {
        QNBarButtonItem *item = QNNavigationViewController::rightBarButtonItem(page);
        if (!item || !QNTestInput::tap(item->customView()))
            return nullptr;
        if (!QNTestRunner::waitFor([&] { return !nav()->isTransitionRunning(); }))
            return nullptr;
        return qobject_cast<ECOpenBillBaseSearchViewController *>(nav()->topViewController());
    }

private slots:
    void initTestCase()
    {
        PZAnimationClock::setInstant(true);
        QVERIFY(m_harness.start(m_dir));
        QNTestSession::registerBusiness(*gateway(), QStringLiteral("lumexor"));
        VAVIrezorir_TransactionModule::registerModule();
        // Theme colours are only told apart once the colour map is loaded.
        QVERIFY(PZThemeManager::sharedInstance()->changeTheme(QStringLiteral("QNColorsMap")));
    }
    void cleanupTestCase() { m_harness.finish(); }
    void init()
    {
        QVERIFY(m_harness.reset());
        gateway()->service<SandboxCarts>().reset();
        ECTestStore::actAsCounter(*gateway());
        ECOpenBillGoodsSingleton::clearInstance();
        QTest::qWait(10);
        QNSVP::dismissAll();
    }

    void goodsListFollowsTheActivityType_data()
    {
        QTest::addColumn<qint64>("type");
        QTest::addColumn<QString>("route");
        QTest::newRow("gift 32") << qint64(32) << kCollectOfflineApi;
        QTest::newRow("type 0") << qint64(0) << kCollectPromotionApi;
        QTest::newRow("type 1") << qint64(1) << kCollectPromotionApi;
        QTest::newRow("type 33") << qint64(33) << kCollectPromotionApi;
    }
    void goodsListFollowsTheActivityType()
    {
        QFETCH(qint64, type);
        QFETCH(QString, route);
        const QString other = route == kCollectOfflineApi ? kCollectPromotionApi : kCollectOfflineApi;
        gateway()->clearReceived();
        ECOBShoppingCartCollectBillsViewController *page = open(rule(93201, type, QStringLiteral("衬衫满200元送赠品")));
        QVERIFY(page);
        QCOMPARE(page->windowTitle(), QStringLiteral("凑单"));
        QTRY_COMPARE_WITH_TIMEOUT(gateway()->count(route), 1, QNTestRunner::kPatienceMs);
        QTRY_VERIFY_WITH_TIMEOUT(!page->dataList().isEmpty(), QNTestRunner::kPatienceMs);
        QCOMPARE(gateway()->count(other), 0);
        const QJsonObject param = gateway()->lastParam(route);
        QCOMPARE(param.value("pageSize").toInt(), 10);
        QCOMPARE(param.value("pageIndex").toInt(), 1);
        QCOMPARE(param.value("pageNum").toInt(), 1);
        const QJsonObject query = param.value("queryParameter").toObject();
        QVERIFY(query.value("activityId").isDouble());
        QCOMPARE(query.value("activityId").toInteger(), 93201);
        QVERIFY(query.value("activityType").isDouble());
        QCOMPARE(query.value("activityType").toInteger(), type);
        QVERIFY(!query.contains("goodsTitle"));
        // Without a cart the state request fails: the tip keeps the rule's text.
        QTRY_VERIFY_WITH_TIMEOUT(gateway()->count(kCollectActivityInfoApi) >= 1, QNTestRunner::kPatienceMs);
        QTest::qWait(50);
        QVERIFY(page->tipLabel()->isVisible());
        QCOMPARE(page->tipLabel()->text(), QStringLiteral("衬衫满200元送赠品"));
        QCOMPARE(page->tipLabel()->height(), 35);
        QCOMPARE(page->backToCartButton()->text(), QStringLiteral("返回购物车"));
        QCOMPARE(page->tableView()->rectForRowAtIndexPath(QNIndexPath::indexPathForRow(0, 0)).height(), 90.0);
        // Rows carry the activity into the add.
        QCOMPARE(page->viewModel()->goodsAt(0)->activityId, 93201);
        QCOMPARE(page->viewModel()->goodsAt(0)->activityType, type);
    }

    // The tip strip, the list between it and the bottom bar, and the bar's one button, as drawn.
    void pageLooks()
    {
        ECOBShoppingCartCollectBillsViewController *page = open(rule(93201, 32, QStringLiteral("衬衫满200元送赠品")));
        QVERIFY(page);
        const int w = page->width();
        QLabel *tip = page->tipLabel();
        QCOMPARE(tip->geometry(), QRect(0, 0, w, 35));
        QCOMPARE(tip->palette().color(QPalette::Window), QColor(0xEA, 0xF4, 0xFF));
        QCOMPARE(tip->palette().color(QPalette::WindowText), ECOpenBillStyle::theme("kMain_one"));
        QVERIFY(ECOpenBillStyle::theme("kMain_one") != QColor(Qt::black));
        QCOMPARE(tip->font().pixelSize(), 13);
        QCOMPARE(tip->alignment() & Qt::AlignHCenter, Qt::AlignHCenter);

        const int bar = 60 + (PZIphoneAdaptation::isIPhoneX() ? 34 : 0);
        QCOMPARE(page->bottomView()->geometry(), QRect(0, page->height() - bar, w, bar));
        QCOMPARE(page->bottomView()->palette().color(QPalette::Window), QColor(Qt::white));
        QPushButton *back = page->backToCartButton();
        QCOMPARE(back->geometry(), QRect(15, 10, w - 30, 40));
        QCOMPARE(back->font().pixelSize(), 19);
        QCOMPARE(back->palette().color(QPalette::ButtonText), ECOpenBillStyle::theme("kMain_three"));
        const QNRoundedBox *outline = QNRoundedBox::of(back);
        QVERIFY(outline);
        QCOMPARE(outline->look().radius, 20.0);
        QCOMPARE(outline->look().borderWidth, 0.5);
        QCOMPARE(outline->look().borderColor, QColor(0xCA, 0xCC, 0xD1));

        QCOMPARE(page->tableView()->geometry(), QRect(0, 35, w, page->height() - 35 - bar));
        QVERIFY(page->tableView()->tableHeaderView());
        QCOMPARE(page->tableView()->tableHeaderView()->height(), 10);
    }

    void pullUpAsksTheNextPage()
    {
        // Any activity but a gift one counts every goods that may be billed: more than a page.
        ECOBShoppingCartCollectBillsViewController *page = open(rule(5501, 1, QStringLiteral("全场满减")));
        QVERIFY(page);
        QTRY_COMPARE_WITH_TIMEOUT(page->dataList().size(), 10, QNTestRunner::kPatienceMs);
        QVERIFY(page->haveMoreDatas());
        QNTableView *table = page->tableView();
        for (int i = 0; i < 6 && page->dataList().size() <= 10; ++i) {
            QN_SWIPE(table->viewport(), QPoint(0, -900));
            QTest::qWait(50);
        }
        QTRY_VERIFY_WITH_TIMEOUT(page->dataList().size() > 10, QNTestRunner::kPatienceMs);
        const QJsonObject param = gateway()->lastParam(kCollectPromotionApi);
        QCOMPARE(param.value("pageIndex").toInt(), 2);
        QCOMPARE(param.value("pageNum").toInt(), 2);
        QCOMPARE(param.value("pageSize").toInt(), 10);
    }

    void searchInsideTheActivity()
    {
        ECOBShoppingCartCollectBillsViewController *page = open(rule(5501, 1, QStringLiteral("全场满减")));
        QVERIFY(page);
        QTRY_COMPARE_WITH_TIMEOUT(page->dataList().size(), 10, QNTestRunner::kPatienceMs);
        const int before = gateway()->count(kCollectPromotionApi);
        ECOpenBillBaseSearchViewController *search = openSearch(page);
        QVERIFY(search);
        auto *results = qobject_cast<ECOBShoppingCartCollectBillsViewController *>(search->resultViewController());
        QVERIFY(results);
        QVERIFY(results->isSearchResultViewController());
        QVERIFY(!results->tipLabel());
        QVERIFY(results->backToCartButton()->isVisible());
        // The copy loads nothing until a text arrives.
        QTest::qWait(100);
        QCOMPARE(gateway()->count(kCollectPromotionApi), before);
        QCOMPARE(results->dataList().size(), 0);

        QN_SETTLE(search->inputView());
        QN_TYPE(search->inputView(), QStringLiteral("衬衫"));
        QN_TAP(search->searchButton());
        QTRY_COMPARE_WITH_TIMEOUT(results->dataList().size(), 2, QNTestRunner::kPatienceMs);
        const QJsonObject query = gateway()->lastParam(kCollectPromotionApi).value("queryParameter").toObject();
        QCOMPARE(query.value("goodsTitle").toString(), QStringLiteral("衬衫"));
        QCOMPARE(query.value("activityId").toInteger(), 5501);
        QCOMPARE(gateway()->lastParam(kCollectPromotionApi).value("pageIndex").toInt(), 1);

        // Blank text: the list empties without a request.
        const int sent = gateway()->count(kCollectPromotionApi);
        search->inputView()->selectAll();
        QN_TYPE(search->inputView(), QStringLiteral("   "));
        QN_TAP(search->searchButton());
        QTRY_COMPARE(results->dataList().size(), 0);
        QTest::qWait(100);
        QCOMPARE(gateway()->count(kCollectPromotionApi), sent);
        QCOMPARE(results->tableView()->numberOfRowsInSection(0), 0);
    }

    void addsRefreshTheActivityState()
    {
        ECOBShoppingCartCollectBillsViewController *page = open(rule(93201, 32, QStringLiteral("衬衫满200元送赠品")));
        QVERIFY(page);
        QTRY_COMPARE_WITH_TIMEOUT(page->dataList().size(), 2, QNTestRunner::kPatienceMs);
        QTRY_VERIFY(!page->isLoadingShown());
        QNSVP::dismissAll();

        // One shirt (129) leaves the threshold unmet: the server calls the activity not valid.
        const int infos = gateway()->count(kCollectActivityInfoApi);
        QN_TAP(addButtonOf(page, 80003));
        QTRY_COMPARE_WITH_TIMEOUT(ECOpenBillGoodsSingleton::shareInstance()->availableGoodsCount, 1, QNTestRunner::kPatienceMs);
        QTRY_COMPARE_WITH_TIMEOUT(gateway()->count(kCollectActivityInfoApi), infos + 1, QNTestRunner::kPatienceMs);
        QTRY_COMPARE(page->tipLabel()->text(), QStringLiteral("未满足活动条件"));
        QVERIFY(QNTestToast::appears(QStringLiteral("未满足活动条件")));
        QVERIFY(!PZToastOverlay::isShowing(page->window(), QStringLiteral("添加成功")));
        QTRY_VERIFY(!page->isLoadingShown());
        const QJsonObject item = gateway()->lastParam(QStringLiteral("ZODud.billing.addOfflineCartGoods"))
                                     .value("goodsList").toArray().first().toObject();
        QCOMPARE(item.value("activityId").toInteger(), 93201);
        QCOMPARE(item.value("activityType").toInteger(), 32);

        // The second meets it: valid, so the add is confirmed and the tip shows the condition.
        QTest::qWait(10);
        QNSVP::dismissAll();
        QN_TAP(addButtonOf(page, 80003));
        QTRY_COMPARE_WITH_TIMEOUT(ECOpenBillGoodsSingleton::shareInstance()->availableGoodsCount, 2, QNTestRunner::kPatienceMs);
        QTRY_VERIFY_WITH_TIMEOUT(PZToastOverlay::isShowing(page->window(), QStringLiteral("添加成功")), QNTestRunner::kPatienceMs);
        QCOMPARE(page->tipLabel()->text(), QString());
    }

    void failedAddShowsNoSuccess()
    {
        ECOBShoppingCartCollectBillsViewController *page = open(rule(5501, 1, QStringLiteral("全场满减")));
        QVERIFY(page);
        QTRY_COMPARE_WITH_TIMEOUT(page->dataList().size(), 10, QNTestRunner::kPatienceMs);
        SandboxGateway::Behaviour refuse;
        refuse.errcode = QStringLiteral("50003");
        refuse.errmsg = QStringLiteral("库存不足");
        gateway()->setBehaviour(QStringLiteral("ZODud.billing.addOfflineCartGoods"), refuse);
        const int infos = gateway()->count(kCollectActivityInfoApi);
        QN_TAP(addButtonOf(page, 80001));
        QTRY_VERIFY_WITH_TIMEOUT(gateway()->count(kCollectActivityInfoApi) > infos, QNTestRunner::kPatienceMs);
        QTRY_VERIFY(!page->isLoadingShown());
        QTest::qWait(100);
        QVERIFY(!PZToastOverlay::isShowing(page->window(), QStringLiteral("添加成功")));
        QCOMPARE(page->tipLabel()->text(), QStringLiteral("全场满减"));
    }

    void backBarReturnsToTheCartPage()
    {
        auto *cart = m_harness.push(new ECOpenBillShoppingCartViewController);
        ECOBShoppingCartCollectBillsViewController *page = open(rule(93201, 32, QStringLiteral("衬衫满200元送赠品")));
        QVERIFY(page);
        QTRY_COMPARE_WITH_TIMEOUT(page->dataList().size(), 2, QNTestRunner::kPatienceMs);
        ECOpenBillBaseSearchViewController *search = openSearch(page);
        QVERIFY(search);
        auto *results = qobject_cast<ECOBShoppingCartCollectBillsViewController *>(search->resultViewController());
        QVERIFY(results);
        QN_SETTLE(search->inputView());
        QN_TYPE(search->inputView(), QStringLiteral("衬衫"));
        QN_KEY(search->inputView(), Qt::Key_Return);
        QTRY_COMPARE_WITH_TIMEOUT(results->dataList().size(), 2, QNTestRunner::kPatienceMs);
        QN_TAP(addButtonOf(results, 80004));
        QTRY_COMPARE_WITH_TIMEOUT(ECOpenBillGoodsSingleton::shareInstance()->availableGoodsCount, 1, QNTestRunner::kPatienceMs);
        QTRY_VERIFY(!results->isLoadingShown());

        QPointer<ECOBShoppingCartCollectBillsViewController> collect(page);
        QN_TAP(results->backToCartButton());
        QTRY_VERIFY_WITH_TIMEOUT(!nav()->isTransitionRunning() && nav()->topViewController() == cart, QNTestRunner::kPatienceMs);
        QTRY_VERIFY(!collect);
    }

    void backBarWithoutCartPageDoesNothing()
    {
        ECOBShoppingCartCollectBillsViewController *page = open(rule(93201, 32, QStringLiteral("衬衫满200元送赠品")));
        QVERIFY(page);
        const int depth = int(nav()->viewControllers().size());
        QN_TAP(page->backToCartButton());
        QTest::qWait(200);
        QCOMPARE(nav()->topViewController(), page);
        QCOMPARE(int(nav()->viewControllers().size()), depth);
    }
};

QN_TEST_MAIN(tst_ECOBShoppingCartCollectBills)
#include "tst_ECOBShoppingCartCollectBills.moc"
