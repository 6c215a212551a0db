// The guide's sales detail against the sandbox gateway, as the guide meets it from the header's
// sales figure: the query of each mode, paging through 25 trades, the rows and section views of
// each kind of record, the filter sheet (marks kept only by a confirmation) and the search page
// with its empty state; another guide's trades refused to a guide.

#include "QNTestMain.h"
#include "CTMediator_VAVIrezorir.h"
#include "ECEditGateTextField.h"
#include "ECPerformanceGoodModel.h"
#include "ECPerformanceOrderCell.h"
#include "ECPerformanceOrderFilterViewController.h"
#include "ECPerformanceOrderFilterViews.h"
#include "ECPerformanceConsumptionOrderCell.h"
#include "ECPerformanceNoticeView.h"
#include "ECPerformanceOrderListController.h"
#include "ECPerformanceOrderListModel.h"
#include "ECPerformanceOrderListViewModel.h"
#include "ECPerformanceOrderSearchController.h"
#include "ECPerformanceOrderSectionViews.h"
#include "ECSearchBarView.h"
#include "ECTestData.h"
#include "PZAnimationClock.h"
#include "QNModelMapper.h"
#include "QNNavigationViewController.h"
#include "QNPageHarness.h"
#include "QNRefreshControl.h"
#include "QNTableView.h"
#include "QNTestInput.h"
#include "QNTestNavigation.h"
#include "QNTestRequests.h"
#include "QNTestToast.h"
#include "QNTestTransfers.h"
#include "SandboxGateway.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <ctime>

namespace {
const QString kPolTrades = QStringLiteral("VAVIrezorir.guide.queryGuiderTradeListForApp");
const QString kPolGoods = QStringLiteral("VAVIrezorir.guide.queryCommissionGoodsListForApp");

QJsonObject polQuery(const QJsonObject &param)
{
    return param.value(QStringLiteral("queryParameter")).toObject();
}
} // namespace

class tst_ECPerformanceOrderList : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_stage;

    SandboxGateway &gateway() { return *m_stage.gateway(); }
    QNNavigationViewController *nav() const { return m_stage.navigation(); }

    QJsonObject lastParam(const QString &api)
    {
        const QList<QJsonObject> all = QNTestRequests::params(gateway(), api);
        return all.isEmpty() ? QJsonObject() : all.last();
    }

    // The list opened as the router action opens it for the header's sales figure.
    ECPerformanceOrderListController *openList(QVariantMap parameter = {})
    {
        QWidget *root = nav()->topViewController();
        CTMediator_VAVIrezorir::goToECData_Performance(root, &parameter);
        if (!QTest::qWaitFor([&] { return nav()->topViewController() != root && QNTestNavigation::atRest(*nav()); },
                             ECTestData::kPatienceMs))
            return nullptr;
        return qobject_cast<ECPerformanceOrderListController *>(nav()->topViewController());
    }

    static bool loaded(ECPerformanceOrderListController *list, int sections)
    {
        return QTest::qWaitFor(
            [&] {
                return !list->tableView()->refreshHeader()->isRefreshing() && QNTestTransfers::running() == 0
                       && list->tableView()->numberOfSections() == sections;
            },
            ECTestData::kPatienceMs);
    }

    // Scrolls the list down as a user does until the footer has asked for the next page, as
    // often as it takes to hold `sections` sections.
    bool scrollToLoad(ECPerformanceOrderListController *list, int sections)
    {
        for (int page = 0; page < 5 && list->tableView()->numberOfSections() < sections; ++page) {
            const int asked = gateway().count(kPolTrades);
            const int want = qMin(sections, list->tableView()->numberOfSections() + 10);
            for (int i = 0; i < 80 && gateway().count(kPolTrades) == asked; ++i) {
                if (!QNTestInput::scroll(list->tableView()->viewport(), QPoint(0, -240)))
                    return false;
            }
            if (!loaded(list, want))
                return false;
        }
        return loaded(list, sections);
    }

    // Scrolls the list as a user does until a section is wholly in view, head to foot.
    static bool bringIntoView(QNTableView *view, int section)
    {
        const int rows = view->numberOfRowsInSection(section);
        for (int step = 0; step < 40 && rows > 0; ++step) {
            const QRectF first = view->rectForRowAtIndexPath(QNIndexPath::indexPathForRow(0, section));
            const QRectF last = view->rectForRowAtIndexPath(QNIndexPath::indexPathForRow(rows - 1, section));
            const double top = first.top() - view->contentOffsetY() - 50;
            const double bottom = last.bottom() - view->contentOffsetY() + 60;
            if (top >= 0 && bottom <= view->viewport()->height())
                return view->footerViewForSection(section) != nullptr;
            if (!QNTestInput::scroll(view->viewport(), QPoint(0, top < 0 ? 120 : -120)))
                return false;
        }
        return false;
    }

