// Counter billing's goods against answers it cannot read, as the cashier meets them: the goods
// tab's page of goods and its groups, the goods search's results and the code scan's lookup.
// Each is told with its message; the rows shown before stay, no "暂无数据" is shown under the
// message, no group bar is made of nothing, and a scanned code is not called a code without goods
// nor added to the cart.

#include "ECTestStore.h"
#include "QNTestMain.h"
#include "ECTestCart.h"
#include "SandboxCarts.h"
#include "ECDisplaySearchBarView.h"
#include "ECOBGoodsNavTitleView.h"
#include "ECOpenBillGoodsListViewController.h"
#include "ECOpenBillGoodsSkuPopController.h"
#include "ECOpenBillSingleGoodsCell.h"
#include "ECOpenBillGoodsSingleton.h"
#include "ECOpenBillMainContainer.h"
#include "ECOpenBillMiniShoppingCart.h"
#include "ECOpenBillScanGoodsCodeViewController.h"
#include "ECOpenBillSerachGoodsViewController.h"
#include "PZAnimationClock.h"
#include "QNAlertController.h"
#include "QNButton.h"
#include "QNAlertView.h"
#include "QNMainWindow.h"
#include "QNNavigationViewController.h"
#include "QNPageHarness.h"
#include "QNRefreshControl.h"
#include "QNSVP.h"
#include "QNScanFrameSource.h"
#include "QNTableView.h"
#include "QNTestAlert.h"
#include "QNTestBadAnswers.h"
#include "QNTestInput.h"
#include "QNTestSession.h"
#include "QNTestToast.h"
#include "QNTestTransfers.h"
#include "VAVIrezorir_TransactionModule.h"

#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QJsonArray>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

namespace {
const QString kGluSearchApi = QStringLiteral("ZODud.billing.searchGoodsForApp");
const QString kGluClassifyApi = QStringLiteral("ZODud.billing.queryClassifyInfoList");
const QString kGluAddApi = QStringLiteral("ZODud.billing.addOfflineCartGoods");
const QString kGluSkuApi = QStringLiteral("ZODud.billing.newQuerySkuDetailInfoForApp");
} // namespace

class tst_ECOpenBillGoodsLoadsUnreadable : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_harness;

    SandboxGateway *gateway() const { return m_harness.gateway(); }
    QNNavigationViewController *nav() const { return m_harness.navigation(); }

    void serveBad(const QString &api, int kind)
    {
        gateway()->setBehaviour(api, QNTestBadAnswers::behaviour(QNTestBadAnswers::kinds().at(kind).fault));
    }

    static ECOpenBillGoodsListViewController *goodsTab(ECOpenBillMainContainer *container)
    {
        return container->subViewControllerArray().isEmpty()
            ? nullptr
            : qobject_cast<ECOpenBillGoodsListViewController *>(container->subViewControllerArray().first());
    }

    [[nodiscard]] static bool loadEnded(ECOpenBillGoodsListViewController *list)
    {
        return QNTestRunner::waitFor([list] {
            const QNRefreshHeader *header = list->tableView()->refreshHeader();
            const QNRefreshFooter *footer = list->tableView()->refreshFooter();
            return QNTestTransfers::running() == 0 && !list->isLoadingShown() && (!header || !header->isRefreshing())
                   && (!footer || !footer->isRefreshing());
        });
    }

    // The billing container with its groups and first page of goods.
    ECOpenBillMainContainer *openContainer()
    {
        auto *container = m_harness.push(new ECOpenBillMainContainer);
        ECOpenBillGoodsListViewController *list = goodsTab(container);
        if (!list)
            return nullptr;
        if (!QNTestRunner::waitFor([&] { return list->classifyHeader()->cells().size() == 4 && list->dataList().size() == 10; }))
            return nullptr;
        return loadEnded(list) ? container : nullptr;
    }


    static ECOBGoodsNavTitleCell *barCell(ECOpenBillGoodsListViewController *list, const QString &title)
    {
        for (ECOBGoodsNavTitleCell *cell : list->classifyHeader()->cells()) {
            if (cell->model() && cell->model()->title == title)
                return cell;
        }
        return nullptr;
    }

