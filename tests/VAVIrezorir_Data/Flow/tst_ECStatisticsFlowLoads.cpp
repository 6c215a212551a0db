// The passenger flow's indicators and curve, the trade analysis' funnel, indicators and curve,
// the customer groups' analysis, the guide tab's fiscal years and its trend against answers they
// cannot read: each is told, nothing of it stands as a tile, a curve, a figure, a period or a
// chart, and what the page showed before stays.

#include "QNTestMain.h"
#include "ECNavTitleView.h"
#include "ECStatisticCustomerGroupScalView.h"
#include "ECStatisticsBusinessBtn.h"
#include "ECStatisticsBusinessController.h"
#include "ECStatisticsCustomerGroupController.h"
#include "ECStatisticsItemsPageView.h"
#include "ECStatisticsPassengerFlowController.h"
#include "ECStatisticsSectionHeader.h"
#include "ECStatisticsShopGuideBaseController.h"
#include "ECStatisticsShopStoreGuideController.h"
#include "ECStatisticsTendencyChartView.h"
#include "ECStaticTabBarController.h"
#include "ECTestData.h"
#include "ECTestFlow.h"
#include "PZAnimationClock.h"
#include "QNCurveAttributeModel.h"
#include "QNNavigationViewController.h"
#include "QNPageHarness.h"
#include "QNPageMenuView.h"
#include "QNPDChartView.h"
#include "QNTestBadAnswers.h"
#include "QNTestInput.h"
#include "QNTestToast.h"
#include "QNWave.h"
#include "QNWaveLineModel.h"
#include "SandboxGateway.h"
#include "SandboxStoreData.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

namespace {
// Picks the branch of unreadableLoadIsTold() that opens the page and sets off the request. The
// flow values share one page and the trade values another, so their good state is checked by the
// same lines. The switch there has no default: a new value needs both a row in the data function
// and a case, or its rows pass without checking anything.
enum class SflLoad { FlowIndicators, FlowCurve, TradeFunnel, TradeIndicators, TradeCurve, CustomerGroups, FiscalYears, GuideTrend };

// Works for the passenger-flow page as well as the trade page, since it needs nothing of them but
// itemePageView(). Title and figure are joined, as in "访客数=1,280", so comparing two lists notices
// a changed figure, a renamed tile and a changed order alike.
template<class Page>
QStringList sflTiles(Page *page)
{
    QStringList tiles;
    // Without a tile view the list is empty, which the callers' comparisons then report as a
    // failure.
    if (!page->itemePageView())
        return tiles;
    for (ECStatisticsBusinessBtn *tile : page->itemePageView()->btnList())
        tiles << tile->btnTitleLabel()->text() + QLatin1Char('=') + tile->btnCountLabel()->text();
    return tiles;
}

// Gives the maximum of the one line shown. -1 stands for no curve model, and also for no line or
// several lines, so an expected 1510 fails on an emptied chart just as on a wrong one.
template<class Page>
double sflCurveTop(Page *page)
{
    const QNCurveAttributeModelPtr curve = page->waveLine()->curveAttributeModel();
    if (!curve)
        return -1;
    const QList<QNWaveLineModelPtr> lines = curve->linesArray();
    return lines.size() == 1 ? lines.first()->maxLineValue() : -1;
}

// Visitors, ordered, paid, then the three rates.
QStringList sflFunnel(ECStatisticsBusinessController *page)
{
    QStringList shown;
    for (QLabel *label : {page->visitorNOLabel(), page->OrderNOLabel(), page->payNOLabel(), page->orderRateLabel(),
                          page->orderPayRateLabel(), page->payRateLabel()})
        shown << label->text();
    return shown;
}
} // namespace
// QTest::addColumn() and QFETCH move the value through Qt's metatype system. The macro has to
// stand at global scope, after the unnamed namespace is closed.
Q_DECLARE_METATYPE(SflLoad)

class tst_ECStatisticsFlowLoads : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Declared after the directory it is started with: members are destroyed in reverse order, so
    // the harness goes first and the directory is still there while it does.
    QNPageHarness m_stage;
    // The widget the flow and trade pages are opened from. It is pushed anew after a reset of the
    // stage, and the QPointer turns null if the old one is deleted.
    QPointer<QWidget> m_start;

    SandboxGateway &gateway() const { return *m_stage.gateway(); }
    QNNavigationViewController *nav() const { return m_stage.navigation(); }