private slots:
    void initTestCase()
    {
        qputenv("TZ", "Asia/Shanghai");
        tzset();
        PZAnimationClock::setInstant(true);
        QVERIFY(ECTestData::start(m_stage, m_dir));
    }
    void cleanupTestCase() { m_stage.finish(); }
    void init()
    {
        QVERIFY(m_stage.reset());
        ECTestData::beginCase(gateway(), ECTestData::User::Guide);
    }
    void cleanup()
    {
        gateway().clearBehaviours();
        QVERIFY(m_stage.reset());
    }

    // What each way in asks first.
    void firstQuery_data()
    {
        QTest::addColumn<QVariantMap>("parameter");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("api");
        QTest::addColumn<QJsonObject>("query");
        QTest::addColumn<int>("sections");
        QTest::newRow("nothing passed") << QVariantMap() << "业绩明细" << kPolTrades
                                        << QJsonObject{{"tradeType", 0}, {"guiderWid", "10006"}, {"performanceType", 0}}
                                        << 10;
        QTest::newRow("goods commission") << QVariantMap{{"performanceType", 1}} << "商品提成明细" << kPolGoods
                                          << QJsonObject{{"guiderWid", "10006"}, {"performanceType", 0}} << 10;
        QTest::newRow("own guide named") << QVariantMap{{"performanceType", 0}, {"guiderWid", "10006"}} << "业绩明细"
                                         << kPolTrades
                                         << QJsonObject{{"tradeType", 0}, {"guiderWid", "10006"}, {"performanceType", 0}}
                                         << 10;
    }
    void firstQuery()
    {
        QFETCH(QVariantMap, parameter);
        QFETCH(QString, title);
        QFETCH(QString, api);
        QFETCH(QJsonObject, query);
        QFETCH(int, sections);
        ECPerformanceOrderListController *list = openList(parameter);
        QVERIFY(list);
        QCOMPARE(list->windowTitle(), title);
        QVERIFY(loaded(list, sections));
        QCOMPARE(gateway().count(api), 1);
        const QJsonObject param = lastParam(api);
        QCOMPARE(polQuery(param), query);
        QCOMPARE(param.value("pageIndex").toInteger(), 1);
        QCOMPARE(param.value("pageSize").toInteger(), 10);
    }

    // The compact row of consumption and recharge orders, and the notice that closes itself.
    void consumptionRowAndNotice_data()
    {
        QTest::addColumn<qint64>("orderType");
        QTest::addColumn<QString>("title");
        QTest::newRow("consumption") << qint64(2) << "消费订单";
        QTest::newRow("recharge") << qint64(3) << "充值订单";
        QTest::newRow("another kind keeps the title") << qint64(1) << "消费订单";
    }
    void consumptionRowAndNotice()
    {
        QFETCH(qint64, orderType);
        ECPerformanceConsumptionOrderCell cell;
        auto first = std::make_shared<ECPerformanceOrderListModel>();
        first->orderType = 2;
        first->commissionAmount = 3;
        cell.setBaseModel(first);
        auto record = std::make_shared<ECPerformanceOrderListModel>();
        record->orderType = orderType;
        record->commissionAmount = 12.5;
        cell.setBaseModel(record);
        QTEST(cell.cellTitlelabel()->text(), "title");
        QCOMPARE(cell.priceLabel()->text(), QStringLiteral("￥12.50"));

        QWidget holder;
        holder.resize(375, 100);
        QPointer<ECPerformanceNoticeView> notice = new ECPerformanceNoticeView(&holder);
        notice->setGeometry(0, 0, 375, 44);
        holder.show();
        QVERIFY(QTest::qWaitForWindowExposed(&holder));
        QN_TAP(notice->closeButton());
        QVERIFY(!notice || !notice->parentWidget());
        QTRY_VERIFY(!notice);
        QVERIFY(holder.findChildren<ECPerformanceNoticeView *>().isEmpty());
    }

    // Only an absent guide becomes the signed-in user; an empty id is sent as it is.
    void guideIdAsGiven_data()
    {
        QTest::addColumn<QString>("given");
        QTest::addColumn<QString>("sent");
        QTest::newRow("absent") << QString() << "10006";
        QTest::newRow("empty") << QStringLiteral("") << "";
        QTest::newRow("another guide") << "20001" << "20001";
    }
    void guideIdAsGiven()
    {
        QFETCH(QString, given);
        ECPerformanceOrderListViewModel model;
        model.setGuiderWid(given);
        const QVariantMap query = model.requestParams(true).value(QStringLiteral("queryParameter")).toMap();
        QVERIFY(query.contains(QStringLiteral("guiderWid")));
        QTEST(query.value(QStringLiteral("guiderWid")).toString(), "sent");
    }

    // 25 trades: pages 1, 2 and 3, then no more.
    void pagesThroughTheTrades()
    {
        ECPerformanceOrderListController *list = openList();
        QVERIFY(list);
        QVERIFY(loaded(list, 10));
        QVERIFY(scrollToLoad(list, 25));
        QList<qint64> pages;
        for (const QJsonObject &param : QNTestRequests::params(gateway(), kPolTrades))
            pages.append(param.value("pageIndex").toInteger());
        QCOMPARE(pages, (QList<qint64>{1, 2, 3}));
        QVERIFY(!list->haveMoreDatas());
        // Trade 4 has no lines: head and foot only; trade 0 one line, trade 2 three.
        QCOMPARE(list->tableView()->numberOfRowsInSection(4), 0);
        QCOMPARE(list->tableView()->numberOfRowsInSection(0), 1);
        QCOMPARE(list->tableView()->numberOfRowsInSection(2), 3);
    }

    // A guide naming another guide is refused, and nothing is shown as the guide's own.
    void anotherGuideIsRefused()
    {
        ECPerformanceOrderListController *list = openList({{"guiderWid", "20001"}});
        QVERIFY(list);
        QVERIFY(QNTestToast::appears(QStringLiteral("您没有查看该导购业绩的权限")));
        QVERIFY(loaded(list, 0));
        QCOMPARE(polQuery(lastParam(kPolTrades)).value("guiderWid").toString(), QStringLiteral("20001"));
    }

    // The rows, head and foot of each kind of record, as shown in the list.
    void recordViews()
    {
        ECPerformanceOrderListController *list = openList();
        QVERIFY(list);
        QVERIFY(loaded(list, 10));
        QNTableView *table = list->tableView();
        // Trade 2: an after-sale record with three lines; gaps under the first two only.
        QVERIFY(bringIntoView(table, 2));
        auto *first = qobject_cast<ECPerformanceOrderCell *>(table->cellForRowAtIndexPath({2, 0}));
        auto *last = qobject_cast<ECPerformanceOrderCell *>(table->cellForRowAtIndexPath({2, 2}));
        QVERIFY(first && last);
        QCOMPARE(first->cellSpaceHeightCon(), 5);
        QCOMPARE(last->cellSpaceHeightCon(), 0);
        QCOMPARE(first->cellPriceLabel()->text(), QStringLiteral("x1"));
        QCOMPARE(first->cellCountLabel()->text(), QStringLiteral("￥12.50"));
        auto *footer = qobject_cast<ECPerformanceOrderFooterView *>(table->footerViewForSection(2));
        QVERIFY(footer);
        QCOMPARE(footer->payTypeLabel()->text(), QStringLiteral("业绩:￥"));
        QCOMPARE(footer->payLabel()->text(), QStringLiteral("-40.50"));
        QCOMPARE(footer->ordelLabel()->text(), QStringLiteral("交易号:R10006002"));
        auto *header = qobject_cast<ECPerformanceOrderHeaderView *>(table->headerViewForSection(2));
        QVERIFY(header);
        // 2026-12-19 22:01:00 in the stores' zone, then the node.
        QCOMPARE(header->titleLabel()->text(), QStringLiteral("2026.12.19 22:01:00  退款"));
        QCOMPARE(header->detailLabel()->text(), QStringLiteral("专属业绩"));
        // Trade 3: no nickname.
        QVERIFY(bringIntoView(table, 3));
        auto *nameless = qobject_cast<ECPerformanceOrderFooterView *>(table->footerViewForSection(3));
        QVERIFY(nameless);
        QCOMPARE(nameless->nameLabel()->text(), QStringLiteral("客户昵称:"));
        // Trade 6: a consumption order shows title and picture only.
        QVERIFY(bringIntoView(table, 6));
        auto *consumption = qobject_cast<ECPerformanceOrderCell *>(table->cellForRowAtIndexPath({6, 0}));
        QVERIFY(consumption);
        QVERIFY(!consumption->cellTitleLable()->text().isEmpty());
        QVERIFY(consumption->cellSubTitleLabel()->text().isEmpty());
        QVERIFY(consumption->cellPriceLabel()->text().isEmpty());
        QVERIFY(consumption->cellCountLabel()->text().isEmpty());
    }

    // Goods commission rows by commission kind, and their foot.
    void goodsCommissionRow_data()
    {
        QTest::addColumn<QJsonObject>("record");
        QTest::addColumn<QString>("price");
        QTest::addColumn<QString>("reward");
        QTest::addColumn<QString>("pay");
        QTest::newRow("by ratio") << QJsonObject{{"commissionType", 1}, {"commissionAmount", 12.5}, {"skuNum", "3"},
                                                {"commissionTypeDesc", "按比例"}, {"commissionRewardAmount", 0.125}}
                                  << "￥12.50" << "奖励方式:按比例" << "0.12";
        QTest::newRow("by piece") << QJsonObject{{"commissionType", 2}, {"commissionAmount", 12.5}, {"skuNum", "3"},
                                                {"commissionRewardAmount", "6"}}
                                  << "x3" << "奖励方式:" << "6.00";
    }
    void goodsCommissionRow()
    {
        QFETCH(QJsonObject, record);
        QFETCH(QString, price);
        QFETCH(QString, reward);
        QFETCH(QString, pay);
        const ECPerformanceGoodModelPtr good = ECPerformanceGoodModel::modelWithJson(record);
        ECPerformanceOrderCell cell;
        cell.fillGood(*good);
        QCOMPARE(cell.cellPriceLabel()->text(), price);
        QVERIFY(cell.cellCountLabel()->text().isEmpty());
        QCOMPARE(cell.cellSpaceHeightCon(), 0);
        ECPerformanceOrderFooterView footer;
        footer.setGoodsModel(*good);
        QCOMPARE(footer.rewardWay()->text(), reward);
        QCOMPARE(footer.payLabel()->text(), pay);
        QCOMPARE(footer.payTypeLabel()->text(), QStringLiteral("提成金额:￥"));
    }

    // Stamps as the server sends them, kept formatted in local time.
    void tradeTimes_data()
    {
        QTest::addColumn<QJsonValue>("stamp");
        QTest::addColumn<QString>("shown");
        QTest::newRow("seconds") << QJsonValue("1797696000") << "2026.12.20 00:00:00";
        QTest::newRow("milliseconds") << QJsonValue("1797696000123") << "2026.12.20 00:00:00";
        QTest::newRow("empty") << QJsonValue("") << "";
    }
    void tradeTimes()
    {
        QFETCH(QJsonValue, stamp);
        QFETCH(QString, shown);
        const auto trade = ECPerformanceOrderListModel::modelWithJson(QJsonObject{{"tradeUpdateTime", stamp}, {"tradeTime", stamp}});
        QCOMPARE(trade->tradeUpdateTime(), shown);
        QCOMPARE(trade->tradeTime(), shown);
    }

    // The filter sheet: a confirmed category narrows the list and turns the icon on; marks left
    // with the close icon stay the list's (shown at the next opening) without changing the codes
    // it asks for, and so does a reset.
    void filterSheet()
    {
        ECPerformanceOrderListController *list = openList();
        QVERIFY(list);
        QVERIFY(loaded(list, 10));
        QVERIFY(!list->isFilterActive());
        QN_TAP(list->filterButton());
        QTRY_VERIFY(list->filterSheet() && list->filterSheet()->isPresented());
        ECPerformanceOrderFilterViewController *sheet = list->filterSheet();
        QN_SETTLE(sheet->bottomView());
        QCOMPARE(sheet->groupHeader(0)->itemLabel()->text(), QStringLiteral("业绩类型"));
        QCOMPARE(sheet->groupHeader(1)->itemLabel()->text(), QStringLiteral("订单来源"));
        QCOMPARE(sheet->tags(0).size(), 3);
        QCOMPARE(sheet->tags(1).size(), 2);
        // Nothing marked at opening: the left button cancels.
        QCOMPARE(sheet->bottomView()->leftBtn()->text(), QStringLiteral("取消"));
        QN_TAP(sheet->tags(0).at(2)); // 专属业绩, code 3
        QTRY_VERIFY(sheet->tags(0).at(2)->isMarked());
        QCOMPARE(sheet->bottomView()->leftBtn()->text(), QStringLiteral("重置"));
        // Tapping it again keeps it marked.
        QN_TAP(sheet->tags(0).at(2));
        QVERIFY(sheet->tags(0).at(2)->isMarked());
        QN_TAP(sheet->bottomView()->rightBtn());
        QTRY_VERIFY(!sheet->isPresented());
        QTRY_COMPARE(gateway().count(kPolTrades), 2);
        QVERIFY(loaded(list, 8));
        QCOMPARE(polQuery(lastParam(kPolTrades)).value("performanceType").toInteger(), 3);
        QVERIFY(!polQuery(lastParam(kPolTrades)).contains("orderSource"));
        QVERIFY(list->isFilterActive());

        // Marking a source and closing with the icon asks nothing, but the marks stay the list's:
        // the sheet opens again with them, while the list still asks for the confirmed codes.
        QN_TAP(list->filterButton());
        QTRY_VERIFY(sheet->isPresented());
        QN_SETTLE(sheet->bottomView());
        QVERIFY(sheet->tags(0).at(2)->isMarked());
        QN_TAP(sheet->tags(1).at(0));
        QTRY_VERIFY(sheet->tags(1).at(0)->isMarked());
        QN_TAP(QNNavigationViewController::leftBarButtonItem(sheet)->customView());
        QTRY_VERIFY(!sheet->isPresented());
        QN_TAP(list->filterButton());
        QTRY_VERIFY(sheet->isPresented());
        QN_SETTLE(sheet->bottomView());
        QVERIFY(sheet->tags(0).at(2)->isMarked());
        QVERIFY(sheet->tags(1).at(0)->isMarked());
        QCOMPARE(sheet->bottomView()->leftBtn()->text(), QStringLiteral("重置"));
        QCOMPARE(gateway().count(kPolTrades), 2);

        // A reset and the close icon: the marks are gone at the next opening, the codes asked
        // for are still the confirmed ones.
        QN_TAP(sheet->bottomView()->leftBtn()); // 重置
        QTRY_VERIFY(!sheet->tags(0).at(2)->isMarked());
        QVERIFY(!sheet->tags(1).at(0)->isMarked());
        QCOMPARE(sheet->bottomView()->leftBtn()->text(), QStringLiteral("取消"));
        QN_TAP(QNNavigationViewController::leftBarButtonItem(sheet)->customView());
        QTRY_VERIFY(!sheet->isPresented());
        QN_TAP(list->filterButton());
        QTRY_VERIFY(sheet->isPresented());
        QN_SETTLE(sheet->bottomView());
        QVERIFY(!sheet->tags(0).at(2)->isMarked());
        QVERIFY(!sheet->tags(1).at(0)->isMarked());
        QCOMPARE(sheet->bottomView()->leftBtn()->text(), QStringLiteral("取消"));
        QCOMPARE(gateway().count(kPolTrades), 2);
        QCOMPARE(polQuery(lastParam(kPolTrades)).value("performanceType").toInteger(), 3);

        // A confirmation with nothing marked still turns the icon on and asks without codes.
        QN_TAP(sheet->bottomView()->rightBtn());
        QTRY_VERIFY(!sheet->isPresented());
        QVERIFY(loaded(list, 10));
        QCOMPARE(polQuery(lastParam(kPolTrades)).value("performanceType").toInteger(), 0);
        QVERIFY(!polQuery(lastParam(kPolTrades)).contains("orderSource"));
        QVERIFY(list->isFilterActive());

        // With nothing marked at opening the left button cancels: it closes the sheet.
        QN_TAP(list->filterButton());
        QTRY_VERIFY(sheet->isPresented());
        QN_SETTLE(sheet->bottomView());
        QN_TAP(sheet->bottomView()->leftBtn()); // 取消
        QTRY_VERIFY(!sheet->isPresented());
        QCOMPARE(gateway().count(kPolTrades), 3);
    }

    // The search page: nothing asked before a key, an empty field searches nothing, a key finds
    // the guide's trades, and a key without results names it in the empty state.
    void search()
    {
        ECPerformanceOrderListController *list = openList();
        QVERIFY(list);
        QVERIFY(loaded(list, 10));
        QN_TAP(list->searchButton());
        QTRY_VERIFY(qobject_cast<ECPerformanceOrderSearchController *>(nav()->topViewController())
                    && QNTestNavigation::atRest(*nav()));
        auto *search = qobject_cast<ECPerformanceOrderSearchController *>(nav()->topViewController());
        QCOMPARE(search->windowTitle(), QStringLiteral("搜索业绩明细"));
        ECSearchBarView *bar = search->searchBar();
        QN_TAP(bar->searchBtn());
        QN_SETTLE(search);
        QCOMPARE(gateway().count(kPolTrades), 1);

        QN_TAP(bar->textField());
        QN_TYPE(bar->textField(), QStringLiteral("咖啡"));
        QN_TAP(bar->searchBtn());
        QTRY_COMPARE(gateway().count(kPolTrades), 2);
        ECPerformanceOrderListController *results = search->listController();
        QVERIFY(loaded(results, 5));
        const QJsonObject query = polQuery(lastParam(kPolTrades));
        QCOMPARE(query.value("searchValue").toString(), QStringLiteral("咖啡"));
        QCOMPARE(query.value("guiderWid").toString(), QStringLiteral("10006"));
        QCOMPARE(lastParam(kPolTrades).value("pageIndex").toInteger(), 1);

        QN_TAP(bar->textField());
        QN_TYPE(bar->textField(), QStringLiteral("<b>无</b>"));
        QN_TAP(bar->searchBtn());
        QTRY_COMPARE(gateway().count(kPolTrades), 3);
        QVERIFY(loaded(results, 0));
        const QString empty = results->descriptionForEmptyDataSet(results->tableView());
        QVERIFY(empty.contains(QStringLiteral(">未搜索到</span> \"")));
        // The key is the user's text: shown, never read as markup.
        QVERIFY(empty.contains(QStringLiteral("&lt;b&gt;无&lt;/b&gt;")));
        QVERIFY(!empty.contains(QStringLiteral("<b>")));
    }
};

QN_TEST_MAIN(tst_ECPerformanceOrderList)
#include "tst_ECPerformanceOrderList.moc"
