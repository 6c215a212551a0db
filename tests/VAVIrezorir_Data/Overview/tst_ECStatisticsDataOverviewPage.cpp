// The store data overview against the sandbox gateway, as a store manager on the date-range view
// meets it: the period's indicators (today's with their update time), the trend with its tab
// switch, the funnel and the goods ranking; a ranking kind picked and the next period starting
// again on the receivable amount, header included; the explanation pop-ups from the section
// headers; failed and malformed answers keeping what is shown; a ranking of a period given up
// dropped.

#include "QNTestMain.h"
#include "ECStatisticsDataOverGoodsCell.h"
#include "ECStatisticsDataOverGoodsFirstCell.h"
#include "ECStatisticsDataOverIndicatorsCell.h"
#include "ECStatisticsDataOverIndicatorsChartCell.h"
#include "ECStatisticsDataOverIndicatorsChartLineType.h"
#include "ECStatisticsDataOverViewModel.h"
#include "ECStatisticsDataOverviewController.h"
#include "ECStatisticsDataOverviewIndicatorsHeader.h"
#include "ECStatisticsDataOverviewIndicatorsOneItem.h"
#include "ECStatisticsDataOverviewTradeTransformationCell.h"
#include "ECStatisticsDataOvervGoodsHeader.h"
#include "ECStatisticsDesMonostratumController.h"
#include "ECStatisticsSectionHeader.h"
#include "CTMediator_VAVIrezorir.h"
#include "ECStaticTabBarController.h"
#include "ECStatisticsDataOverFiltrateTypeController.h"
#include "ECTestData.h"
#include "PZAnimationClock.h"
#include "PZThemeManager.h"
#include "QNBarButtonItem.h"
#include "QNButton.h"
#include "QNClassRegistry.h"
#include "QNCurveAttributeModel.h"
#include "QNNavigationViewController.h"
#include "QNPageHarness.h"
#include "QNPageMenuView.h"
#include "QNTableView.h"
#include "QNTestInput.h"
#include "QNTestNavigation.h"
#include "QNTestRequests.h"
#include "QNTestToast.h"
#include "QNTestTransfers.h"
#include "QNWave.h"
#include "SandboxDataOverview.h"
#include "SandboxDateIntervals.h"
#include "SandboxGateway.h"

#include <QJsonArray>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <ctime>

namespace {
const QString kDopFigures = QStringLiteral("VAVIrezorir.data.queryIndexAndTradeConversionData");
const QString kDopTrend = QStringLiteral("VAVIrezorir.data.queryIndexTrendList");
const QString kDopGoods = QStringLiteral("VAVIrezorir.data.queryGoodsTopList");
constexpr qint64 kDopDayMs = 86400000;
// 2026-12-20 00:00 in UTC+8, and 10:05:42 that day (the service's clock).
constexpr qint64 kDopToday = 1797696000000;
constexpr qint64 kDopNow = kDopToday + 10 * 3600000 + 5 * 60000 + 42000;

ECStatisticsDataOverFiltrateModelPtr dopRange(qint64 dateType, qint64 firstDay, int days)
{
    auto range = std::make_shared<ECStatisticsDataOverFiltrateModel>();
    range->dateType = dateType;
    range->name = dateType == 0 ? QStringLiteral("今日") : dateType == 1 ? QStringLiteral("昨日") : QStringLiteral("自定义");
    range->setBeginDate(firstDay);
    range->setEndDate(firstDay + days * kDopDayMs - 1);
    return range;
}
ECStatisticsDataOverFiltrateModelPtr dopToday() { return dopRange(0, kDopToday, 1); }
ECStatisticsDataOverFiltrateModelPtr dopYesterday() { return dopRange(1, kDopToday - kDopDayMs, 1); }
ECStatisticsDataOverFiltrateModelPtr dopSevenDays() { return dopRange(5, kDopToday - 6 * kDopDayMs, 7); }

// The explanations as read: markup (the server's bold) left out.
QStringList dopPlain(QStringList texts)
{
    for (QString &text : texts)
        text.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
    return texts;
}

QStringList dopTexts(const QList<ECStatisticsDataOverviewIndicatorsOneItem *> &items)
{
    QStringList texts;
    for (auto *item : items)
        texts.append(item->cellName()->text() + QLatin1Char('=') + item->cellValue()->text());
    return texts;
}
} // namespace