private slots:
    void initTestCase()
    {
        PZAnimationClock::setInstant(true);
        QVERIFY(m_harness.start(m_dir));
        QNTestSession::registerBusiness(*gateway(), QStringLiteral("lumexor"));
        VAVIrezorir_TransactionModule::registerModule();
    }
    void cleanupTestCase() { m_harness.finish(); }
    void init()
    {
        QVERIFY(m_harness.reset());
        gateway()->service<SandboxCarts>().reset();
        ECTestStore::actAsStore();
        ECOpenBillGoodsSingleton::clearInstance();
        ECOpenBillMiniShoppingCart::resetSettleDebounce();
        QNSVP::dismissAll();
        QNTestToast::clearAll();
    }
    void cleanup()
    {
        gateway()->clearBehaviours();
        QTRY_COMPARE_WITH_TIMEOUT(QNTestTransfers::running(), 0, QNTestRunner::kPatienceMs);
        QNTestToast::clearAll();
        QVERIFY(m_harness.reset());
    }

    // The "+" of a goods whose SKUs cannot be read: told, nothing added, no SKU sheet, and no
    // "该商品未入库" for SKUs it never read.
    void skuAnswerIsTold_data()
    {
        // SKU names with markup are shown as written: that goods is added as it is.
        QNTestBadAnswers::addRows(QStringLiteral("商品规格数据有误，请稍后重试"), {.markupShown = true});
    }
    void skuAnswerIsTold()
    {
        QFETCH(int, kind);
        QFETCH(QString, message);
        ECOpenBillMainContainer *container = openContainer();
        QVERIFY(container);
        ECOpenBillGoodsListViewController *list = goodsTab(container);
        serveBad(kGluSkuApi, kind);
        QN_TAP(ECTestCart::plusButtonOf(list, 80001));
        QTRY_COMPARE_WITH_TIMEOUT(gateway()->count(kGluSkuApi), 1, QNTestRunner::kPatienceMs);
        if (message.isEmpty()) {
            QTRY_COMPARE_WITH_TIMEOUT(ECOpenBillGoodsSingleton::shareInstance()->availableGoodsCount, 1, QNTestRunner::kPatienceMs);
            return;
        }
        QVERIFY(QNTestToast::consume(message));
        QTRY_VERIFY(QNTestTransfers::running() == 0 && !list->isLoadingShown());
        QVERIFY(!QNTestToast::shown(QStringLiteral("该商品未入库")));
        QCOMPARE(gateway()->count(kGluAddApi), 0);
        QCOMPARE(ECOpenBillGoodsSingleton::shareInstance()->availableGoodsCount, 0);
        QVERIFY(!m_harness.window()->findChild<ECOpenBillGoodsSkuPopController *>());
        // Once the answers read again, the same tap adds the goods.
        gateway()->clearBehaviours();
        QN_TAP(ECTestCart::plusButtonOf(list, 80001));
        QTRY_COMPARE_WITH_TIMEOUT(ECOpenBillGoodsSingleton::shareInstance()->availableGoodsCount, 1, QNTestRunner::kPatienceMs);
    }

    // A group chosen on the bar whose goods cannot be read: the goods of "全部" stay.
    void goodsPageIsTold_data() { QNTestBadAnswers::addRows(QStringLiteral("商品列表数据有误，请稍后重试")); }
    void goodsPageIsTold()
    {
        QFETCH(int, kind);
        QFETCH(QString, message);
        ECOpenBillMainContainer *container = openContainer();
        QVERIFY(container);
        ECOpenBillGoodsListViewController *list = goodsTab(container);
        const qint64 firstGoods = list->viewModel()->goodsAt(0)->goodsId;
        serveBad(kGluSearchApi, kind);
        const int before = gateway()->count(kGluSearchApi);
        QN_TAP(barCell(list, QStringLiteral("零食")));
        QTRY_COMPARE_WITH_TIMEOUT(gateway()->count(kGluSearchApi), before + 1, QNTestRunner::kPatienceMs);
        QVERIFY(QNTestToast::consume(message));
        QVERIFY(loadEnded(list));
        QCOMPARE(list->dataList().size(), 10);
        QCOMPARE(list->viewModel()->goodsAt(0)->goodsId, firstGoods);
        QVERIFY(!list->tableView()->isEmptyDataSetVisible());
    }

    // The groups cannot be read: no bar of groups made of nothing, and no goods asked for
    // under a group nobody chose. Groups that keep only their first key (their id) are groups
    // without titles, which the model allows: shown.
    void groupsAreTold_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("message");
        const QList<QNTestBadAnswers::Kind> kinds = QNTestBadAnswers::kinds();
        for (int k = 0; k < kinds.size(); ++k) {
            const SandboxGateway::DataFault fault = kinds.at(k).fault;
            QTest::newRow(kinds.at(k).name)
                << k << (fault == SandboxGateway::DataFault::FirstKeyOnly
                             ? QString()
                             : QNTestBadAnswers::toldFor(fault, QStringLiteral("商品分组数据有误，请稍后重试")));
        }
    }
    void groupsAreTold()
    {
        QFETCH(int, kind);
        QFETCH(QString, message);
        serveBad(kGluClassifyApi, kind);
        auto *container = m_harness.push(new ECOpenBillMainContainer);
        ECOpenBillGoodsListViewController *list = goodsTab(container);
        QVERIFY(list);
        QTRY_COMPARE_WITH_TIMEOUT(gateway()->count(kGluClassifyApi), 1, QNTestRunner::kPatienceMs);
        if (message.isEmpty()) {
            QTRY_COMPARE(list->classifyHeader()->cells().size(), 4);
            QVERIFY(loadEnded(list));
            QVERIFY(!QNTestToast::shown());
            return;
        }
        QVERIFY(QNTestToast::consume(message));
        QVERIFY(loadEnded(list));
        QCOMPARE(list->classifyHeader()->cells().size(), 0);
        QCOMPARE(gateway()->count(kGluSearchApi), 0);
        QVERIFY(!list->tableView()->isEmptyDataSetVisible());
    }

    // Every field of a group is optional: a group without its id or without its title is shown
    // (an empty title), the others beside it.
    void sparseGroupsAreShown()
    {
        gateway()->setFixture(kGluClassifyApi,
                              QJsonObject{{"errcode", "0"}, {"errmsg", "success"},
                                          {"data", QJsonArray{QJsonObject{{"title", "饮品"}}, QJsonObject{{"classifyId", "9"}},
                                                              QJsonObject{{"classifyId", "102"}, {"title", "零食"}}}}});
        auto *container = m_harness.push(new ECOpenBillMainContainer);
        ECOpenBillGoodsListViewController *list = goodsTab(container);
        QVERIFY(list);
        QTRY_COMPARE_WITH_TIMEOUT(list->classifyHeader()->cells().size(), 4, QNTestRunner::kPatienceMs);
        QVERIFY(loadEnded(list));
        QVERIFY(barCell(list, QStringLiteral("饮品")) && barCell(list, QStringLiteral("零食")));
        QVERIFY(barCell(list, QString()));
        QVERIFY(!QNTestToast::shown());
    }

    // A search typed on the search page whose results cannot be read: no results and no
    // "暂无数据" saying nothing matched.
    void searchResultsAreTold_data() { QNTestBadAnswers::addRows(QStringLiteral("商品列表数据有误，请稍后重试")); }
    void searchResultsAreTold()
    {
        QFETCH(int, kind);
        QFETCH(QString, message);
        ECOpenBillMainContainer *container = openContainer();
        QVERIFY(container);
        ECOpenBillGoodsListViewController *list = goodsTab(container);
        QN_TAP(list->searchBar()->searchButton());
        QTRY_VERIFY(!nav()->isTransitionRunning());
        auto *search = qobject_cast<ECOpenBillSerachGoodsViewController *>(nav()->topViewController());
        QVERIFY(search);
        auto *results = qobject_cast<ECOpenBillGoodsListViewController *>(search->resultViewController());
        QVERIFY(results);
        serveBad(kGluSearchApi, kind);
        const int before = gateway()->count(kGluSearchApi);
        QN_SETTLE(search->inputView());
        QN_TYPE(search->inputView(), QStringLiteral("衬衫"));
        QN_TAP(search->searchButton());
        QTRY_COMPARE_WITH_TIMEOUT(gateway()->count(kGluSearchApi), before + 1, QNTestRunner::kPatienceMs);
        QVERIFY(QNTestToast::consume(message));
        QVERIFY(loadEnded(results));
        QCOMPARE(results->dataList().size(), 0);
        QVERIFY(!results->tableView()->isEmptyDataSetVisible());
    }

    // A typed code whose lookup cannot be read: told in the page's alert (the engine's own
    // refusals by its toast), never "未查找到该条码对应的商品", nothing added; scanning resumes
    // after "确定".
    void scanLookupIsTold_data() { QNTestBadAnswers::addRows(QStringLiteral("商品数据有误，请稍后重试")); }
    void scanLookupIsTold()
    {
        QFETCH(int, kind);
        QFETCH(QString, message);
        auto *page = new ECOpenBillScanGoodsCodeViewController;
        page->setFrameSource(new QNImageFrameSource);
        m_harness.push(page);
        QTRY_VERIFY(!nav()->isTransitionRunning() && page->isVisible());
        serveBad(kGluSearchApi, kind);
        QTRY_VERIFY(page->entryButton());
        QN_SETTLE(page->entryButton());
        QN_TAP(page->entryButton());
        QTRY_VERIFY(page->searchTextField() && page->searchTextField()->isVisible());
        QN_TYPE(page->searchTextField(), QStringLiteral("6900010001"));
        QN_TAP(page->searchButton());
        QTRY_COMPARE_WITH_TIMEOUT(gateway()->count(kGluSearchApi), 1, QNTestRunner::kPatienceMs);
        QTRY_VERIFY(QNAlertView::lastPresented());
        QNAlertController *alert = QNAlertView::lastPresented();
        if (QNTestBadAnswers::unreadableBytes(QNTestBadAnswers::kinds().at(kind).fault)
            || QNTestBadAnswers::kinds().at(kind).fault == SandboxGateway::DataFault::HugeRows)
            QVERIFY(QNTestToast::consume(message));
        else
            QTRY_VERIFY(QNTestAlert::visibleTexts(alert).contains(message));
        QVERIFY(!QNTestToast::shown(QStringLiteral("未查找到该条码对应的商品")));
        QVERIFY(!page->goodsPopController());
        QPushButton *ok = alert->buttonWithTitle(QStringLiteral("确定"));
        QVERIFY(ok);
        QN_SETTLE(ok);
        QN_TAP(ok);
        QTRY_VERIFY(page->isScanning());
        QCOMPARE(gateway()->count(kGluAddApi), 0);
        QCOMPARE(ECOpenBillGoodsSingleton::shareInstance()->availableGoodsCount, 0);
    }
};

QN_TEST_MAIN(tst_ECOpenBillGoodsLoadsUnreadable)
#include "tst_ECOpenBillGoodsLoadsUnreadable.moc"
