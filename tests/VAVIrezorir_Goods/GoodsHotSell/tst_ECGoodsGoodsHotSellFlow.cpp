// The hot-selling ranking against the sandbox gateway, as a guide uses it: opened by the goods
// router, the fiscal-year cycle under the title, the first choice loading descending, the same
// choice tapped twice (ascending, then descending again), another choice resetting the first,
// paging by 20, a row's share sheet for hot goods; a store without sort choices loading once in
// the server's order ("orderBy" 0, no sort bar, the table at the top).

#include "../NewRetail/NRShareTestStage.h"
#include "CTMediator_VAVIrezorir.h"
#include "ECGoodsGoodsHotSellController.h"
#include "ECGoodsGoodsHotSellSortView.h"
#include "ECHotGoodsShareViewController.h"
#include "ECNavTitleView.h"
#include "QNBaseViewController.h"
#include "QNNavigationViewController.h"
#include "QNRefreshControl.h"
#include "QNTableView.h"
#include "QNTestBadAnswers.h"
#include "QNTestInput.h"
#include "SandboxGateway.h"

#include <QPushButton>
#include <QScrollBar>
#include <QTest>

namespace {
const QString kHotFlowSort = QStringLiteral("VAVIrezorir.workbench.queryGoodsSortList");
const QString kHotFlowRank = QStringLiteral("VAVIrezorir.workbench.queryGoodsRankList");
const QString kHotFlowShare = QStringLiteral("/zodud/ec/guideGoods/queryGuideGoodsShareInfo");
} // namespace

class tst_ECGoodsGoodsHotSellFlow : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_stage;
    NRShareTestStage::Doubles m_doubles;

    SandboxGateway &gateway() const { return *m_stage.gateway(); }
    QNNavigationViewController *nav() const { return m_stage.navigation(); }
    bool settled() const { return GoodsTestStage::settled(nav()) && QNTestTransfers::running() == 0; }

    ECGoodsGoodsHotSellController *openRanking()
    {
        QWidget *opener = m_stage.push(new QNBaseViewController);
        if (!QTest::qWaitFor([&] { return settled(); }, GoodsTestStage::kPatienceMs))
            return nullptr;
        CTMediator_VAVIrezorir::goToECHotGoods_list(opener);
        ECGoodsGoodsHotSellController *page = nullptr;
        if (!QTest::qWaitFor(
                [&] {
                    page = qobject_cast<ECGoodsGoodsHotSellController *>(nav()->topViewController());
                    return page && settled() && gateway().count(kHotFlowRank) >= 1;
                },
                GoodsTestStage::kPatienceMs))
            return nullptr;
        return page;
    }

    QJsonObject lastQuery() const { return gateway().lastParam(kHotFlowRank).value("queryParameter").toObject(); }