class tst_ECStatisticsDataOverviewPage : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_stage;

    SandboxGateway &gateway() { return *m_stage.gateway(); }
    static QNTableView *table(ECStatisticsDataOverviewController *page) { return page->tableView(); }

    // Taps a section's explanation button: the pop-up opens with `texts`; with `thenClose` a tap
    // beside the list closes it again. The caller stops when the test failed here.
    static void explanationOpens(ECStatisticsDesMonostratumController *popUp, QWidget *button,
                                 const QStringList &texts, bool thenClose)
    {
        QN_TAP(button);
        QTRY_VERIFY(popUp->isShown());
        QCOMPARE(dopPlain(popUp->dataArray()), texts);
        if (!thenClose)
            return;
        QN_TAP(popUp, QPoint(5, popUp->height() - 5));
        QTRY_VERIFY(!popUp->isShown());
    }

    ECStatisticsDataOverviewController *open()
    {
        // As the hub makes its tabs: by class name.
        auto *page = qobject_cast<ECStatisticsDataOverviewController *>(
            QNClassRegistry::instance().create(QStringLiteral("ECStatisticsDataOverviewController")));
        if (!page)
            return nullptr;
        m_stage.push(page);
        return QTest::qWaitForWindowExposed(page) ? page : nullptr;
    }

    // The period handed over as the hub hands its date range, and its three answers awaited as
    // the user waits for them: the loading indicator gone and the ranking's rows in place.
    bool showPeriod(ECStatisticsDataOverviewController *page, const ECStatisticsDataOverFiltrateModelPtr &range,
                    int goodsRows = 12)
    {
        const ECStatisticsDataOverViewModel *vm = page->viewModel();
        const ECStatisticsDataOverGoodsModelPtr goodsBefore = vm->goodsList.value(0);
        const ECStatisticsLinesModelPtr linesBefore = vm->linesModel;
        page->setSelectFillterModel(range);
        const int goodsSection = range->dateType == 0 ? 1 : 2;
        return QTest::qWaitFor(
            [&] {
                return !page->isLoadingShown() && vm->linesModel && vm->linesModel != linesBefore
                       && vm->goodsList.value(0) != goodsBefore && table(page)->numberOfSections() == goodsSection + 1
                       && table(page)->numberOfRowsInSection(goodsSection) == goodsRows;
            },
            ECTestData::kPatienceMs);
    }

    // Scrolls the table as a user does until the row is wholly in view; its cell then.
    template<class Cell>
    Cell *scrollTo(ECStatisticsDataOverviewController *page, const QNIndexPath &indexPath)
    {
        QNTableView *view = table(page);
        for (int step = 0; step < 20; ++step) {
            const QRectF rect = view->rectForRowAtIndexPath(indexPath);
            const double top = rect.top() - view->contentOffsetY();
            if (top >= 0 && top + rect.height() <= view->viewport()->height())
                return qobject_cast<Cell *>(view->cellForRowAtIndexPath(indexPath));
            const int delta = top < 0 ? 240 : -240;
            if (!QNTestInput::scroll(view->viewport(), QPoint(0, delta)))
                return nullptr;
        }
        return nullptr;
    }

    QJsonObject lastParams(const QString &api) { return QNTestRequests::params(gateway(), api).value(
            QNTestRequests::params(gateway(), api).size() - 1); }