private slots:
    void initTestCase()
    {
        PZAnimationClock::setInstant(true);
        // A failure here makes Qt Test skip the test functions, so none of them runs on a stage
        // that did not start.
        QVERIFY(ECTestData::start(m_stage, m_dir));
    }
    void cleanupTestCase() { m_stage.finish(); }
    void init()
    {
        // init() runs before every data row, not once per function. The stage is emptied first,
        // then user, store data and toasts are set back, and the start widget is pushed last
        // because a reset before it would be lost on it.
        QVERIFY(m_stage.reset());
        ECTestData::beginCase(gateway(), ECTestData::User::Manager);
        gateway().service<SandboxStoreData>().reset();
        QNTestToast::clearAll();
        m_start = m_stage.push(new QWidget);
    }
    void cleanup()
    {
        // cleanup() also runs after a failed QVERIFY, which leaves the test function at once.
        // Clearing the faults here rather than at the end of a test keeps a failed row from
        // spoiling the next one.
        gateway().clearBehaviours();
        // Takes back the setting that sparseAnswersAreShown() makes for all loads; clearing the
        // behaviours of single routes is a separate call.
        gateway().setEveryLoad({});
        QNTestToast::clearAll();
        QVERIFY(m_stage.reset());
    }

    void unreadableLoadIsTold_data()
    {
        // The rows are the product of the loads below and the kinds of bad answer, so a load added
        // to the list is tried with all of them. The "kind" column holds an index into
        // QNTestBadAnswers::kinds(), which the test looks up again; the list must therefore come
        // in the same order on both calls.
        QTest::addColumn<SflLoad>("load");
        QTest::addColumn<QString>("route");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("message"); // empty: nothing is told
        const QString tooLarge = QStringLiteral("服务返回的数据过大，请稍后重试");
        struct Row
        {
            // The list below fills the fields by position. route, message and huge are all
            // QString, so swapping two of them would still compile and would make the rows expect
            // the wrong text.
            const char *name;
            SflLoad load;
            QString route;
            QString message;
            QString huge; // what the huge answer gets
            bool noDataIsNothing; // an answer without data is no record, not a fault
        };
        // Loads of one page share their text, so the toast alone does not say which request went
        // wrong. The test counts the requests on the row's own route for that.
        const QString flow = QStringLiteral("客流数据有误，请稍后重试");
        const QString trade = QStringLiteral("交易数据有误，请稍后重试");
        const QList<Row> loads{
            // 100,000 indicators are no page of tiles.
            {"flow indicators", SflLoad::FlowIndicators, ECTestFlow::kFlowIndexRoute, flow, flow, false},
            {"flow curve", SflLoad::FlowCurve, ECTestFlow::kFlowChartRoute, flow, tooLarge, false},
            // 100,000 explanation lines are no explanation.
            {"trade funnel", SflLoad::TradeFunnel, ECTestFlow::kTradeTransformRoute, trade, trade, false},
            {"trade indicators", SflLoad::TradeIndicators, ECTestFlow::kTradeIndexRoute, trade, tooLarge, false},
            {"trade curve", SflLoad::TradeCurve, ECTestFlow::kTradeChartRoute, trade, tooLarge, false},
            {"customer groups", SflLoad::CustomerGroups, QStringLiteral("/zodud/ec/data/queryClientGroupAnalyze"),
             QStringLiteral("客群数据有误，请稍后重试"), tooLarge, false},
            {"fiscal years", SflLoad::FiscalYears, QStringLiteral("/zodud/ec/guideData/queryGuideFiscalYearDetailList"),
             QStringLiteral("财年数据有误，请稍后重试"), tooLarge, true},
            {"guide trend", SflLoad::GuideTrend, QStringLiteral("/zodud/ec/guideData/queryGuideStoreDataTrend"),
             QStringLiteral("趋势数据有误，请稍后重试"), tooLarge, false},
        };
        const QList<QNTestBadAnswers::Kind> kinds = QNTestBadAnswers::kinds();
        for (const Row &row : loads) {
            for (int k = 0; k < kinds.size(); ++k) {
                const SandboxGateway::DataFault fault = kinds.at(k).fault;
                QNTestBadAnswers::Telling telling;
                telling.huge = row.huge;
                // An empty message means that silence is expected. For "fiscal years" with NoData
                // it is empty, while the same fault for "customer groups" goes through toldFor()
                // with that load's own texts.
                const QString message = row.noDataIsNothing && fault == SandboxGateway::DataFault::NoData
                                            ? QString()
                                            : QNTestBadAnswers::toldFor(fault, row.message, telling);
                QTest::addRow("%s, %s", row.name, kinds.at(k).name) << row.load << row.route << k << message;
            }
        }
    }
    void unreadableLoadIsTold()
    {
        QFETCH(SflLoad, load);
        QFETCH(QString, route);
        QFETCH(int, kind);
        QFETCH(QString, message);
        // The flow, trade and customer-group cases load good figures first, then set this
        // behaviour, ask again, wait for the request and the toast, and compare with the figures
        // kept. The fiscal years have no good load before the fault, and the guide trend has had
        // none of its own, so those two check that nothing appears.
        const SandboxGateway::Behaviour bad = QNTestBadAnswers::behaviour(QNTestBadAnswers::kinds().at(kind).fault);
        switch (load) {
        case SflLoad::FlowIndicators:
        case SflLoad::FlowCurve: {
            auto *page = qobject_cast<ECStatisticsPassengerFlowController *>(
                ECTestFlow::push(m_start, *nav(), QStringLiteral("ECStatisticsPassengerFlowController")));
            QVERIFY(page);
            // Today's figures first: seven tiles, the visitors' curve of the day.
            ECTestFlow::load(page, {ECTestFlow::option("dateType", 0)});
            // The good answers have to be in before the fault is set further down; otherwise the
            // first load could run into it and there would be nothing to keep.
            QVERIFY(ECTestFlow::settled(page));
            const QStringList tiles = sflTiles(page);
            QCOMPARE(tiles.size(), 7);
            QCOMPARE(tiles.first(), QStringLiteral("访客数=1,280"));
            QCOMPARE(page->linesTitlelabel()->text(), QStringLiteral("访客数"));
            QCOMPARE(sflCurveTop(page), 1510.0);
            // The first load may already have asked this route, so the second request is
            // recognised by a rise above this count and not by a fixed number.
            const int asked = gateway().count(route);
            gateway().setBehaviour(route, bad);
            if (load == SflLoad::FlowIndicators) {
                // The week asked for next.
                ECTestFlow::load(page, {ECTestFlow::option("dateType", 2)});
            } else {
                // The page views' tile tapped for its curve.
                QN_TAP(page->itemePageView()->btnList().at(1));
            }
            // Waiting for the request comes before settled(): straight after the tap the page may
            // still look idle, and the comparisons would pass on figures that nothing has yet
            // tried to replace.
            QTRY_VERIFY(gateway().count(route) > asked);
            QVERIFY(QNTestToast::consume(message));
            QVERIFY(ECTestFlow::settled(page));
            QCOMPARE(sflTiles(page), tiles);
            // No empty curve in place of the one shown.
            QCOMPARE(page->linesTitlelabel()->text(), QStringLiteral("访客数"));
            // For the curve load the second tile was tapped, yet title and curve both still belong
            // to the visitors. They have to stay together, or the old curve would stand under the
            // name of the page views.
            QCOMPARE(sflCurveTop(page), 1510.0);
            break;
        }
        case SflLoad::TradeFunnel:
        case SflLoad::TradeIndicators:
        case SflLoad::TradeCurve: {
            auto *page = qobject_cast<ECStatisticsBusinessController *>(
                ECTestFlow::push(m_start, *nav(), QStringLiteral("ECStatisticsBusinessController")));
            QVERIFY(page);
            // Today's funnel, trade tiles and the turnover curve first.
            ECTestFlow::load(page, {ECTestFlow::option("dateType", 0)});
            QVERIFY(ECTestFlow::settled(page));
            const QStringList funnel = sflFunnel(page);
            // The figures fit together: 160 of 1,280 visitors ordered is 12.50%, 128 of 160 orders
            // paid is 80.00%, and 128 of 1,280 visitors paid is 10.00%.
            QCOMPARE(funnel, (QStringList{"1,280", "160", "128", "12.50%", "80.00%", "10.00%"}));
            const QStringList tiles = sflTiles(page);
            QCOMPARE(tiles.first(), QStringLiteral("成交金额=¥128,400.50"));
            QCOMPARE(page->linesTitlelabel()->text(), QStringLiteral("成交金额"));
            const double curveTop = sflCurveTop(page);
            // Rules out the -1 of sflCurveTop(). Without this, a page with no curve before and
            // none after would compare as equal.
            QVERIFY(curveTop > 0);
            const int asked = gateway().count(route);
            gateway().setBehaviour(route, bad);
            if (load == SflLoad::TradeCurve) {
                // The order count's tile tapped for its curve.
                QN_TAP(page->itemePageView()->btnList().at(1));
            } else {
                // The week asked for next.
                ECTestFlow::load(page, {ECTestFlow::option("dateType", 2)});
            }
            QTRY_VERIFY(gateway().count(route) > asked);
            QVERIFY(QNTestToast::consume(message));
            QVERIFY(ECTestFlow::settled(page));
            // The fault lies on the row's route alone. When the funnel fails, the week's tiles and
            // curve may still arrive, so they are not compared. When the indicators fail, the
            // curve has to stay along with the tiles, although its own route has no fault.
            if (load != SflLoad::TradeFunnel) {
                QCOMPARE(sflTiles(page), tiles);
                // No empty curve in place of the one shown.
                QCOMPARE(sflCurveTop(page), curveTop);
            }
            // With unreadable indicators the week's funnel may replace today's, so it is left out.
            // A tapped tile changes no period, so after a bad curve both the tiles and the funnel
            // must be as before.
            if (load != SflLoad::TradeIndicators) {
                // No funnel of nothing: no empty figure, no "0%".
                QCOMPARE(sflFunnel(page), funnel);
            }
            break;
        }
        case SflLoad::CustomerGroups: {
            auto *page = m_stage.push(new ECStatisticsCustomerGroupController);
            // Period and type are set before the load is asked for. This case starts with the week
            // (2) and goes on to the day (0), the other way round from the flow and trade cases.
            page->setSelectFiltrateTypes({ECTestFlow::option("dateType", 2)});
            page->setBizType(0);
            page->loadRequestData();
            // The loading sign alone could be down because nothing has started yet; the customer
            // total shows that the week's answer has arrived.
            QTRY_VERIFY_WITH_TIMEOUT(!page->isLoadingShown()
                                         && page->totalCustomerLabel()->text() == QStringLiteral("累计客户：12860人"),
                                     ECTestData::kPatienceMs);
            QCOMPARE(page->scalView()->fansScalLabel()->text(), QStringLiteral("35.2%"));
            gateway().setBehaviour(route, bad);
            // A good answer for the day would show 12873 customers, as sparseAnswersAreShown()
            // expects, so the 12860 checked below can be nothing but the week's figure left
            // standing.
            page->setSelectFiltrateTypes({ECTestFlow::option("dateType", 0)});
            page->loadRequestData();
            // One request from the good load and one from this one. The fixed number relies on the
            // route's count starting from zero in this row.
            QTRY_VERIFY(gateway().count(route) >= 2);
            QVERIFY(QNTestToast::consume(message));
            QTRY_VERIFY(!page->isLoadingShown());
            // The week's figures stay: no "0%", no customers of nothing.
            QCOMPARE(page->totalCustomerLabel()->text(), QStringLiteral("累计客户：12860人"));
            QCOMPARE(page->scalView()->fansScalLabel()->text(), QStringLiteral("35.2%"));
            QCOMPARE(page->pipeView()->numLabel()->text(), QStringLiteral("1280"));
            break;
        }
        case SflLoad::FiscalYears: {
            // init() began the row as the manager. The guide's hub is wanted here, so the user is
            // changed before the hub is opened.
            ECTestData::beginCase(gateway(), ECTestData::User::Guide);
            // Set before the hub opens, so the very first answer is already the bad one. That is
            // why the title is expected to be empty below and not to keep an earlier period.
            gateway().setBehaviour(route, bad);
            ECStaticTabBarController *hub = ECTestData::openHubFromBoard(*nav());
            QVERIFY(hub);
            // The tab is found by its title, so other tabs may move around it. indexOf() gives -1
            // when it is missing, and the check that follows stops the test before itemRect() is
            // asked for such an index.
            const int tab = int(hub->titles().indexOf(QStringLiteral("业绩")));
            QVERIFY(tab >= 0);
            QN_TAP(hub->menuView(), hub->menuView()->itemRect(tab).center().toPoint());
            QTRY_VERIFY(gateway().count(route) >= 1);
            // The row without data has an empty message: there is no toast to wait for, and the
            // check at the end of this case proves the silence.
            if (!message.isEmpty())
                QVERIFY(QNTestToast::consume(message));
            QTRY_VERIFY(!hub->isLoadingShown());
            // No fiscal period of the answer in the title, none to choose from.
            QCOMPARE(hub->navTitleView()->subTitleLabel()->text(), QString());
            // Covers both kinds of row: no toast at all where silence is expected, and no second
            // one after the message consumed above.
            QVERIFY(!QNTestToast::shown());
            break;
        }
        case SflLoad::GuideTrend: {
            // The store's guide performance: the trend button of its sales section.
            ECTestData::beginCase(gateway(), ECTestData::User::Manager);
            ECStaticTabBarController *hub = ECTestData::openHub(*nav(), {});
            QVERIFY(hub);
            const int tab = int(hub->titles().indexOf(QStringLiteral("业绩")));
            QVERIFY(tab >= 0);
            QN_TAP(hub->menuView(), hub->menuView()->itemRect(tab).center().toPoint());
            auto *page = qobject_cast<ECStatisticsShopStoreGuideController *>(hub->selectedViewController());
            QVERIFY(page);
            // The table has to be loaded before its section header is fetched, as the trend button
            // tapped below sits in that header.
            QTRY_VERIFY_WITH_TIMEOUT(page->reloadCount() >= 1 && !page->isLoadingShown(), ECTestData::kPatienceMs);
            auto *sales = qobject_cast<ECStatisticsSectionHeader *>(page->tableView()->headerViewForSection(0));
            QVERIFY(sales);
            // Set only now, when the performance page itself has loaded: the fault is meant for
            // the request that the tap on the trend button makes.
            gateway().setBehaviour(route, bad);
            QN_TAP(sales->tendencyBtn());
            QTRY_VERIFY(gateway().count(route) >= 1);
            QVERIFY(QNTestToast::consume(message));
            QTRY_VERIFY(!page->isLoadingShown());
            // No chart of nothing opens.
            QVERIFY(!page->tendencyChartView() || !page->tendencyChartView()->isVisible());
            break;
        }
        }
    }
    // Fiscal years read as they are: a year without its cycles has none to choose, and the year
    // before it with its cycles gives the period, nothing told.
    void fiscalYearWithoutCyclesIsRead()
    {
        ECTestData::beginCase(gateway(), ECTestData::User::Guide);
        const QJsonObject cycle{{"cycleName", "第三季度"}, {"isCanClick", true}, {"cycleId", "2026Q3"},
                                {"beginDate", "2025-10-01"}, {"endDate", "2025-12-31"}};
        // The later year comes last and lacks cycleDetailVoList altogether, which is not the same
        // as an empty list. The earlier year offers the one cycle there is to choose.
        const QJsonArray years{QJsonObject{{"fiscalYear", "2026财年"}, {"isCanClick", true}, {"cycleType", 1},
                                           {"cycleDetailVoList", QJsonArray{cycle}}},
                               QJsonObject{{"fiscalYear", "2027财年"}, {"isCanClick", true}, {"cycleType", 1}}};
        gateway().setFixture(QStringLiteral("/zodud/ec/guideData/queryGuideFiscalYearDetailList"),
                             QJsonObject{{"errcode", "0"}, {"errmsg", "success"},
                                         {"data", QJsonObject{{"fiscalYearList", years}}}});
        ECStaticTabBarController *hub = ECTestData::openHubFromBoard(*nav());
        QVERIFY(hub);
        const int tab = int(hub->titles().indexOf(QStringLiteral("业绩")));
        QVERIFY(tab >= 0);
        QN_TAP(hub->menuView(), hub->menuView()->itemRect(tab).center().toPoint());
        // The title joins fiscalYear and cycleName with a slash, here "2026财年" and "第三季度". Any
        // choice of the 2027 year would give a different text.
        QTRY_COMPARE_WITH_TIMEOUT(hub->navTitleView()->subTitleLabel()->text(), QStringLiteral("2026财年/第三季度"),
                                  ECTestData::kPatienceMs);
        // Checked after the title is filled, when the answer has surely been read; earlier, the
        // absence of a toast would prove nothing.
        QVERIFY(!QNTestToast::shown(QStringLiteral("财年数据有误，请稍后重试")));
    }
    // Answers as sparse as they may be (nulls, empty lists and empty texts left out) are good
    // answers: the day without ticket lines shows its customers, the guide's and the store's
    // performance tab its period, nothing told.
    void sparseAnswersAreShown()
    {
        // No fault, just answers thinned out. It is set before the first page is pushed so that
        // its first load is already sparse, and it is taken back in cleanup().
        gateway().setEveryLoad({SandboxGateway::DataFault::None, true});
        auto *page = m_stage.push(new ECStatisticsCustomerGroupController);
        page->setSelectFiltrateTypes({ECTestFlow::option("dateType", 0)});
        page->setBizType(0);
        page->loadRequestData();
        QTRY_VERIFY_WITH_TIMEOUT(!page->isLoadingShown()
                                     && page->totalCustomerLabel()->text() == QStringLiteral("累计客户：12873人"),
                                 ECTestData::kPatienceMs);
        QVERIFY(!QNTestToast::shown(QStringLiteral("客群数据有误，请稍后重试")));
        // Here "0%" is right, because the answer was read and simply has no ticket lines. In
        // unreadableLoadIsTold() the same text would mean that a bad answer had been shown as
        // figures.
        QCOMPARE(page->scalView()->fansScalLabel()->text(), QStringLiteral("0%"));
        QVERIFY(m_stage.reset());

        ECTestData::beginCase(gateway(), ECTestData::User::Guide);
        // The reset above emptied the stage, so the next user starts with a new widget under the
        // hub. The same happens again before the manager's part.
        m_start = m_stage.push(new QWidget);
        ECStaticTabBarController *hub = ECTestData::openHubFromBoard(*nav());
        QVERIFY(hub);
        const int tab = int(hub->titles().indexOf(QStringLiteral("业绩")));
        QVERIFY(tab >= 0);
        QN_TAP(hub->menuView(), hub->menuView()->itemRect(tab).center().toPoint());
        // Which period appears is left open; what counts is that the thinned answer still yields
        // one.
        QTRY_VERIFY_WITH_TIMEOUT(!hub->navTitleView()->subTitleLabel()->text().isEmpty(), ECTestData::kPatienceMs);
        QVERIFY(!QNTestToast::shown(QStringLiteral("财年数据有误，请稍后重试")));
        // A sparse answer must not be taken for an empty one either, so the text for having no
        // fiscal years is ruled out besides the one for faulty data.
        QVERIFY(!QNTestToast::shown(QStringLiteral("暂无财年数据")));
        QVERIFY(m_stage.reset());
        ECTestData::beginCase(gateway(), ECTestData::User::Manager);
        m_start = m_stage.push(new QWidget);
        ECStaticTabBarController *storeHub = ECTestData::openHubFromBoard(*nav());
        QVERIFY(storeHub);
        const int storeTab = int(storeHub->titles().indexOf(QStringLiteral("业绩")));
        QVERIFY(storeTab >= 0);
        QN_TAP(storeHub->menuView(), storeHub->menuView()->itemRect(storeTab).center().toPoint());
        // For the manager the period is read from the tab's own filter model, not from the hub's
        // title as for the guide, so the selected controller is needed here.
        auto *guides = qobject_cast<ECStatisticsShopGuideBaseController *>(storeHub->selectedViewController());
        QVERIFY(guides);
        QTRY_VERIFY_WITH_TIMEOUT(!ECStatisticsShopGuideBaseController::periodText(guides->guideFiltrateModel()).isEmpty(),
                                 ECTestData::kPatienceMs);
        QVERIFY(!QNTestToast::shown(QStringLiteral("财年数据有误，请稍后重试")));
    }
};

QN_TEST_MAIN(tst_ECStatisticsFlowLoads)
#include "tst_ECStatisticsFlowLoads.moc"
