// The goods pages against load answers they cannot read: each is told and nothing of it is shown
// as data or offered for saving. The goods edit form stays as it opened (no title, no covers)
// and "完成" sends nothing; the goods lists and the sales-property list keep the rows they showed
// (no empty state standing for "no goods"); the stock and price page shows no SKU and no confirm
// bar; the new-retail goods detail shows no goods and its shelf button takes no tap.

#include "CTMediator.h"
#include "ECGSCreatGoodsController.h"
#include "ECGSCreatGoodsViewModel.h"
#include "ECGoodsListController.h"
#include "ECGoodsListManagerController.h"
#include "ECGoodsListBottomBatchView.h"
#include "ECGoodsListModel.h"
#include "ECGoodsListViewModel.h"
#include "ECGoodsStockUpdateBottomVIew.h"
#include "ECGoodsStockUpdateController.h"
#include "ECNRGoodsDetailListController.h"
#include "ECNRGoodsDetailPageController.h"
#include "ECNRGoodsDetailViewController.h"
#include "ECNRGoodsDetailViewModel.h"
#include "ECNRGoodsListController.h"
#include "GoodsTestStage.h"
#include "ECTestStore.h"
#include "PZAnimationClock.h"
#include "QNBarButtonItem.h"
#include "QNJumpVCViewModel.h"
#include "QNNavigationViewController.h"
#include "QNPageHarness.h"
#include "QNPlaceholderTextView.h"
#include "QNRefreshControl.h"
#include "QNTableView.h"
#include "QNTestBadAnswers.h"
#include "QNTestInput.h"
#include "QNTestMain.h"
#include "QNTestSession.h"
#include "QNTestToast.h"
#include "QNTestTransfers.h"
#include "SandboxGateway.h"
#include "SandboxGoods.h"
#include "SandboxGoodsCreation.h"
#include "SandboxNewRetailGoods.h"
#include "SandboxNewRetailPrices.h"

#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {
const QString kGdlDetail = QString::fromLatin1(SandboxGoodsCreation::DetailApi);
const QString kGdlUpdate = QString::fromLatin1(SandboxGoodsCreation::UpdateApi);
const QString kGdlList = QStringLiteral("/zodud/ec/goods/queryGoodsList");
const QString kGdlStock = QStringLiteral("/zodud/ec/goods/queryStockAndPrice");
const QString kGdlNrDetail = QStringLiteral("VAVIrezorir.goods.queryGoodsDetail");
const QString kGdlNrSkus = QStringLiteral("VAVIrezorir.goods.querySkuListWithPage");
const QString kGdlNrShelf = QStringLiteral("/zodud/ec/goods/updateGoodsShelfStatus");
const QString kGdlRights = QStringLiteral("zoDud#work.goods#all;zoDud#work.goods#new");
} // namespace