private slots:
    void initTestCase()
    {
        // The update time shows in the local zone: the stores' zone here.
        qputenv("TZ", "Asia/Shanghai");
        tzset();
        PZAnimationClock::setInstant(true);
        QVERIFY(ECTestData::start(m_stage, m_dir));
        QVERIFY(PZThemeManager::sharedInstance()->changeTheme(QStringLiteral("QNColorsMap")));
    }
    void cleanupTestCase() { m_stage.finish(); }
    void init()
    {
        QVERIFY(m_stage.reset());
        ECTestData::beginCase(gateway(), ECTestData::User::DateRangeManager);
        auto &overview = gateway().service<SandboxDataOverview>();
        overview.reset();
        overview.setNow(kDopNow);
        gateway().service<SandboxDateIntervals>().reset();
        gateway().service<SandboxDateIntervals>().clock().setNow(kDopNow);
    }
    void cleanup()
    {
        gateway().clearBehaviours();
        QVERIFY(m_stage.reset());
    }

    void withoutPeriodNothingIsAsked()
    {
        ECStatisticsDataOverviewController *page = open();
        QVERIFY(page);
        QCOMPARE(table(page)->numberOfSections(), 0);
        QVERIFY(table(page)->visibleCells().isEmpty());
        QCOMPARE(gateway().count(kDopFigures) + gateway().count(kDopTrend) + gateway().count(kDopGoods), 0);
    }

    // What each kind of period shows, with the figures the sandbox gives it.
    void periodOverview_data()
    {
        QTest::addColumn<ECStatisticsDataOverFiltrateModelPtr>("range");
        QTest::addColumn<int>("sections");
        QTest::addColumn<double>("indicatorsHeight");
        QTest::addColumn<QString>("updateTime"); // empty: hidden
        QTest::addColumn<QStringList>("legend"); // empty: no chart row
        QTest::addColumn<bool>("legendShown");
        QTest::addColumn<QStringList>("indicators");
        QTest::addColumn<QStringList>("funnel"); // empty: no funnel
        QTest::addColumn<QString>("topGoodsAmount");
        QTest::newRow("today") << dopToday() << 2 << 15.0 + 71 * 3 << "更新时间:2026.12.20 10:05:00"
                               << QStringList{"今日", "昨日"} << true
                               << QStringList{"支付金额=3,703.50", "支付订单数=54", "支付人数=45", "客单价=82.30",
                                              "访客数=300", "浏览量=1260", "退款金额=170.40"}
                               << QStringList() << "2,150.00";
        QTest::newRow("yesterday") << dopYesterday() << 3 << 15.0 + 94 * 3 << "" << QStringList() << false
                                   << QStringList{"支付金额=7,407.00", "支付订单数=108", "支付人数=90", "客单价=82.30",
                                                  "访客数=600", "浏览量=2520", "退款金额=340.80"}
                                   << QStringList{"600", "120", "90", "20.00%", "75.00%", "15.00%"} << "4,300.00";
        QTest::newRow("seven days") << dopSevenDays() << 3 << 15.0 + 94 * 3 << "" << QStringList{"支付金额"} << false
                                    << QStringList{"支付金额=33,331.50", "支付订单数=486", "支付人数=405", "客单价=82.30",
                                                   "访客数=2700", "浏览量=11340", "退款金额=1,533.60"}
                                    << QStringList{"2700", "540", "405", "20.00%", "75.00%", "15.00%"} << "19,350.00";
    }
    void periodOverview()
    {
        QFETCH(ECStatisticsDataOverFiltrateModelPtr, range);
        QFETCH(int, sections);
        QFETCH(QString, updateTime);
        QFETCH(QStringList, legend);
        QFETCH(bool, legendShown);
        QFETCH(QStringList, funnel);
        ECStatisticsDataOverviewController *page = open();
        QVERIFY(page);
        QVERIFY(showPeriod(page, range));
        QCOMPARE(table(page)->numberOfSections(), sections);

        // Indicators, with today's update time in the section header.
        auto *indicators = scrollTo<ECStatisticsDataOverIndicatorsCell>(page, {0, 0});
        QVERIFY(indicators);
        QTEST(dopTexts(indicators->items()), "indicators");
        QTEST(table(page)->rectForRowAtIndexPath({0, 0}).height(), "indicatorsHeight");
        auto *header = qobject_cast<ECStatisticsDataOverviewIndicatorsHeader *>(table(page)->headerViewForSection(0));
        QVERIFY(header);
        QCOMPARE(header->timeBtn()->isVisible(), !updateTime.isEmpty());
        if (!updateTime.isEmpty())
            QCOMPARE(header->timeBtn()->text(), updateTime);

        // The trend of the first tab, its legend shown for today only.
        QCOMPARE(table(page)->numberOfRowsInSection(0), legend.isEmpty() ? 1 : 2);
        QCOMPARE(lastParams(kDopTrend).value("merchantDataTab").toInteger(), 1);
        if (!legend.isEmpty()) {
            auto *chart = scrollTo<ECStatisticsDataOverIndicatorsChartCell>(page, {0, 1});
            QVERIFY(chart);
            QCOMPARE(chart->tabButtons().size(), 4);
            QCOMPARE(chart->currentBtn()->text(), QStringLiteral("支付金额"));
            QStringList shown;
            for (auto *item : chart->legendItems())
                shown.append(item->titleLabel()->text());
            QCOMPARE(shown, legend);
            QCOMPARE(chart->indicScrollowView()->isVisible(), legendShown);
            QCOMPARE(chart->waveLines()->curveAttributeModel()->linesArray().size(), legend.size());
        }

        // The funnel, between the indicators and the ranking.
        if (!funnel.isEmpty()) {
            auto *cell = scrollTo<ECStatisticsDataOverviewTradeTransformationCell>(page, {1, 0});
            QVERIFY(cell);
            QCOMPARE((QStringList{cell->userViewNumLabel()->text(), cell->placeOrderPeopleNumLabel()->text(),
                                  cell->paymentOrderPeopleNumLabel()->text(), cell->viewPlaceRatioLabel()->text(),
                                  cell->placePaymentRatioLabel()->text(), cell->viewPaymentRatioLabel()->text()}),
                     funnel);
            auto *funnelHeader = qobject_cast<ECStatisticsSectionHeader *>(table(page)->headerViewForSection(1));
            QVERIFY(funnelHeader);
            QCOMPARE(funnelHeader->titleLabel()->text(), QStringLiteral("交易转化漏斗"));
        }

        // The ranking by receivable amount: heading, ten goods, closing row.
        const int goods = sections - 1;
        auto *heading = scrollTo<ECStatisticsDataOverGoodsFirstCell>(page, {goods, 0});
        QVERIFY(heading);
        QCOMPARE(heading->cellDetailLabel()->text(), QStringLiteral("应收金额"));
        auto *first = scrollTo<ECStatisticsDataOverGoodsCell>(page, {goods, 1});
        QVERIFY(first);
        QCOMPARE(first->rankLabel()->text(), QStringLiteral("01"));
        QCOMPARE(first->cellTitleLabel()->text(), QStringLiteral("手作巧克力礼盒"));
        QTEST(first->cellCountLabel()->text(), "topGoodsAmount");
        auto *tenth = scrollTo<ECStatisticsDataOverGoodsCell>(page, {goods, 10});
        QVERIFY(tenth);
        QCOMPARE(tenth->rankLabel()->text(), QStringLiteral("10"));
        QCOMPARE(tenth->cellTitleLabel()->text(), QStringLiteral("纯净水整箱"));
        QVERIFY(!tenth->sepLine()->isVisible());
        QCOMPARE(table(page)->rectForRowAtIndexPath({goods, 11}).height(), 10.0);

        // One of each request, all for the period.
        QCOMPARE(gateway().count(kDopFigures), 1);
        QCOMPARE(gateway().count(kDopGoods), 1);
        QCOMPARE(gateway().count(kDopTrend), 1);
        for (const QString &api : {kDopFigures, kDopTrend, kDopGoods}) {
            const QJsonObject sent = lastParams(api);
            QCOMPARE(sent.value("dateType").toInteger(), range->dateType);
            QCOMPARE(sent.value("beginDate").toInteger(), range->beginDate);
            QCOMPARE(sent.value("endDate").toInteger(), range->endDate);
        }
        QCOMPARE(lastParams(kDopGoods).value("goodsTopTab").toInteger(), 2);
    }

    // Figures without tabs or indicators: an empty grid 15 high, a tab row without a mark and
    // the trend asked for tab 0.
    void figuresWithoutTabsOrIndicators()
    {
        gateway().setFixture(kDopFigures, QJsonObject{{"errcode", "0"}, {"data", QJsonObject{{"userViewNum", "7"}}}});
        ECStatisticsDataOverviewController *page = open();
        QVERIFY(page);
        QVERIFY(showPeriod(page, dopSevenDays()));
        QCOMPARE(lastParams(kDopTrend).value("merchantDataTab").toInteger(), 0);
        QCOMPARE(table(page)->rectForRowAtIndexPath({0, 0}).height(), 15.0);
        auto *chart = scrollTo<ECStatisticsDataOverIndicatorsChartCell>(page, {0, 1});
        QVERIFY(chart);
        QVERIFY(chart->tabButtons().isEmpty());
        QVERIFY(!chart->currentBtn());
        auto *funnel = scrollTo<ECStatisticsDataOverviewTradeTransformationCell>(page, {1, 0});
        QVERIFY(funnel);
        QCOMPARE(funnel->userViewNumLabel()->text(), QStringLiteral("7"));
        QCOMPARE(funnel->viewPlaceRatioLabel()->text(), QString());
    }

    // In the hub: the date-range view's overview tab shows today's figures, and a preset picked
    // in the hub's date-range filter shows that period's.
    void theHubsDateRangeDrivesTheOverview()
    {
        QVariantMap params;
        CTMediator_VAVIrezorir::goToECData_Main(m_stage.navigation()->topViewController(), &params);
        auto *hub = QNTestNavigation::settledTop<ECStaticTabBarController>(*m_stage.navigation(), ECTestData::kPatienceMs);
        QVERIFY(hub);
        const int tab = int(hub->titles().indexOf(QStringLiteral("数据概览")));
        QVERIFY(tab >= 0);
        QN_TAP(hub->menuView(), hub->menuView()->itemRect(tab).center().toPoint());
        QTRY_VERIFY(qobject_cast<ECStatisticsDataOverviewController *>(hub->selectedViewController()));
        auto *page = qobject_cast<ECStatisticsDataOverviewController *>(hub->selectedViewController());
        QTRY_COMPARE(table(page)->numberOfSections(), 2);
        QTRY_VERIFY(!page->isLoadingShown() && !page->viewModel()->goodsList.isEmpty());
        QCOMPARE(lastParams(kDopFigures).value("dateType").toInteger(), 0);
        auto *indicators = scrollTo<ECStatisticsDataOverIndicatorsCell>(page, {0, 0});
        QVERIFY(indicators);
        QCOMPARE(indicators->items().at(0)->cellValue()->text(), QStringLiteral("3,703.50"));

        QNBarButtonItem *filter = QNNavigationViewController::rightBarButtonItem(hub);
        QVERIFY(filter);
        QN_TAP(filter->customView());
        ECStatisticsDataOverFiltrateTypeController *sheet = hub->dataOverviewfiltrateController();
        QVERIFY(sheet);
        QPushButton *yesterday = nullptr;
        for (QPushButton *button : sheet->filterButtons()) {
            if (button->text() == QStringLiteral("昨日"))
                yesterday = button;
        }
        QVERIFY(yesterday);
        QN_TAP(yesterday);
        QTRY_COMPARE(table(page)->numberOfSections(), 3);
        QTRY_VERIFY(!page->isLoadingShown() && lastParams(kDopGoods).value("dateType").toInteger() == 1);
        QTRY_VERIFY(!sheet->isVisible());
        indicators = scrollTo<ECStatisticsDataOverIndicatorsCell>(page, {0, 0});
        QVERIFY(indicators);
        QTRY_COMPARE(indicators->items().at(0)->cellValue()->text(), QStringLiteral("7,407.00"));
    }

    // Another indicator tab loads its trend and the curves change; the rest stays.
    void tabSwitchChangesTheCurves()
    {
        ECStatisticsDataOverviewController *page = open();
        QVERIFY(page);
        QVERIFY(showPeriod(page, dopToday()));
        auto *chart = scrollTo<ECStatisticsDataOverIndicatorsChartCell>(page, {0, 1});
        QVERIFY(chart);
        const auto firstLine = [chart] {
            QStringList values;
            for (const QNWavePointModelPtr &point : chart->waveLines()->curveAttributeModel()->linesArray().at(0)->pointArray())
                values.append(point->pointValue());
            return values.mid(0, 3);
        };
        // The amount tab: today's hours at 1.5, 2.5, 3.5 …
        QCOMPARE(firstLine(), (QStringList{"1.50", "2.50", "3.50"}));
        QCOMPARE(chart->waveLines()->curveAttributeModel()->maxYValue(), 24.5);
        const int figures = gateway().count(kDopFigures);
        const int goods = gateway().count(kDopGoods);
        QPushButton *visitors = chart->tabButtons().at(1);
        QCOMPARE(visitors->text(), QStringLiteral("访客数"));
        QN_TAP(visitors);
        QTRY_COMPARE(lastParams(kDopTrend).value("merchantDataTab").toInteger(), 2);
        // The visitors' curve: 2, 4, 6 … up to 48.
        QTRY_COMPARE(firstLine(), (QStringList{"2", "4", "6"}));
        QTRY_VERIFY(!page->isLoadingShown());
        QCOMPARE(chart->waveLines()->curveAttributeModel()->maxYValue(), 48.0);
        QCOMPARE(chart->currentBtn(), visitors);
        // The same cell still (its tab kept across the reload), nothing else asked again.
        QCOMPARE(table(page)->cellForRowAtIndexPath({0, 1}), chart);
        QCOMPARE(gateway().count(kDopFigures), figures);
        QCOMPARE(gateway().count(kDopGoods), goods);
    }

    // A picked kind reloads only the ranking; the next period asks for the receivable amount and
    // the header shows that kind again, whatever was picked before.
    void rankingKindAndTheNextPeriod()
    {
        ECStatisticsDataOverviewController *page = open();
        QVERIFY(page);
        QVERIFY(showPeriod(page, dopSevenDays()));
        QVERIFY(scrollTo<ECStatisticsDataOverGoodsFirstCell>(page, {2, 0}));
        auto *header = qobject_cast<ECStatisticsDataOvervGoodsHeader *>(table(page)->headerViewForSection(2));
        QVERIFY(header);
        QCOMPARE(header->currenBtn(), header->receiveBtn());
        const int figures = gateway().count(kDopFigures);
        const int trends = gateway().count(kDopTrend);
        QN_TAP(header->accessBtn());
        QTRY_COMPARE(lastParams(kDopGoods).value("goodsTopTab").toInteger(), 3);
        QTRY_VERIFY(!page->isLoadingShown());
        auto *heading = scrollTo<ECStatisticsDataOverGoodsFirstCell>(page, {2, 0});
        QVERIFY(heading);
        QTRY_COMPARE(heading->cellDetailLabel()->text(), QStringLiteral("访客量"));
        auto *first = scrollTo<ECStatisticsDataOverGoodsCell>(page, {2, 1});
        QVERIFY(first);
        QCOMPARE(first->cellTitleLabel()->text(), QStringLiteral("纯净水整箱"));
        QCOMPARE(first->cellCountLabel()->text(), QStringLiteral("2700"));
        QCOMPARE(gateway().count(kDopFigures), figures);
        QCOMPARE(gateway().count(kDopTrend), trends);
        // The chosen kind again: nothing is asked.
        const int goods = gateway().count(kDopGoods);
        QN_TAP(header->accessBtn());
        QCOMPARE(gateway().count(kDopGoods), goods);

        QVERIFY(showPeriod(page, dopYesterday()));
        QCOMPARE(lastParams(kDopGoods).value("goodsTopTab").toInteger(), 2);
        QVERIFY(scrollTo<ECStatisticsDataOverGoodsFirstCell>(page, {2, 0}));
        QCOMPARE(table(page)->headerViewForSection(2), header);
        QCOMPARE(header->currenBtn(), header->receiveBtn());
        QVERIFY(header->receiveBtn()->font().bold());
        QVERIFY(!header->accessBtn()->font().bold());
        heading = scrollTo<ECStatisticsDataOverGoodsFirstCell>(page, {2, 0});
        QCOMPARE(heading->cellDetailLabel()->text(), QStringLiteral("应收金额"));
        first = scrollTo<ECStatisticsDataOverGoodsCell>(page, {2, 1});
        QVERIFY(first);
        QCOMPARE(first->cellTitleLabel()->text(), QStringLiteral("手作巧克力礼盒"));
        QCOMPARE(first->cellCountLabel()->text(), QStringLiteral("4,300.00"));
        // Picking visitors again now is a change, so it is asked for.
        QN_TAP(header->accessBtn());
        QTRY_COMPARE(lastParams(kDopGoods).value("goodsTopTab").toInteger(), 3);
    }

    // Each section header's explanation button opens the pop-up with that section's texts.
    void explanationPopUps()
    {
        ECStatisticsDataOverviewController *page = open();
        QVERIFY(page);
        QVERIFY(showPeriod(page, dopSevenDays()));
        ECStatisticsDesMonostratumController *popUp = page->desMonostratumController();

        QVERIFY(scrollTo<ECStatisticsDataOverviewTradeTransformationCell>(page, {1, 0}));
        auto *funnel = qobject_cast<ECStatisticsSectionHeader *>(table(page)->headerViewForSection(1));
        QVERIFY(funnel);
        explanationOpens(popUp, funnel->desBtn(), {"下单转化率：下单人数 / 访客数", "支付转化率：支付人数 / 下单人数"}, true);
        if (QTest::currentTestFailed())
            return;

        QVERIFY(scrollTo<ECStatisticsDataOverIndicatorsCell>(page, {0, 0}));
        auto *indicators = qobject_cast<ECStatisticsDataOverviewIndicatorsHeader *>(table(page)->headerViewForSection(0));
        QVERIFY(indicators);
        explanationOpens(popUp, indicators->desBtn(),
                         {"支付金额：统计时间内买家实际支付的金额", "访客数：统计时间内访问店铺的去重人数"}, true);
        if (QTest::currentTestFailed())
            return;

        QVERIFY(scrollTo<ECStatisticsDataOverGoodsFirstCell>(page, {2, 0}));
        auto *goods = qobject_cast<ECStatisticsDataOvervGoodsHeader *>(table(page)->headerViewForSection(2));
        QVERIFY(goods);
        explanationOpens(popUp, goods->desBtn(), {"商品排行：按所选指标取前十名商品"}, false);
    }

    // A refused or unreadable figures answer says why and keeps the last figures; nothing else
    // is asked for that period.
    void figuresFailureKeepsWhatIsShown_data()
    {
        QTest::addColumn<QJsonObject>("answer");
        QTest::addColumn<QString>("toast");
        QTest::newRow("refused") << QJsonObject{{"errcode", "50031"}, {"errmsg", "统计服务繁忙，请稍后再试"}}
                                 << "统计服务繁忙，请稍后再试";
        QTest::newRow("data no object") << QJsonObject{{"errcode", "0"}, {"data", QJsonArray{1, 2}}}
                                        << "统计数据格式错误，请稍后重试";
        QTest::newRow("success false") << QJsonObject{{"errcode", "0"}, {"data", QJsonObject{{"success", false}}}}
                                       << "统计数据加载失败，请稍后重试";
    }
    void figuresFailureKeepsWhatIsShown()
    {
        QFETCH(QJsonObject, answer);
        QFETCH(QString, toast);
        ECStatisticsDataOverviewController *page = open();
        QVERIFY(page);
        QVERIFY(showPeriod(page, dopSevenDays()));
        gateway().setFixture(kDopFigures, answer);
        QNTestToast::clearAll();
        const int goods = gateway().count(kDopGoods);
        const int trends = gateway().count(kDopTrend);
        page->setSelectFillterModel(dopYesterday());
        QVERIFY(QNTestToast::appears(toast));
        QTRY_VERIFY(!page->isLoadingShown());
        QCOMPARE(gateway().count(kDopGoods), goods);
        QCOMPARE(gateway().count(kDopTrend), trends);
        // The seven days' figures stay in view.
        auto *indicators = scrollTo<ECStatisticsDataOverIndicatorsCell>(page, {0, 0});
        QVERIFY(indicators);
        QCOMPARE(indicators->items().at(0)->cellValue()->text(), QStringLiteral("33,331.50"));
        // Once the service answers again, the next period shows.
        gateway().clearFixtures();
        QVERIFY(showPeriod(page, dopToday()));
        indicators = scrollTo<ECStatisticsDataOverIndicatorsCell>(page, {0, 0});
        QCOMPARE(indicators->items().at(0)->cellValue()->text(), QStringLiteral("3,703.50"));
    }

    // Today's figures kept after the next period's figures failed are drawn as that period
    // draws them once the table reloads: comparison items, and a row as high as they need.
    void keptFiguresTakeTheNewPeriodsLayout()
    {
        ECStatisticsDataOverviewController *page = open();
        QVERIFY(page);
        QVERIFY(showPeriod(page, dopToday()));
        QCOMPARE(table(page)->rectForRowAtIndexPath({0, 0}).height(), 15.0 + 71 * 3);
        SandboxGateway::Behaviour refusal;
        refusal.errcode = QStringLiteral("50031");
        refusal.errmsg = QStringLiteral("统计服务繁忙，请稍后再试");
        refusal.times = 1;
        gateway().setBehaviour(kDopFigures, refusal);
        page->setSelectFillterModel(dopYesterday());
        QVERIFY(QNTestToast::appears(refusal.errmsg));
        QTRY_VERIFY(!page->isLoadingShown());
        // A ranking kind picked now reloads the table under yesterday.
        QVERIFY(scrollTo<ECStatisticsDataOverGoodsFirstCell>(page, {1, 0}));
        auto *header = qobject_cast<ECStatisticsDataOvervGoodsHeader *>(table(page)->headerViewForSection(1));
        QVERIFY(header);
        QN_TAP(header->payBtn());
        QTRY_COMPARE(table(page)->numberOfSections(), 3);
        QTRY_VERIFY(!page->isLoadingShown());
        auto *indicators = scrollTo<ECStatisticsDataOverIndicatorsCell>(page, {0, 0});
        QVERIFY(indicators);
        QCOMPARE(indicators->type(), 1);
        QCOMPARE(indicators->items().size(), 7);
        QCOMPARE(indicators->items().last()->geometry().bottom() + 1, 15 + 94 * 3);
        QCOMPARE(table(page)->rectForRowAtIndexPath({0, 0}).height(), 15.0 + 94 * 3);
    }

    // A failed ranking says why and keeps the list and the heading it had.
    void rankingFailureKeepsTheList()
    {
        ECStatisticsDataOverviewController *page = open();
        QVERIFY(page);
        QVERIFY(showPeriod(page, dopToday()));
        QVERIFY(scrollTo<ECStatisticsDataOverGoodsFirstCell>(page, {1, 0}));
        auto *header = qobject_cast<ECStatisticsDataOvervGoodsHeader *>(table(page)->headerViewForSection(1));
        QVERIFY(header);
        SandboxGateway::Behaviour refusal;
        refusal.errcode = QStringLiteral("50032");
        refusal.errmsg = QStringLiteral("商品排行暂不可用");
        gateway().setBehaviour(kDopGoods, refusal);
        QN_TAP(header->payBtn());
        QVERIFY(QNTestToast::appears(QStringLiteral("商品排行暂不可用")));
        QTRY_VERIFY(!page->isLoadingShown());
        auto *first = scrollTo<ECStatisticsDataOverGoodsCell>(page, {1, 1});
        QVERIFY(first);
        QCOMPARE(first->cellTitleLabel()->text(), QStringLiteral("手作巧克力礼盒"));
        QCOMPARE(table(page)->numberOfRowsInSection(1), 12);
    }

    // The ranking of a period given up arrives after the next period's: it is dropped.
    void rankingOfAnEarlierPeriodIsDropped()
    {
        ECStatisticsDataOverviewController *page = open();
        QVERIFY(page);
        SandboxGateway::Behaviour hold;
        hold.hold = true;
        hold.times = 1;
        gateway().setBehaviour(kDopGoods, hold);
        page->setSelectFillterModel(dopSevenDays());
        QTRY_COMPARE(gateway().heldCount(kDopGoods), 1);
        QVERIFY(showPeriod(page, dopYesterday()));
        gateway().release(kDopGoods);
        QTRY_COMPARE(gateway().heldCount(kDopGoods), 0);
        // Both answers are in; the list is still yesterday's.
        QTRY_VERIFY(!page->isLoadingShown());
        auto *first = scrollTo<ECStatisticsDataOverGoodsCell>(page, {2, 1});
        QVERIFY(first);
        QCOMPARE(first->cellCountLabel()->text(), QStringLiteral("4,300.00"));
        QCOMPARE(page->viewModel()->goodsList.at(0)->paymentOrderAmount, QStringLiteral("4,300.00"));
    }

    // The ranking of a period given up arrives before the next period's figures, which fail:
    // it is not shown under the new period either.
    void rankingArrivingAfterAPeriodChangeIsDropped()
    {
        ECStatisticsDataOverviewController *page = open();
        QVERIFY(page);
        SandboxGateway::Behaviour hold;
        hold.hold = true;
        hold.times = 1;
        gateway().setBehaviour(kDopGoods, hold);
        page->setSelectFillterModel(dopSevenDays());
        QTRY_COMPARE(gateway().heldCount(kDopGoods), 1);
        SandboxGateway::Behaviour heldRefusal = hold;
        heldRefusal.errcode = QStringLiteral("50031");
        heldRefusal.errmsg = QStringLiteral("统计服务繁忙，请稍后再试");
        gateway().setBehaviour(kDopFigures, heldRefusal);
        page->setSelectFillterModel(dopYesterday());
        QTRY_COMPARE(gateway().heldCount(kDopFigures), 1);
        gateway().release(kDopGoods);
        gateway().release(kDopFigures);
        QVERIFY(QNTestToast::appears(QStringLiteral("统计服务繁忙，请稍后再试")));
        QTRY_COMPARE(QNTestTransfers::running(), 0);
        QTRY_VERIFY(!page->isLoadingShown());
        // Only the heading and the closing row: the seven days' ranking never came into view.
        QCOMPARE(table(page)->numberOfRowsInSection(2), 2);
        QVERIFY(page->viewModel()->goodsList.isEmpty());
    }
};

QN_TEST_MAIN(tst_ECStatisticsDataOverviewPage)
#include "tst_ECStatisticsDataOverviewPage.moc"