private slots:
    void initTestCase() { QVERIFY(NRShareTestStage::start(m_stage, m_dir, m_doubles)); }
    void cleanupTestCase() { NRShareTestStage::finish(m_stage); }
    void init()
    {
        QVERIFY(NRShareTestStage::beginCase(m_stage, m_doubles, true));
        NRShareTestStage::actAs(true);
        ECTestStore::actAsStoreOf(QStringLiteral("7002"), NRShareTestStage::kGuideRight);
        gateway().clearReceived();
    }
    void cleanup()
    {
        gateway().clearBehaviours();
        QNSVP::dismissAll();
        QNTestToast::clearAll();
    }

    void sortsBothWaysPagesAndShares()
    {
        ECGoodsGoodsHotSellController *page = openRanking();
        QVERIFY(page);
        QCOMPARE(gateway().count(kHotFlowSort), 1);
        QCOMPARE(page->navTitleView()->title(), QStringLiteral("热销商品榜"));
        QCOMPARE(page->navTitleView()->subTitle(), QStringLiteral("2026财年 第4季度"));
        ECGoodsGoodsHotSellSortView *bar = page->sortView();
        QVERIFY(bar && bar->isVisible());
        QCOMPARE(bar->itemWidth(), page->width() / 3);
        QCOMPARE(gateway().lastParam(kHotFlowRank).value("pageIndex").toInt(), 1);
        QCOMPARE(gateway().lastParam(kHotFlowRank).value("pageSize").toInt(), 20);
        QCOMPARE(lastQuery().value("orderBy").toInt(), 1);
        QCOMPARE(lastQuery().value("asc").toInt(), 0);
        QCOMPARE(bar->stateAt(0), 2);
        QCOMPARE(bar->arrowImageAt(0), QStringLiteral("ECHotGoods_sortDown"));
        QTRY_COMPARE(page->viewModel()->dataList().size(), 20);

        // The same item again: ascending; once more: descending.
        QN_TAP(bar->buttonAt(0));
        QTRY_VERIFY(gateway().count(kHotFlowRank) == 2 && settled());
        QCOMPARE(lastQuery().value("asc").toInt(), 1);
        QCOMPARE(lastQuery().value("orderBy").toInt(), 1);
        QCOMPARE(bar->arrowImageAt(0), QStringLiteral("ECHotGoods_sortUp"));
        QN_TAP(bar->buttonAt(0));
        QTRY_VERIFY(gateway().count(kHotFlowRank) == 3 && settled());
        QCOMPARE(lastQuery().value("asc").toInt(), 0);
        // Another item: its code, descending, the first back to its default arrow.
        QN_TAP(bar->buttonAt(1));
        QTRY_VERIFY(gateway().count(kHotFlowRank) == 4 && settled());
        QCOMPARE(lastQuery().value("orderBy").toInt(), 2);
        QCOMPARE(lastQuery().value("asc").toInt(), 0);
        QCOMPARE(bar->stateAt(0), 0);
        QCOMPARE(bar->arrowImageAt(0), QStringLiteral("ECHotGoods_sortDefault"));
        QTRY_COMPARE(page->viewModel()->dataList().size(), 20);

        // Rows: the count line and the price with its sign.
        QTRY_VERIFY(page->cellAt(0));
        const ECGoodsGoodsHotModelPtr first = page->viewModel()->goodsAt(0);
        QCOMPARE(page->cellAt(0)->cellSubCountLabel()->text(),
                 QStringLiteral("推广%1次 | 已售%2件").arg(first->promotionTimes).arg(first->saleNum));
        QVERIFY(page->cellAt(0)->cellMoneyLabel()->text().contains(QStringLiteral("font-size:13px;\">￥</span>")));

        // The last page: 25 rows, no more.
        page->tableViewDidTriggerFooterRefresh();
        QTRY_VERIFY(gateway().count(kHotFlowRank) == 5 && settled());
        QCOMPARE(gateway().lastParam(kHotFlowRank).value("pageIndex").toInt(), 2);
        QTRY_COMPARE(page->viewModel()->dataList().size(), 25);

        // Share the first row through the hot goods sheet: the goods named by its text id.
        QN_TAP(page->cellAt(0)->shareButton());
        QTRY_COMPARE(gateway().count(kHotFlowShare), 1);
        QCOMPARE(gateway().lastParam(kHotFlowShare).value("goodsId").toString(), first->goodsId);
        QVERIFY(!gateway().lastParam(kHotFlowShare).contains("cyclicQuestId"));
        ECHotGoodsShareViewController *sheet = nullptr;
        QTRY_VERIFY((sheet = nav()->window()->findChild<ECHotGoodsShareViewController *>())
                    && !NRShareTestStage::itemTitles(sheet->shareBGView()).isEmpty());
        QCOMPARE(sheet->pagename, QStringLiteral("hotgoods"));
    }

    void withoutSortChoicesLoadsOnce()
    {
        ECTestStore::actAsStoreOf(QStringLiteral("7022"), NRShareTestStage::kGuideRight);
        ECGoodsGoodsHotSellController *page = openRanking();
        QVERIFY(page);
        QTRY_VERIFY(settled());
        QCOMPARE(gateway().count(kHotFlowRank), 1);
        QCOMPARE(lastQuery(), (QJsonObject{{"orderBy", 0}, {"asc", 0}}));
        QVERIFY(page->viewModel()->sortsArray.isEmpty());
        QVERIFY(!page->viewModel()->chosenSort());
        // No sort bar: the table keeps the page's top and full height.
        QVERIFY(!page->sortView());
        QVERIFY(!page->findChild<QWidget *>(QStringLiteral("hotGoodsSortBar")));
        QCOMPARE(page->tableView()->geometry().top(), 0);
        QCOMPARE(page->tableView()->height(), page->height());
    }
    // The sort choices the page cannot read: told, no bar and no ranking asked under a choice
    // that does not exist. A huge answer offers its first fifty choices; an answer that keeps
    // only its cycle text (its first key) offers none and ranks in the server's order.
    void unreadableSortsAreTold_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("choices");
        QNTestBadAnswers::Telling telling;
        telling.huge = QString();
        const QList<QNTestBadAnswers::Kind> kinds = QNTestBadAnswers::kinds();
        for (int k = 0; k < kinds.size(); ++k) {
            const SandboxGateway::DataFault fault = kinds.at(k).fault;
            const bool firstKey = fault == SandboxGateway::DataFault::FirstKeyOnly;
            const QString message = firstKey ? QString() : QNTestBadAnswers::toldFor(fault, QStringLiteral("热销排序数据有误，请稍后重试"), telling);
            QTest::newRow(kinds.at(k).name) << k << message << (firstKey ? 0 : 50);
        }
    }
    void unreadableSortsAreTold()
    {
        QFETCH(int, kind);
        QFETCH(QString, message);
        QFETCH(int, choices);
        gateway().setBehaviour(kHotFlowSort, QNTestBadAnswers::behaviour(QNTestBadAnswers::kinds().at(kind).fault));
        QWidget *opener = m_stage.push(new QNBaseViewController);
        QTRY_VERIFY(settled());
        CTMediator_VAVIrezorir::goToECHotGoods_list(opener);
        ECGoodsGoodsHotSellController *page = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((page = qobject_cast<ECGoodsGoodsHotSellController *>(nav()->topViewController()))
                                     && gateway().count(kHotFlowSort) == 1 && settled(),
                                 GoodsTestStage::kPatienceMs);
        if (message.isEmpty()) {
            QTRY_VERIFY(gateway().count(kHotFlowRank) == 1 && settled());
            QVERIFY(!QNTestToast::shown());
            if (!choices) {
                QVERIFY(!page->sortView());
                QCOMPARE(page->navTitleView()->subTitle(), QStringLiteral("2026财年 第4季度"));
                QCOMPARE(lastQuery().value("orderBy").toInt(), 0);
                return;
            }
            QVERIFY(page->sortView() && page->sortView()->isVisible());
            QCOMPARE(page->sortView()->itemCount(), choices);
            return;
        }
        QVERIFY(QNTestToast::consume(message));
        QVERIFY(!page->sortView());
        QCOMPARE(gateway().count(kHotFlowRank), 0);
        QVERIFY(page->navTitleView()->subTitle().isEmpty());
    }

    // A ranked page the page cannot read: told, and the rows shown stay (no "已售0件" row, no
    // price the server never sent).
    void unreadableRankIsTold_data() { QNTestBadAnswers::addRows(QStringLiteral("商品数据格式有误")); }
    void unreadableRankIsTold()
    {
        QFETCH(int, kind);
        QFETCH(QString, message);
        ECGoodsGoodsHotSellController *page = openRanking();
        QVERIFY(page);
        QTRY_COMPARE(page->viewModel()->dataList().size(), 20);
        const QString firstId = page->viewModel()->goodsAt(0)->goodsId;
        gateway().setBehaviour(kHotFlowRank, QNTestBadAnswers::behaviour(QNTestBadAnswers::kinds().at(kind).fault));
        QN_TAP(page->sortView()->buttonAt(1));
        QTRY_VERIFY(gateway().count(kHotFlowRank) == 2 && settled());
        QVERIFY(QNTestToast::consume(message));
        QCOMPARE(page->viewModel()->dataList().size(), 20);
        QCOMPARE(page->viewModel()->goodsAt(0)->goodsId, firstId);
    }

    // Sparse rankings read as they are: a row without its name, picture and commission text shows
    // its figures; no list is no row, and the empty text names the choice.
    void sparseRankIsShown()
    {
        const QJsonObject row{{"goodsId", "H1"}, {"promotionTimes", 3}, {"saleNum", "12"}, {"minSalePrice", 12.5},
                              {"maxSalePrice", 12.5}};
        gateway().setFixture(kHotFlowRank, QJsonObject{{"errcode", "0"}, {"errmsg", "success"},
                                                       {"data", QJsonObject{{"pageList", QJsonArray{row}}, {"totalCount", 1}}}});
        ECGoodsGoodsHotSellController *page = openRanking();
        QVERIFY(page);
        QTRY_VERIFY(page->cellAt(0));
        QCOMPARE(page->cellAt(0)->cellSubCountLabel()->text(), QStringLiteral("推广3次 | 已售12件"));
        QVERIFY(page->cellAt(0)->cellTitleLabel()->text().isEmpty());
        QVERIFY(!QNTestToast::shown());

        gateway().setFixture(kHotFlowRank, QJsonObject{{"errcode", "0"}, {"errmsg", "success"}, {"data", QJsonObject{}}});
        QN_TAP(page->sortView()->buttonAt(1));
        QTRY_VERIFY(gateway().count(kHotFlowRank) == 2 && settled());
        QTRY_COMPARE(page->viewModel()->dataList().size(), 0);
        QVERIFY(!QNTestToast::shown());
        QCOMPARE(page->noDataShowDetailContent(),
                 QStringLiteral("暂无%1排序").arg(page->viewModel()->sortsTitles.at(1)));
    }
};

QN_TEST_MAIN(tst_ECGoodsGoodsHotSellFlow)
#include "tst_ECGoodsGoodsHotSellFlow.moc"
