// The store data hub against the sandbox, driven as a user does: opened the way the guide
// workbench's data board opens it, the filter sheet and the date-range filter changing the
// title and reloading the current tab, what makes a tab load again, the floating switch between
// store and guide data, the guide performance tab's fiscal period, and failed loads.

#include "QNTestMain.h"
#include "CTMediator.h"
#include "CTMediatorFallbackPage.h"
#include "CTMediator_VAVIrezorir.h"
#include "ECNavTitleView.h"
#include "ECStaticFiltrateTypeController.h"
#include "ECStaticShopGuideFiltrateTypeController.h"
#include "ECStaticTabBarController.h"
#include "ECStatisticSwitchBtn.h"
#include "ECStatisticsDataOverFiltrateTypeController.h"
#include "ECStatisticsDataOverFiltrateViewModel.h"
#include "ECStatisticsFiltrateTypeBottomOpView.h"
#include "ECStatisticsFiltrateTypeCell.h"
#include "ECStatisticsFiltrateTypeHeader.h"
#include "ECStatisticsFiltrateTypeItem.h"
#include "ECStatisticsItemsPageView.h"
#include "ECStatisticsPassengerFlowController.h"
#include "ECStatisticsShopGuideBaseController.h"
#include "ECStatisticsShopStoreGuideController.h"
#include "ECStatisticsShoperGuideController.h"
#include "ECTestData.h"
#include "QNBarButtonItem.h"
#include "QNClassRegistry.h"
#include "QNLog.h"
#include "QNNavigationViewController.h"
#include "QNPageHarness.h"
#include "QNPageMenuView.h"
#include "QNTableView.h"
#include "QNTestInput.h"
#include "QNTestNavigation.h"
#include "QNTestToast.h"
#include "QNTestTransfers.h"
#include "SandboxGateway.h"
#include "SandboxStoreData.h"

#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {
using User = ECTestData::User;
const QString kHubSelection = QStringLiteral("/zodud/ec/data/querySelectionPage");
const QString kHubFiscal = QStringLiteral("/zodud/ec/guideData/queryGuideFiscalYearDetailList");
// The passenger-flow tab's figures: one request per load, with what the hub handed over.
const QString kHubFigures = QStringLiteral("/zodud/ec/data/queryClientFlowIndex");
const QString kHubPeriods = QStringLiteral("VAVIrezorir.data.queryDateIntervalList");
} // namespace