class tst_ECGoodsLoads : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_stage;

    SandboxGateway &gateway() const { return *m_stage.gateway(); }
    QNNavigationViewController *nav() const { return m_stage.navigation(); }
    bool settled() const { return GoodsTestStage::settled(nav()) && QNTestTransfers::running() == 0; }
    static SandboxGateway::Behaviour bad(int kind) { return QNTestBadAnswers::behaviour(QNTestBadAnswers::kinds().at(kind).fault); }

    template<class Row>
    static QList<qint64> idsOf(const QList<Row> &rows)
    {
        QList<qint64> ids;
        for (const auto &row : rows)
            ids << row->goodsId;
        return ids;
    }

    // Pulled down for a fresh first page; true once its answer has been taken.
    bool refreshed(QNTableView *table, const QString &route)
    {
        const int asked = gateway().count(route);
        if (!QNTestInput::swipe(table->viewport(), QPoint(0, 400)))
            return false;
        return QNTestRunner::waitFor([&] {
            return gateway().count(route) > asked && !table->refreshHeader()->isRefreshing() && QNTestTransfers::running() == 0;
        });
    }

    // The new-retail store 7006 with the rights of a manager who may see, shelve and re-price.
    void actAsNewRetailStore()
    {
        gateway().service<SandboxNewRetailPrices>().reset();
        ECTestStore::actAsNewRetailStore(
            QStringLiteral("zoDud#work.newretailgoods;zoDud#work.newretailgoods#all;zoDud#work.nrgoodsupprice"));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(GoodsTestStage::start(m_stage, m_dir));
        QNTestSession::registerBusiness(gateway(), QStringLiteral("lumexor"));
    }
    void cleanupTestCase() { m_stage.finish(); }
    void init()
    {
        QVERIFY(m_stage.reset());
        gateway().service<SandboxGoods>().reset();
        gateway().service<SandboxNewRetailGoods>().reset();
        ECTestStore::actAsStore(kGdlRights);
        QNTestToast::clearAll();
    }
    void cleanup()
    {
        gateway().clearBehaviours();
        QTRY_COMPARE(QNTestTransfers::running(), 0);
        QNTestToast::clearAll();
        QVERIFY(m_stage.reset());
    }

    void goodsDetailLoadIsTold_data()
    {
        QNTestBadAnswers::addRows(QStringLiteral("商品信息读取失败，请稍后重试"));
    }
    void goodsDetailLoadIsTold()
    {
        QFETCH(int, kind);
        QFETCH(QString, message);
        gateway().setBehaviour(kGdlDetail, bad(kind));
        auto *page = qobject_cast<ECGSCreatGoodsController *>(QNJumpVCViewModel::viewController(
            nav()->topViewController(), QStringLiteral("ECGSCreatGoodsController"), false,
            {{"goodsId", "81001"}, {"index", 3}}));
        QVERIFY(page);
        QTRY_VERIFY_WITH_TIMEOUT(page->isVisible() && gateway().count(kGdlDetail) == 1
                                     && QNTestTransfers::running() == 0 && !page->isLoadingShown(),
                                 QNTestRunner::kPatienceMs);
        QVERIFY(QNTestToast::consume(message));
        QVERIFY(page->viewModel()->title.isEmpty());
        QVERIFY(page->viewModel()->coverImages.isEmpty());
        QVERIFY(page->titleTextView()->toPlainText().isEmpty());
        QWidget *done = page->doneItem()->customView();
        QVERIFY(!done->isEnabled());
        page->doneTapped();
        QCOMPARE(QNTestTransfers::running(), 0);
        QCOMPARE(gateway().count(kGdlUpdate), 0);
    }

    // Goods management's first tab, shown, then pulled down for a page it cannot read.
    void goodsListRefreshIsTold_data() { QNTestBadAnswers::addRows(QStringLiteral("商品列表数据格式错误")); }
    void goodsListRefreshIsTold()
    {
        QFETCH(int, kind);
        QFETCH(QString, message);
        CTMediator::sharedInstance()->performAction(QStringLiteral("goToECGoods_goodsListManager:parameter:"),
                                                    {QVariant::fromValue<QObject *>(nav()->topViewController()), QVariantMap()});
        ECGoodsListController *list = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT(settled() && qobject_cast<ECGoodsListManagerController *>(nav()->topViewController())
                                     && (list = qobject_cast<ECGoodsListManagerController *>(nav()->topViewController())
                                                    ->currentViewController())
                                     && !list->viewModel()->dataList().isEmpty() && list->tableView()->cellForRowAtIndexPath({0, 0}),
                                 QNTestRunner::kPatienceMs);
        const QList<qint64> shown = idsOf(list->viewModel()->goodsList());
        const int rows = list->tableView()->numberOfRowsInSection(0);
        QNTestToast::clearAll();
        gateway().setBehaviour(kGdlList, bad(kind));
        QVERIFY(refreshed(list->tableView(), kGdlList));
        QVERIFY(QNTestToast::consume(message));
        QCOMPARE(idsOf(list->viewModel()->goodsList()), shown);
        QCOMPARE(list->tableView()->numberOfRowsInSection(0), rows);
        QVERIFY(!list->tableView()->isEmptyDataSetVisible());
    }

    // Goods management opened over a first page it cannot read: the message alone, no "暂无数据"
    // saying the store has no goods, and no total ("商品共0件") the answer does not hold.
    void goodsListFirstLoadIsTold_data() { QNTestBadAnswers::addRows(QStringLiteral("商品列表数据格式错误")); }
    void goodsListFirstLoadIsTold()
    {
        QFETCH(int, kind);
        QFETCH(QString, message);
        QNTestToast::clearAll();
        gateway().setBehaviour(kGdlList, bad(kind));
        CTMediator::sharedInstance()->performAction(QStringLiteral("goToECGoods_goodsListManager:parameter:"),
                                                    {QVariant::fromValue<QObject *>(nav()->topViewController()), QVariantMap()});
        ECGoodsListManagerController *manager = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT(settled() && (manager = qobject_cast<ECGoodsListManagerController *>(nav()->topViewController()))
                                     && manager->currentViewController(),
                                 QNTestRunner::kPatienceMs);
        ECGoodsListController *list = manager->currentViewController();
        QTRY_VERIFY(gateway().count(kGdlList) >= 1 && QNTestTransfers::running() == 0);
        QVERIFY(QNTestToast::consume(message));
        QTRY_VERIFY(list->tableView()->emptyDataSetSource());
        QCOMPARE(list->tableView()->numberOfRowsInSection(0), 0);
        QVERIFY(!list->tableView()->isEmptyDataSetVisible());
        QVERIFY(!manager->bottomBatchView()->titleLabel()->text().contains(QStringLiteral("商品共")));
        // Read once the answer is whole again: the goods and their total.
        gateway().clearBehaviours();
        QVERIFY(refreshed(list->tableView(), kGdlList));
        QTRY_VERIFY(list->tableView()->numberOfRowsInSection(0) > 0);
        QTRY_COMPARE(manager->bottomBatchView()->titleLabel()->text(),
                     QStringLiteral("商品共%1件").arg(list->viewModel()->allTotalCount));
    }

    // The new-retail goods list's first tab, shown, then pulled down for a page it cannot read.
    void newRetailListRefreshIsTold_data() { QNTestBadAnswers::addRows(QStringLiteral("商品列表数据格式错误")); }
    void newRetailListRefreshIsTold()
    {
        QFETCH(int, kind);
        QFETCH(QString, message);
        actAsNewRetailStore();
        ECNRGoodsListController *list = m_stage.push(ECNRGoodsListController::initWithGoodsType(0));
        QTRY_VERIFY_WITH_TIMEOUT(settled() && !list->viewModel()->dataList().isEmpty()
                                     && list->tableView()->cellForRowAtIndexPath({0, 0}),
                                 QNTestRunner::kPatienceMs);
        const QList<qint64> shown = idsOf(list->viewModel()->goodsList());
        const int rows = list->tableView()->numberOfRowsInSection(0);
        QNTestToast::clearAll();
        gateway().setBehaviour(kGdlList, bad(kind));
        QVERIFY(refreshed(list->tableView(), kGdlList));
        QVERIFY(QNTestToast::consume(message));
        QCOMPARE(idsOf(list->viewModel()->goodsList()), shown);
        QCOMPARE(list->tableView()->numberOfRowsInSection(0), rows);
        QVERIFY(!list->tableView()->isEmptyDataSetVisible());
    }

    // The stock and price page opened from a goods row over a read it cannot take: no SKU shown,
    // no bar to confirm with.
    void stockLoadIsTold_data()
    {
        // The goods' few SKUs made huge still fit the answer limit: shown as they are.
        QNTestBadAnswers::Telling telling;
        telling.huge.clear();
        QNTestBadAnswers::addRows(QStringLiteral("商品库存信息读取失败，请稍后重试"), telling);
    }
    void stockLoadIsTold()
    {
        QFETCH(int, kind);
        QFETCH(QString, message);
        const std::optional<QJsonObject> goods = gateway().service<SandboxGoods>().row(81001);
        QVERIFY(goods);
        const auto row = std::make_shared<ECGoodsListModel>(ECGoodsListModel::fromJson(*goods, QStringLiteral("￥")));
        gateway().setBehaviour(kGdlStock, bad(kind));
        auto *page = qobject_cast<ECGoodsStockUpdateController *>(QNJumpVCViewModel::viewController(
            nav()->topViewController(), QStringLiteral("ECGoodsStockUpdateController"), false,
            {{QStringLiteral("listModel"), QVariant::fromValue(row)}}));
        QVERIFY(page);
        QTRY_VERIFY_WITH_TIMEOUT(settled() && gateway().count(kGdlStock) == 1 && !page->isLoadingShown(),
                                 QNTestRunner::kPatienceMs);
        if (message.isEmpty()) {
            QTRY_VERIFY(page->tableView()->numberOfSections() > 0);
            return;
        }
        QVERIFY(QNTestToast::consume(message));
        QCOMPARE(page->tableView()->numberOfSections(), 0);
        QVERIFY(!page->hasBottomView());
        QVERIFY(!page->bottomView()->isVisible());
    }

    // The new-retail goods detail over a detail it cannot read: no goods shown, no tabs, and the
    // shelf button sends nothing.
    void newRetailDetailLoadIsTold_data()
    {
        // The detail holds no list worth the name: made huge it still fits the answer limit.
        QNTestBadAnswers::Telling telling;
        telling.huge.clear();
        QNTestBadAnswers::addRows(QStringLiteral("商品详情数据有误，请稍后重试"), telling);
    }
    void newRetailDetailLoadIsTold()
    {
        QFETCH(int, kind);
        QFETCH(QString, message);
        actAsNewRetailStore();
        gateway().setBehaviour(kGdlNrDetail, bad(kind));
        CTMediator::sharedInstance()->performAction(
            QStringLiteral("goToECGoods_NRGoodsDetail:parameter:"),
            {QVariant::fromValue<QObject *>(nav()->topViewController()),
             QVariantMap{{QStringLiteral("goodsId"), 560001},
                         {QStringLiteral("superController"), QVariant::fromValue<QObject *>(nav()->topViewController())}}});
        ECNRGoodsDetailViewController *page = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT(settled() && (page = qobject_cast<ECNRGoodsDetailViewController *>(nav()->topViewController()))
                                     && gateway().count(kGdlNrDetail) == 1,
                                 QNTestRunner::kPatienceMs);
        if (message.isEmpty()) {
            QTRY_VERIFY(page->pageManage() && !page->goodsTitle()->text().isEmpty() && page->opBtn()->isEnabled());
            return;
        }
        QVERIFY(QNTestToast::consume(message));
        QVERIFY(page->goodsTitle()->text().isEmpty());
        QVERIFY(!page->goodsDetailViewModel()->goodsDetailModel);
        QVERIFY(!page->pageManage());
        QVERIFY(page->opBtn());
        QVERIFY(page->opBtn()->isVisible());
        QVERIFY(!page->opBtn()->isEnabled());
        QTest::mouseClick(page->opBtn(), Qt::LeftButton);
        QCOMPARE(QNTestTransfers::running(), 0);
        QCOMPARE(gateway().count(kGdlNrShelf), 0);
    }

    // The detail's sales properties, shown, then pulled down for SKUs it cannot read: the SKUs
    // shown stay.
    void newRetailSkusRefreshIsTold_data() { QNTestBadAnswers::addRows(QStringLiteral("商品规格信息读取失败，请稍后重试")); }
    void newRetailSkusRefreshIsTold()
    {
        QFETCH(int, kind);
        QFETCH(QString, message);
        actAsNewRetailStore();
        CTMediator::sharedInstance()->performAction(
            QStringLiteral("goToECGoods_NRGoodsDetail:parameter:"),
            {QVariant::fromValue<QObject *>(nav()->topViewController()),
             QVariantMap{{QStringLiteral("goodsId"), 560001},
                         {QStringLiteral("superController"), QVariant::fromValue<QObject *>(nav()->topViewController())}}});
        ECNRGoodsDetailListController *skus = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT(settled() && qobject_cast<ECNRGoodsDetailViewController *>(nav()->topViewController())
                                     && (skus = nav()->topViewController()->findChild<ECNRGoodsDetailListController *>())
                                     && skus->isVisible() && skus->tableView()->numberOfSections() > 0,
                                 QNTestRunner::kPatienceMs);
        const int sections = skus->tableView()->numberOfSections();
        QNTestToast::clearAll();
        gateway().setBehaviour(kGdlNrSkus, bad(kind));
        QVERIFY(refreshed(skus->tableView(), kGdlNrSkus));
        QVERIFY(QNTestToast::consume(message));
        QCOMPARE(skus->tableView()->numberOfSections(), sections);
        QVERIFY(!skus->tableView()->isEmptyDataSetVisible());
    }
};

QN_TEST_MAIN(tst_ECGoodsLoads)
#include "tst_ECGoodsLoads.moc"