class tst_ECStaticTabBarController : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_stage;

    QNNavigationViewController *nav() const { return m_stage.navigation(); }
    SandboxGateway &gateway() const { return *m_stage.gateway(); }

    // The hub opened as the guide workbench's data board opens it, or with no parameters.
    ECStaticTabBarController *openFromBoard() { return ECTestData::openHubFromBoard(*nav()); }
    ECStaticTabBarController *openStore() { return ECTestData::openHub(*nav(), {}); }

    static ECStatisticsPassengerFlowController *flowPage(ECStaticTabBarController *hub)
    {
        return qobject_cast<ECStatisticsPassengerFlowController *>(hub->selectedViewController());
    }
    static QWidget *filterButton(ECStaticTabBarController *hub)
    {
        QNBarButtonItem *item = QNNavigationViewController::rightBarButtonItem(hub);
        return item ? item->customView() : nullptr;
    }
    // The chip captioned `name` of the open sheet.
    static QWidget *chip(ECStaticFiltrateTypeController *sheet, const QString &name)
    {
        for (QNTableViewCell *cell : sheet->tableView()->visibleCells()) {
            auto *row = qobject_cast<ECStatisticsFiltrateTypeCell *>(cell);
            for (ECStatisticsFiltrateTypeItem *item : row ? row->items() : QList<ECStatisticsFiltrateTypeItem *>()) {
                if (item->itemTitle() == name)
                    return item;
            }
        }
        return nullptr;
    }
    static QWidget *confirm(ECStaticFiltrateTypeController *sheet)
    {
        auto *bar = qobject_cast<ECStatisticsFiltrateTypeBottomOpView *>(sheet->bottomOpView());
        return bar ? static_cast<QWidget *>(bar->confirmButton()) : nullptr;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(ECTestData::start(m_stage, m_dir));
        // The passenger-flow tab stands for every statistics tab here.
        ECTestData::useFlowPageOnly();
    }
    void init()
    {
        QVERIFY(m_stage.reset());
        gateway().service<SandboxStoreData>().reset();
        ECTestData::beginCase(gateway(), User::Guide);
    }
    void cleanup() { QNLogging::setSink({}); }
    void cleanupTestCase() { m_stage.finish(); }

    // The data board's figure: the guide's own data, its options in the title, the tab loaded.
    void boardOpensTheGuidesData()
    {
        // The tab reports its analytics element once when the hub shows it.
        int entered = 0;
        QNLogging::setSink([&entered](const QString &line) {
            if (line.contains(QStringLiteral("打点传参")) && line.contains(QStringLiteral("\"elementid\":\"passengerflow\"")))
                ++entered;
        });
        ECStaticTabBarController *hub = openFromBoard();
        QVERIFY(hub);
        QCOMPARE(hub->navTitleView()->titleLabel()->text(), QStringLiteral("导购业绩"));
        QCOMPARE(hub->titles(), (QStringList{"客流分析", "业绩"}));
        QTRY_COMPARE(hub->navTitleView()->subTitleLabel()->text(), QStringLiteral("昨日/不限"));
        ECStatisticsPassengerFlowController *page = flowPage(hub);
        QVERIFY(page);
        QTRY_COMPARE(gateway().count(kHubFigures), 1);
        QTRY_VERIFY(!page->isLoadingShown());
        QCOMPARE(gateway().count(kHubFigures), 1);
        QCOMPARE(entered, 1);
        QTRY_VERIFY(page->itemePageView() && page->itemePageView()->isVisible());
        const QJsonObject sent = gateway().lastParam(kHubFigures);
        QCOMPARE(sent.value("bizType").toInt(), 1);
        QCOMPARE(sent.value("guideWid").toString(), QStringLiteral("10006"));
        QCOMPARE(sent.value("dateType").toInt(), 1);
        QCOMPARE(sent.value("visitorType").toString(), QString());
        // The selection page was asked once, for the guide's view.
        QCOMPARE(gateway().count(kHubSelection), 1);
        QCOMPARE(gateway().lastParam(kHubSelection).value("bizType").toInt(), 1);
        QVERIFY(hub->switchBtn()->isVisible());
        QCOMPARE(hub->switchBtn()->switchTitle(), QStringLiteral("查看门店数据"));
    }

    void filterSheetChangesTitleAndReloads()
    {
        ECStaticTabBarController *hub = openFromBoard();
        QVERIFY(hub);
        QTRY_COMPARE(gateway().count(kHubFigures), 1);
        QN_TAP(filterButton(hub));
        ECStaticFiltrateTypeController *sheet = hub->filtrateController();
        QTRY_VERIFY(sheet->isShow());
        QTRY_VERIFY(chip(sheet, QStringLiteral("近7天")));
        QN_TAP(chip(sheet, QStringLiteral("近7天")));
        QN_TAP(chip(sheet, QStringLiteral("新访客")));
        QN_TAP(confirm(sheet));
        QTRY_COMPARE(hub->navTitleView()->subTitleLabel()->text(), QStringLiteral("近7天/新访客"));
        QTRY_COMPARE(gateway().count(kHubFigures), 2);
        QCOMPARE(gateway().lastParam(kHubFigures).value("dateType").toInt(), 2);
        QCOMPARE(gateway().lastParam(kHubFigures).value("visitorType").toInt(), 1);
        QCOMPARE(gateway().lastParam(kHubFigures).value("bizType").toInt(), 1);
        QTRY_VERIFY(!flowPage(hub)->isLoadingShown());
        // Closed again without a change: nothing to load.
        QTRY_VERIFY(!sheet->isVisible());
        QN_TAP(filterButton(hub));
        QTRY_VERIFY(sheet->isShow());
        QN_SETTLE(confirm(sheet));
        QN_TAP(confirm(sheet));
        QTRY_VERIFY(!sheet->isVisible());
        QCOMPARE(gateway().count(kHubFigures), 2);
        QCOMPARE(gateway().count(kHubSelection), 1);
    }

    // The floating switch: store data and back, each view with its own groups.
    void switchBetweenStoreAndGuideData()
    {
        ECStaticTabBarController *hub = openFromBoard();
        QVERIFY(hub);
        QTRY_COMPARE(gateway().count(kHubFigures), 1);
        QN_TAP(hub->switchBtn());
        QVERIFY(QNTestToast::consume(QStringLiteral("已切换至门店数据")));
        QCOMPARE(hub->navTitleView()->titleLabel()->text(), QStringLiteral("门店业绩"));
        QCOMPARE(hub->switchBtn()->switchTitle(), QStringLiteral("查看导购数据"));
        QTRY_COMPARE(hub->navTitleView()->subTitleLabel()->text(), QStringLiteral("昨日/不限/全部渠道"));
        QTRY_COMPARE(gateway().count(kHubFigures), 2);
        QCOMPARE(gateway().lastParam(kHubFigures).value("bizType").toInt(), 0);
        QCOMPARE(gateway().lastParam(kHubFigures).value("channel").toInt(), 0);
        QCOMPARE(gateway().count(kHubSelection), 2);
        QCOMPARE(gateway().lastParam(kHubSelection).value("bizType").toInt(), 0);
        // The performance tab is now the store's guide performance.
        QVERIFY(qobject_cast<ECStatisticsShopStoreGuideController *>(hub->shoppGuideController()));

        QN_TAP(hub->switchBtn());
        QVERIFY(QNTestToast::consume(QStringLiteral("已切换至导购数据")));
        QCOMPARE(hub->navTitleView()->titleLabel()->text(), QStringLiteral("导购业绩"));
        QCOMPARE(hub->switchBtn()->switchTitle(), QStringLiteral("查看门店数据"));
        QTRY_COMPARE(hub->navTitleView()->subTitleLabel()->text(), QStringLiteral("昨日/不限"));
        QTRY_COMPARE(gateway().count(kHubFigures), 3);
        QCOMPARE(gateway().lastParam(kHubFigures).value("bizType").toInt(), 1);
        // Each view's groups are asked once per hub.
        QCOMPARE(gateway().count(kHubSelection), 2);
        QVERIFY(qobject_cast<ECStatisticsShoperGuideController *>(hub->shoppGuideController()));
    }

    void dragTheSwitchAndItComesBackToTheEdge()
    {
        ECStaticTabBarController *hub = openFromBoard();
        QVERIFY(hub);
        ECStatisticSwitchBtn *button = hub->switchBtn();
        const int before = gateway().count(kHubSelection);
        const QPoint start = button->geometry().center();
        QN_SWIPE(button, QPoint(-150, -200));
        QTRY_VERIFY(!button->isSettling());
        // Back at the right edge, at the height it was left at; a drag is no tap.
        QCOMPARE(button->geometry().right() + 1, hub->width());
        QCOMPARE(button->geometry().center().y(), start.y() - 200);
        QVERIFY(!QNTestToast::shown(QStringLiteral("已切换至门店数据")));
        QCOMPARE(hub->navTitleView()->titleLabel()->text(), QStringLiteral("导购业绩"));
        QCOMPARE(gateway().count(kHubSelection), before);
    }

    // The switch keeps its place (where it starts, or where a drag leaves it at the bottom) and
    // the guide's own performance keeps room below its last figure: scrolled to the end, no
    // figure lies under the switch.
    void ownFiguresScrollOutFromUnderTheSwitch_data()
    {
        QTest::addColumn<QPoint>("drag");
        QTest::newRow("where it starts") << QPoint();
        QTest::newRow("dragged down to its lowest rest") << QPoint(-60, 400);
    }
    void ownFiguresScrollOutFromUnderTheSwitch()
    {
        QFETCH(QPoint, drag);
        ECStaticTabBarController *hub = openFromBoard();
        QVERIFY(hub);
        QTRY_COMPARE(gateway().count(kHubFigures), 1);
        QN_TAP(hub->menuView(), hub->menuView()->itemRect(1).center().toPoint());
        auto *guide = qobject_cast<ECStatisticsShoperGuideController *>(hub->selectedViewController());
        QVERIFY(guide);
        QNTableView *table = guide->tableView();
        QTRY_VERIFY(guide->reloadCount() > 0 && table->numberOfSections() == 3 && table->numberOfRowsInSection(2) > 0);
        ECStatisticSwitchBtn *button = hub->switchBtn();
        QVERIFY(button->isVisible());
        if (!drag.isNull()) {
            QN_SWIPE(button, drag);
            QTRY_VERIFY(!button->isSettling());
            QCOMPARE(button->geometry().right() + 1, hub->width());
        }
        const QRect cover(hub->mapToGlobal(button->geometry().topLeft()), button->size());
        // Scrolled as a user does, until it goes no further.
        int offset = -1;
        for (int i = 0; i < 40 && table->contentOffsetY() != offset; ++i) {
            offset = table->contentOffsetY();
            QN_SCROLL(table->viewport(), QPoint(0, -480));
            QTRY_VERIFY(QNTestTransfers::running() == 0);
        }
        const QNIndexPath last{2, table->numberOfRowsInSection(2) - 1};
        QNTableViewCell *cell = table->cellForRowAtIndexPath(last);
        QVERIFY(cell && cell->isVisible());
        const QRect figure(cell->mapToGlobal(QPoint(0, 0)), cell->size());
        QVERIFY2(!figure.intersects(cover), qPrintable(QStringLiteral("the last figure %1,%2 %3x%4 lies under the switch at %5,%6")
                                                          .arg(figure.x()).arg(figure.y()).arg(figure.width())
                                                          .arg(figure.height()).arg(cover.x()).arg(cover.y())));
    }

    // The date-range view: the period in the title; a new period reloads the tab although the
    // options stay the same.
    void dateRangeReloadsTheTab()
    {
        ECTestData::actAs(User::DateRangeManager);
        ECStaticTabBarController *hub = openStore();
        QVERIFY(hub);
        QCOMPARE(hub->bizType(), qint64(-1));
        QTRY_COMPARE(hub->navTitleView()->subTitleLabel()->text(), QStringLiteral("今日"));
        QTRY_COMPARE(gateway().count(kHubFigures), 1);
        QVERIFY(flowPage(hub));
        QCOMPARE(gateway().lastParam(kHubFigures).value("bizType").toInt(), -1);
        QN_TAP(filterButton(hub));
        ECStatisticsDataOverFiltrateTypeController *sheet = hub->dataOverviewfiltrateController();
        QTRY_VERIFY(sheet->isPresented());
        QPushButton *yesterday = nullptr;
        for (QPushButton *button : sheet->filterButtons())
            if (button->text() == QStringLiteral("昨日"))
                yesterday = button;
        QVERIFY(yesterday);
        QN_SETTLE(yesterday);
        QN_TAP(yesterday);
        QTRY_COMPARE(hub->navTitleView()->subTitleLabel()->text(), QStringLiteral("昨日"));
        QTRY_COMPARE(gateway().count(kHubFigures), 2);
        QCOMPARE(hub->dataOverFiltrateViewModel()->selectFillterModel()->disDateStr, QStringLiteral("昨日"));
        // Loaded once per hub.
        QCOMPARE(gateway().count(kHubPeriods), 1);
    }

    // What makes the current tab load again: any of options, view and date range changed.
    void handOver_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<int>("loads");
        QTest::newRow("nothing") << "nothing" << 1;
        QTest::newRow("another option") << "option" << 2;
        QTest::newRow("an option dropped") << "fewer options" << 2;
        QTest::newRow("another view") << "view" << 2;
        QTest::newRow("another period") << "period" << 2;
        QTest::newRow("the period edited in place") << "period in place" << 2;
    }
    void handOver()
    {
        QFETCH(QString, change);
        ECTestData::actAs(User::Manager);
        ECStaticTabBarController *hub = openStore();
        QVERIFY(hub);
        ECStatisticsPassengerFlowController *page = flowPage(hub);
        QVERIFY(page);
        QTRY_COMPARE(gateway().count(kHubFigures), 1);
        QTRY_VERIFY(!page->isLoadingShown());
        ECStatisticStaticTabBarViewModel *vm = hub->viewModel();
        ECStatisticsDataOverFiltrateViewModel *periods = hub->dataOverFiltrateViewModel();
        QList<ECStatisticsFiltrateTypeItemModelPtr> chosen = vm->selectFiltrateTypes();
        QCOMPARE(chosen.size(), 3);
        if (change == "option") {
            const ECStatisticsFiltrateTypeModelPtr channel = vm->filtrateTypes()->at(2);
            channel->selectItem = channel->filterValueList.at(1);
            chosen[2] = channel->selectItem;
        } else if (change == "fewer options") {
            chosen.removeLast();
        } else if (change == "view") {
            vm->bizType = 1;
        } else if (change == "period") {
            periods->setSelectFillterModel(periods->disFillter().at(1)->copyModel());
        } else if (change == "period in place") {
            periods->selectFillterModel()->beginDate -= 86400000;
        }
        vm->setSelectFiltrateTypes(chosen);
        hub->subVCLoadData();
        // A load asks for the page's figures; once every request is answered, the count holds.
        QFETCH(int, loads);
        QTRY_COMPARE(gateway().count(kHubFigures), loads);
        QTRY_COMPARE(QNTestTransfers::running(), 0);
        QCOMPARE(gateway().count(kHubFigures), loads);
    }

    // The guide performance tab shows the fiscal period in force, and its sheet changes it.
    void guideTabFiscalPeriod()
    {
        ECStaticTabBarController *hub = openFromBoard();
        QVERIFY(hub);
        QTRY_COMPARE(gateway().count(kHubFigures), 1);
        QN_TAP(hub->menuView(), hub->menuView()->itemRect(1).center().toPoint());
        QTRY_COMPARE(hub->navTitleView()->subTitleLabel()->text(), QStringLiteral("2026财年/12月"));
        QCOMPARE(gateway().lastParam(kHubFiscal).value("queryType").toInt(), 2);
        auto *guide = qobject_cast<ECStatisticsShoperGuideController *>(hub->selectedViewController());
        QVERIFY(guide);
        QTRY_COMPARE(ECStatisticsShopGuideBaseController::periodText(guide->guideFiltrateModel()), QStringLiteral("2026财年/12月"));
        QN_TAP(filterButton(hub));
        ECStaticShopGuideFiltrateTypeController *sheet = hub->shopGuideFiltrateController();
        QTRY_VERIFY(sheet->isShow());
        QTRY_VERIFY(chip(sheet, QStringLiteral("第三季度")));
        QN_TAP(chip(sheet, QStringLiteral("第三季度")));
        QN_TAP(confirm(sheet));
        QTRY_COMPARE(hub->navTitleView()->subTitleLabel()->text(), QStringLiteral("2026财年/第三季度"));
        QCOMPARE(ECStatisticsShopGuideBaseController::periodText(guide->guideFiltrateModel()), QStringLiteral("2026财年/第三季度"));
        // The statistics tab keeps its own title and did not load again.
        QN_TAP(hub->menuView(), hub->menuView()->itemRect(0).center().toPoint());
        QTRY_COMPARE(hub->navTitleView()->subTitleLabel()->text(), QStringLiteral("昨日/不限"));
        QCOMPARE(gateway().count(kHubFigures), 1);
        QCOMPARE(gateway().count(kHubFiscal), 1);
    }

    // The store's guide performance: a year without a chosen season or month keeps the sheet
    // open until one is chosen.
    void fiscalSheetAsksForASeasonOrMonth()
    {
        ECTestData::actAs(User::Manager);
        ECStaticTabBarController *hub = openStore();
        QVERIFY(hub);
        QTRY_COMPARE(gateway().count(kHubFigures), 1);
        QN_TAP(hub->menuView(), hub->menuView()->itemRect(1).center().toPoint());
        QTRY_COMPARE(hub->navTitleView()->subTitleLabel()->text(), QStringLiteral("2026财年/第四季度"));
        QCOMPARE(gateway().lastParam(kHubFiscal).value("queryType").toInt(), 1);
        QN_TAP(filterButton(hub));
        ECStaticShopGuideFiltrateTypeController *sheet = hub->shopGuideFiltrateController();
        QTRY_VERIFY(sheet->isShow());
        // The years are in the picker the header's detail opens.
        auto *header = qobject_cast<ECStatisticsFiltrateTypeHeader *>(sheet->tableView()->headerViewForSection(0));
        QTRY_VERIFY(header && header->detailLabel()->text() == QStringLiteral("2026财年"));
        QN_TAP(header->detailBGView());
        ECStaticShopGuideFiltrateTypeController *picker = sheet->filtrateController();
        QVERIFY(picker);
        QTRY_VERIFY(chip(picker, QStringLiteral("2025财年")));
        QN_SETTLE(chip(picker, QStringLiteral("2025财年")));
        // A year that cannot be chosen stays unchosen.
        QN_TAP(chip(picker, QStringLiteral("2027财年")));
        QVERIFY(picker->isShow());
        QN_TAP(chip(picker, QStringLiteral("2025财年")));
        QTRY_VERIFY(!picker->isShow());
        QTRY_VERIFY(chip(sheet, QStringLiteral("第三季度")) && !chip(sheet, QStringLiteral("11月")));
        QN_TAP(confirm(sheet));
        QVERIFY(QNTestToast::consume(QStringLiteral("请选择季/月")));
        QVERIFY(sheet->isShow());
        QCOMPARE(hub->navTitleView()->subTitleLabel()->text(), QStringLiteral("2026财年/第四季度"));
        QN_TAP(chip(sheet, QStringLiteral("第三季度")));
        QN_TAP(confirm(sheet));
        QTRY_COMPARE(hub->navTitleView()->subTitleLabel()->text(), QStringLiteral("2025财年/第三季度"));
        QTRY_VERIFY(!sheet->isVisible());
    }

    // No fiscal year, or an answer without data: an empty period, nothing to filter, no error.
    void guideWithoutFiscalYearsHasNothingToFilter_data()
    {
        QTest::addColumn<QJsonObject>("answer");
        QTest::newRow("no years") << QJsonObject{{"errcode", "0"}, {"errmsg", "success"},
                                                 {"data", QJsonObject{{"fiscalYearList", QJsonArray()}}}};
        QTest::newRow("no data") << QJsonObject{{"errcode", "0"}, {"errmsg", "success"}};
    }
    void guideWithoutFiscalYearsHasNothingToFilter()
    {
        QFETCH(QJsonObject, answer);
        gateway().setFixture(kHubFiscal, answer);
        ECStaticTabBarController *hub = openFromBoard();
        QVERIFY(hub);
        QN_TAP(hub->menuView(), hub->menuView()->itemRect(1).center().toPoint());
        QTRY_COMPARE(gateway().count(kHubFiscal), 1);
        QTRY_COMPARE(hub->navTitleView()->subTitleLabel()->text(), QString());
        QN_TAP(filterButton(hub));
        QVERIFY(!hub->hasShopGuideFiltrateController());
        auto *guide = qobject_cast<ECStatisticsShoperGuideController *>(hub->selectedViewController());
        QVERIFY(guide && guide->guideFiltrateModel());
        QVERIFY(!QNTestToast::shown(QStringLiteral("财年数据有误，请稍后重试")));
    }

    // A refused or broken selection page: the hub carries on, the tab loads with no options.
    void selectionPageFailures_data()
    {
        QTest::addColumn<QJsonObject>("answer");
        QTest::addColumn<QString>("toast");
        QTest::newRow("refused") << QJsonObject{{"errcode", "40301"}, {"errmsg", "您没有查看导购数据的权限，请联系管理员"}}
                                 << "您没有查看导购数据的权限，请联系管理员";
        QTest::newRow("no group list") << QJsonObject{{"errcode", "0"}, {"errmsg", "success"}, {"data", QJsonObject{{"filterList", 3}}}}
                                       << "筛选数据有误，请稍后重试";
    }
    void selectionPageFailures()
    {
        QFETCH(QJsonObject, answer);
        QFETCH(QString, toast);
        gateway().setFixture(kHubSelection, answer);
        ECStaticTabBarController *hub = openFromBoard();
        QVERIFY(hub);
        QVERIFY(QNTestToast::appears(toast));
        QTRY_COMPARE(gateway().count(kHubFigures), 1);
        QCOMPARE(hub->navTitleView()->subTitleLabel()->text(), QString());
        const QJsonObject sent = gateway().lastParam(kHubFigures);
        QCOMPARE(sent.value("bizType").toInt(), 1);
        QVERIFY(!sent.contains("dateType") && !sent.contains("visitorType"));
        QVERIFY(!hub->isLoadingShown());
    }
};

QN_TEST_MAIN(tst_ECStaticTabBarController)
#include "tst_ECStaticTabBarController.moc"
