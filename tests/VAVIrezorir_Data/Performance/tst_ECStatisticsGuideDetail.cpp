// From a ranking row of the store page to the guide's detail against the sandbox: the detail's
// period (the opener's year and cycle over the server's default), its sections and rounding, a
// commission row to its calculation, "提成方案" to the plan sheet; and the table drawing and the
// plan's placement on their own.

#include "QNTestMain.h"
#include "ECExcelView.h"
#include "ECNavTitleView.h"
#include "ECPerformanceOrderFilterViewController.h"
#include "ECPerformanceOrderListController.h"
#include "ECLoopMuchProgressView.h"
#include "ECStaticTabBarController.h"
#include "ECStatisticsFollowServiceHeaderCell.h"
#include "ECStatisticsGuideStyle.h"
#include "ECStatisticsSectionHeader.h"
#include "ECStatisticsShopCalculateDetailController.h"
#include "ECStatisticsShopCommissionPlanController.h"
#include "ECStatisticsShopGuideDetailViewModel.h"
#include "ECStatisticsShopPerformanceDetailController.h"
#include "ECStatisticsShopStoreGuideController.h"
#include "ECStatisticsStaticGuideFiltrateViewModel.h"
#include "ECStatisticsShoperPerformanceDetailUserCell.h"
#include "ECStatisticsShoppGuideModel.h"
#include "PZImageView.h"
#include "QNImageAsset.h"
#include "ECStatisticsShoperSalesRevenueCell.h"
#include "ECTestData.h"
#include "PZAnimationClock.h"
#include "QNButton.h"
#include "QNLog.h"
#include "QNNavigationViewController.h"
#include "QNPageHarness.h"
#include "QNPageMenuView.h"
#include "QNTestInput.h"
#include "QNTestTable.h"
#include "QNTestTransfers.h"
#include "SandboxGateway.h"
#include "SandboxGuidePerformance.h"

#include <QEasingCurve>
#include <QJsonObject>
#include <QVariantAnimation>
#include <QLabel>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include <cmath>

namespace {
using User = ECTestData::User;
// The request paths double as keys into the gateway: lastParam() and count() look up what was sent
// under them, and setFixture() replaces the answer for one.
const QString kGdDetail = QStringLiteral("/zodud/ec/guideData/getGuidePerformDetail");
const QString kGdCalculate = QStringLiteral("/zodud/ec/guideData/queryGuideCalculateInfo");
const QString kGdRoyalty = QStringLiteral("/zodud/ec/guideData/queryGuideRoyaltyInfo");
const QString kGdFiscal = QStringLiteral("/zodud/ec/guideData/queryGuideFiscalYearDetailList");

// Each cell's text is its own running index, and the table takes the list row by row: with 3
// columns, cell 4 is the second row's second cell.
QList<ECExcelModelPtr> gdCells(int count)
{
    QList<ECExcelModelPtr> cells;
    for (int i = 0; i < count; ++i) {
        auto cell = std::make_shared<ECExcelModel>();
        cell->text = QString::number(i);
        cells << cell;
    }
    return cells;
}
} // namespace

class tst_ECStatisticsGuideDetail : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Destroyed before m_dir, being declared after it, so the directory outlives the harness that
    // was started with it.
    QNPageHarness m_stage;

    QNNavigationViewController *nav() const { return m_stage.navigation(); }
    // Dereferences the harness's gateway, so it may only be used after initTestCase() has started
    // the stage.
    SandboxGateway &gateway() const { return *m_stage.gateway(); }

    // The store page's first ranking row tapped: the detail page once its figures came.
    ECStatisticsShopPerformanceDetailController *openDetailFromRanking()
    {
        ECStaticTabBarController *hub = ECTestData::openHub(*nav(), {});
        if (!hub || !QNTestInput::tap(hub->menuView(), hub->menuView()->itemRect(1).center().toPoint()))
            return nullptr;
        auto *page = qobject_cast<ECStatisticsShopStoreGuideController *>(hub->selectedViewController());
        // Both conditions are needed: before the first load begins the page may show no loading
        // either, and reloadCount() rules that moment out.
        if (!page || !QTest::qWaitFor([page] { return page->reloadCount() >= 1 && !page->isLoadingShown(); }, ECTestData::kPatienceMs))
            return nullptr;
        // Index paths are section first, then row.
        if (!QNTestTable::tapRow(page->tableView(), {3, 3}))
            return nullptr;
        ECStatisticsShopPerformanceDetailController *detail = nullptr;
        // The cast is repeated at each poll because the detail page is not on top at once. Waiting
        // for the model, the end of loading and the end of the transition gives the caller a page
        // at rest that can be tapped.
        QTest::qWaitFor([&] {
            detail = qobject_cast<ECStatisticsShopPerformanceDetailController *>(nav()->topViewController());
            return detail && detail->guideDetailViewModel()->customDetailModel() && !detail->isLoadingShown()
                   && !nav()->viewTransitionInProgress();
        }, ECTestData::kPatienceMs);
        return detail;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(ECTestData::start(m_stage, m_dir));
        ECTestData::useFlowPageOnly();
        // Animations finish at once from here on. Cases that measure time switch the clock over
        // and put it back at their end.
        PZAnimationClock::setInstant(true);
    }
    void init()
    {
        // A check that fails in planSheetTakesItsTime() returns before its last line and would
        // leave the clock in manual mode, so each case starts by clearing it.
        PZAnimationClock::setManual(false);
        QVERIFY(m_stage.reset());
        gateway().service<SandboxGuidePerformance>().reset();
        // Acting as manager is the default; a case that needs another user switches after this, as
        // withoutAPeriodTheServersDefaultStays() does.
        ECTestData::beginCase(gateway(), User::Manager);
    }
    void cleanupTestCase() { m_stage.finish(); }

    // One long walk through a single detail page: its requests and rows first, then the
    // calculation and back, the plan sheet opened and closed, and last the trades. Each leg has to
    // leave the detail page on top for the next one.
    void rankingRowOpensTheGuidesDetail()
    {
        ECStatisticsShopPerformanceDetailController *detail = openDetailFromRanking();
        QVERIFY(detail);
        QCOMPARE(detail->guiderWid(), "20002");
        // The guide's periods are asked for, and the opener's cycle is the one sent.
        QCOMPARE(gateway().lastParam(kGdFiscal).value("queryType").toInt(), 2);
        QCOMPARE(gateway().lastParam(kGdFiscal).value("guiderWid").toString(), "20002");
        QCOMPARE(gateway().lastParam(kGdDetail).value("guiderWid").toString(), "20002");
        // The quarter comes from the opener. Without one the server's default month is sent
        // instead, see withoutAPeriodTheServersDefaultStays().
        QCOMPARE(gateway().lastParam(kGdDetail).value("cycleId").toString(), "2026Q4");
        QCOMPARE(detail->tableView()->numberOfSections(), 5);
        QCOMPARE(detail->tableView()->numberOfRowsInSection(1), 5);
        QCOMPARE(detail->tableView()->numberOfRowsInSection(4), 5);
        const ECStatisticsShopGuideDetailViewModel *vm = detail->guideDetailViewModel();
        QStringList quality;
        for (const ECStatisticsShoppGuideCommonModelPtr &row : vm->customerQuality())
            quality << row->title + "=" + row->detail;
        QCOMPARE(quality, (QStringList{"复购率(%)=13", "客单价(元/人)=817.19", "连带率(单/件)=12", "平均折扣(折)=-1"}));
        QCOMPARE(vm->progressShopperModelList().at(0)->subTitle, "完成吸粉40人   还差--人");
        QCOMPARE(vm->progressShopperModelList().at(1)->subTitle, "完成开卡0人   还差5人");
        QCOMPARE(vm->progressShopperModelList().at(2)->subTitle, "完成充值2000.00元   还差1000.00元");

        // "业绩提成" opens its calculation.
        QN_TAP_ROW(detail->tableView(), {1, 0});
        ECStatisticsShopCalculateDetailController *calculation = nullptr;
        // The assignment sits inside the macro so that the cast runs again at each poll; when it
        // passes, the pointer is set for the checks below.
        QTRY_VERIFY((calculation = qobject_cast<ECStatisticsShopCalculateDetailController *>(nav()->topViewController())));
        // The page is on top before its answer has arrived, so the first figure is polled. The
        // fields after it are compared directly, as they are filled by then.
        QTRY_COMPARE(calculation->commissionLabel()->text(), "1520.00");
        QCOMPARE(gateway().lastParam(kGdCalculate).value("commissionType").toInt(), 1);
        QCOMPARE(gateway().lastParam(kGdCalculate).value("guiderWid").toString(), "20002");
        QCOMPARE(calculation->timeLabel()->text(), "第四季度提成统计(元)");
        QCOMPARE(calculation->cutWayLabel()->text(), "阶梯提成");
        QVERIFY(calculation->calculateWayLabel()->isVisible());
        QCOMPARE(calculation->rulesHeight(), 135);
        QVERIFY(calculation->excelView());
        QCOMPARE(calculation->excelView()->row(), 3);
        QCOMPARE(calculation->excelView()->column(), 3);
        // 99 is three lines of 33, the height figuresHeight() gives for five figures.
        QCOMPARE(calculation->targetPerformanceBGView()->height(), 99);
        // The push has to be over before the pop, and the pop below before the next tap, or two
        // transitions would overlap.
        QTRY_VERIFY(!nav()->viewTransitionInProgress());
        nav()->popViewControllerAnimated(false);

        // "提成方案" puts the store's plan over the window.
        QTRY_COMPARE(nav()->topViewController(), detail);
        QTRY_VERIFY(!nav()->viewTransitionInProgress());
        // Back to the top, so that the commission section's header is built and its button is in
        // reach of the tap.
        detail->tableView()->scrollToRowAtIndexPath({0, 0});
        auto *header = qobject_cast<ECStatisticsSectionHeader *>(detail->tableView()->headerViewForSection(1));
        QVERIFY(header && header->subBtn());
        QN_TAP(header->subBtn());
        ECStatisticsShopCommissionPlanController *plan = detail->commissionPlanController();
        QVERIFY(plan);
        // The title is polled since the sheet exists before its plan has been answered; the tables
        // below are read only after that.
        QTRY_COMPARE(plan->titlelabel()->text(), "2026财年门店提成方案");
        // Slid up on the dimmed window.
        QTRY_COMPARE(plan->rise(), 1.0);
        QCOMPARE(plan->dimAlpha(), 0.6);
        QCOMPARE(plan->panel()->geometry().bottom(), plan->rect().bottom());
        // A table wider than the sheet shows where it scrolls; one that fits does not.
        QVERIFY(!plan->excelViews().at(0)->horizontalScrollIndicator());
        QVERIFY(plan->excelViews().at(1)->horizontalScrollIndicator());
        QVERIFY(plan->excelViews().at(1)->horizontalScrollIndicator()->isVisible());
        QCOMPARE(plan->excelViews().size(), 4);
        QCOMPARE(plan->excelViews().at(1)->column(), 4);
        QCOMPARE(plan->excelViews().at(2)->column(), 5);
        QCOMPARE(gateway().count(kGdRoyalty), 1);
        // A second show sends nothing more.
        plan->show();
        QCOMPARE(gateway().count(kGdRoyalty), 1);
        // Closing destroys the sheet, so plan must not be touched after the tap. The QPointer lets
        // the next check accept both outcomes: already gone, or still there but cleared and down.
        QPointer<ECStatisticsShopCommissionPlanController> closing(plan);
        QN_TAP(plan->closeButton());
        // Cleared and slid down before it goes.
        QVERIFY(!closing || (closing->dimAlpha() == 0 && closing->rise() == 0));
        // Polled because the sheet may be deleted only once the event loop runs again.
        QTRY_VERIFY(!detail->commissionPlanController());

        // "支付单数" leads to the trades credited to the guide.
        QN_TAP_ROW(detail->tableView(), {2, 1});
        ECPerformanceOrderListController *orders = nullptr;
        QTRY_VERIFY((orders = qobject_cast<ECPerformanceOrderListController *>(nav()->topViewController())));
        QCOMPARE(orders->guiderWid, "20002");
        // 0 here and 1 for the special goods row in commissionKinds() tell the two uses of the
        // same list page apart.
        QCOMPARE(orders->performanceType, 0u);
    }

    // Every commission kind: its row's title and figure, and the calculation it opens.
    void commissionKinds_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("figure");
        QTest::addColumn<int>("commissionType");
        QTest::addColumn<QString>("calculated");
        QTest::newRow("业绩提成") << 0 << "业绩提成(元)" << "1520.00" << 1 << "1520.00";
        QTest::newRow("开卡提成") << 1 << "开卡提成(元)" << "90.00" << 3 << "90.00";
        QTest::newRow("充值提成") << 2 << "充值提成(元)" << "44.00" << 2 << "44.00";
        QTest::newRow("吸粉提成") << 3 << "吸粉提成(元)" << "36.00" << 4 << "36.00";
        // The special goods' commission opens the goods commission list instead.
        QTest::newRow("特殊商品提成") << 4 << "特殊商品提成(元)" << "120.00" << 0 << "";
    }
    // Each line opens a fresh detail page, so a kind is checked alone: first the row's title,
    // figure and arrow, then the page its tap leads to and the type that page asks for.
    void commissionKinds()
    {
        QFETCH(int, row);
        QFETCH(int, commissionType);
        ECStatisticsShopPerformanceDetailController *detail = openDetailFromRanking();
        QVERIFY(detail);
        // The period is the title's subtitle.
        QVERIFY(detail->titleView());
        QCOMPARE(detail->titleView()->titleLabel()->text(), QStringLiteral("导购业绩明细"));
        QCOMPARE(detail->titleView()->subTitleLabel()->text(), QStringLiteral("2026财年第四季度"));
        auto *header = qobject_cast<ECStatisticsSectionHeader *>(detail->tableView()->headerViewForSection(1));
        QVERIFY(header);
        QCOMPARE(header->titleLabel()->text(), QStringLiteral("提成奖励"));
        QCOMPARE(header->subDetailTitle(), QStringLiteral("提成方案"));
        QVERIFY(header->subBtn()->isVisible());
        QCOMPARE(detail->tableView()->numberOfRowsInSection(1), 5);
        // The cell is read from the screen, so its row has to be scrolled into view before
        // cellForRowAtIndexPath() can hand it out.
        detail->tableView()->scrollToRowAtIndexPath({1, row});
        auto *cell = qobject_cast<ECStatisticsShoperSalesRevenueCell *>(detail->tableView()->cellForRowAtIndexPath({1, row}));
        QVERIFY(cell);
        // QTEST compares with the data column of that name, which is why title and figure need no
        // QFETCH.
        QTEST(cell->cellTitleLabel()->text(), "title");
        QTEST(cell->cellDetailLabel()->text(), "figure");
        QVERIFY(cell->showArrow());
        QN_TAP_ROW(detail->tableView(), {1, row});
        if (commissionType == 0) {
            ECPerformanceOrderListController *orders = nullptr;
            QTRY_VERIFY((orders = qobject_cast<ECPerformanceOrderListController *>(nav()->topViewController())));
            QCOMPARE(orders->performanceType, 1u);
            // Earlier lines of the table did send this request, so the 0 relies on init() starting
            // the counts afresh.
            QCOMPARE(gateway().count(kGdCalculate), 0);
            return;
        }
        ECStatisticsShopCalculateDetailController *calculation = nullptr;
        QTRY_VERIFY((calculation = qobject_cast<ECStatisticsShopCalculateDetailController *>(nav()->topViewController())));
        QFETCH(QString, calculated);
        QTRY_COMPARE(calculation->commissionLabel()->text(), calculated);
        QCOMPARE(gateway().lastParam(kGdCalculate).value("commissionType").toInt(), commissionType);
    }

    // While the cycle runs, the sales commission stays hidden although the answer carries 99.00:
    // its row says so in words and loses its arrow. The special goods row keeps both figure and
    // arrow.
    void runningCycleKeepsTheCalculationsShut()
    {
        // Set before the page is opened, because the detail is requested while it opens.
        gateway().setFixture(kGdDetail, QJsonObject{{"errcode", "0"}, {"errmsg", "success"},
                                                    {"data", QJsonObject{{"inThisCycle", true}, {"goodsCommission", "120.00"},
                                                                         {"salesCommission", "99.00"}}}});
        ECStatisticsShopPerformanceDetailController *detail = openDetailFromRanking();
        QVERIFY(detail);
        const auto &rows = detail->guideDetailViewModel()->commissionReward();
        QCOMPARE(rows.at(0)->detail, "暂无数据");
        QVERIFY(!rows.at(0)->showArrow);
        QCOMPARE(rows.at(4)->detail, "120.00");
        QVERIFY(rows.at(4)->showArrow);
        QN_TAP_ROW(detail->tableView(), {1, 0});
        // Lets transfers come to rest first; otherwise a request or a push set off by the tap
        // could still be on its way when the next two checks pass.
        QTRY_COMPARE(QNTestTransfers::running(), 0);
        QCOMPARE(nav()->topViewController(), detail);
        QCOMPARE(gateway().count(kGdCalculate), 0);
    }

    // Without commission (settings 2, 3 and a negative one, read unsigned): the commission
    // section has no rows and a 0.01 header; the other sections stay. An empty service count
    // is shown as it is.
    void settingsWithoutCommission_data()
    {
        QTest::addColumn<int>("setting");
        QTest::newRow("2") << 2;
        QTest::newRow("3") << 3;
        // Read unsigned, -1 becomes a huge number, so it must land with the settings without
        // commission and not with 0 or 1.
        QTest::newRow("-1") << -1;
    }
    void settingsWithoutCommission()
    {
        QFETCH(int, setting);
        gateway().setFixture(kGdDetail, QJsonObject{{"errcode", "0"}, {"errmsg", "success"},
                                                    {"data", QJsonObject{{"shopGuideSetting", setting}, {"serviceClientNum", ""}}}});
        ECStatisticsShopPerformanceDetailController *detail = openDetailFromRanking();
        QVERIFY(detail);
        QNTableView *table = detail->tableView();
        QCOMPARE(table->numberOfRowsInSection(1), 0);
        QCOMPARE(detail->tableViewHeightForHeaderInSection(table, 1), 0.01);
        QCOMPARE(table->numberOfRowsInSection(2), 4);
        QCOMPARE(table->numberOfRowsInSection(3), 4);
        QCOMPARE(table->numberOfRowsInSection(4), 5);
        // The service cell is in the last section, below the rows first on screen, and has to be
        // scrolled to before it can be read.
        table->scrollToRowAtIndexPath({4, 1});
        auto *service = qobject_cast<ECStatisticsFollowServiceHeaderCell *>(table->cellForRowAtIndexPath({4, 1}));
        QVERIFY(service);
        // QString() compares equal to an empty text, so a "0" or "--" put in its place would fail
        // here.
        QCOMPARE(service->countTabel()->text(), QString());
    }

    // Opened without a period (the guide's own page may have none), the server's default year
    // and cycle stay and are the ones asked for.
    void withoutAPeriodTheServersDefaultStays()
    {
        QWidget *top = nav()->topViewController();
        QVERIFY(top);
        ECStoreContext store;
        store.storeId = QStringLiteral("7021");
        store.sceneType = 2;
        // The user is switched before the page opens, since the requests go out from then on.
        ECTestData::actAs(User::Guide);
        // The null in the middle is the missing period; opened from the ranking, the page sends
        // 2026Q4 in its place.
        auto *detail = ECStatisticsShopPerformanceDetailController::open(top, {QStringLiteral("10006"), nullptr, store});
        QVERIFY(detail);
        QTRY_VERIFY(detail->guideDetailViewModel()->customDetailModel());
        QTRY_VERIFY(!detail->isLoadingShown());
        QCOMPARE(gateway().lastParam(kGdDetail).value("cycleId").toString(), "2026M12");
        QCOMPARE(gateway().lastParam(kGdDetail).value("fiscalYear").toString(), "2026财年");
        QCOMPARE(ECStatisticsStaticGuideFiltrateModel::titleOf(detail->guideFiltrateViewModel()->guideFiltrateModel), "2026财年12月");
    }

    // The plan sheet slides up and dims over 0.6 s once its plan is in, and clears and slides
    // down over 0.6 s when closed, easing in and out: part-way at 0.3 s, in place at 0.6 s.
    void planSheetTakesItsTime()
    {
        PZAnimationClock::setManual(true);
        // A QPointer, because the sheet deletes itself once it is closed and the last lines look
        // at it after that.
        QPointer<ECStatisticsShopCommissionPlanController> plan = new ECStatisticsShopCommissionPlanController;
        plan->show();
        QTRY_VERIFY(!plan->titlelabel()->text().isEmpty());
        // The plan is in but the clock has not moved, so the slide is still at its start.
        QCOMPARE(plan->rise(), 0.0);
        PZAnimationClock::advance(0.3);
        QVERIFY2(qAbs(plan->rise() - 0.5) < 0.01, qPrintable(QString::number(plan->rise())));
        // 0.3 + 0.15 = 0.45 s of 0.6 s is three quarters of the way.
        PZAnimationClock::advance(0.15);
        QVERIFY2(qAbs(plan->rise() - 0.871) < 0.01, qPrintable(QString::number(plan->rise())));
        PZAnimationClock::advance(0.15);
        QCOMPARE(plan->rise(), 1.0);
        QCOMPARE(plan->dimAlpha(), 0.6);
        QN_TAP(plan->closeButton());
        PZAnimationClock::advance(0.15);
        // A quarter into closing, 0.6 * (1 - 0.129) leaves a dimming of about 0.52.
        QVERIFY2(qAbs(plan->dimAlpha() - 0.6 * (1 - 0.129)) < 0.01, qPrintable(QString::number(plan->dimAlpha())));
        PZAnimationClock::advance(0.15);
        QVERIFY2(qAbs(plan->rise() - 0.5) < 0.01 && qAbs(plan->dimAlpha() - 0.3) < 0.01, qPrintable(QString::number(plan->rise())));
        // Half-way down the sheet must still exist; it may go only when the slide has ended.
        QVERIFY(plan);
        PZAnimationClock::advance(0.3);
        // The sheet may already be deleted at the end of the slide, which counts as fully down.
        QCOMPARE(plan ? plan->rise() : 0.0, 0.0);
        QTRY_VERIFY(!plan);
        PZAnimationClock::setManual(false);
    }

    // The plan sheet slides over 0.6 s; the ring's animated set grows the arc over 1.5 s,
    // easing in, while the fraction is stored at once.
    void animations()
    {
        PZAnimationClock::setInstant(false);
        ECLoopMuchProgressView ring;
        ring.setPer(0.5);
        QCOMPARE(ring.persentage(), 0.5);
        QVERIFY(ring.perAnimation());
        QCOMPARE(ring.perAnimation()->duration(), 1500);
        const QEasingCurve curve = ring.perAnimation()->easingCurve();
        // A linear curve would give 0.5 half-way; staying below 0.4 shows the slow start.
        QVERIFY(curve.valueForProgress(0.5) < 0.4);
        QCOMPARE(curve.valueForProgress(1.0), 1.0);
        ring.setPersentage(0.2);
        // A direct set has to stop the running animation, or its next step would overwrite the 0.2
        // just drawn.
        QVERIFY(!ring.perAnimation() || ring.perAnimation()->state() != QAbstractAnimation::Running);
        QCOMPARE(ring.drawnPersentage(), 0.2);
        // Back to the mode initTestCase() chose, which later cases count on; in it an animated set
        // draws its end value straight away.
        PZAnimationClock::setInstant(true);
        ring.setPer(0.7);
        QCOMPARE(ring.drawnPersentage(), 0.7);
    }

    // The guide's photo shows the head placeholder while it loads, and stays on it without an
    // address.
    void headerPhotoPlaceholder()
    {
        // No table takes the cell here, so the test owns it.
        std::unique_ptr<ECStatisticsShoperPerformanceDetailUserCell> cell(
            ECStatisticsShoperPerformanceDetailUserCell::cellFromTableView(nullptr, 0, QStringLiteral("元")));
        auto guide = std::make_shared<ECStatisticsShoppGuideModel>();
        guide->name = QStringLiteral("导购甲");
        cell->setBaseModel(guide);
        QCOMPARE(cell->cellImageView()->image(), QNImageAsset::imageNamed(QStringLiteral("qn_public_header_placehoderT")));
        // There are two placeholder pictures; this makes sure the general one is not used and that
        // the check above can tell them apart.
        QVERIFY(cell->cellImageView()->image() != QNImageAsset::imageNamed(QStringLiteral("qn_public_image_placehoder")));
    }

    // The header's detail button hands its tag on, after its log line, and opens the trades.
    void headerDetailButton()
    {
        QStringList lines;
        // The sink holds a reference to the local list, so it has to be removed before the
        // function returns.
        QNLogging::setSink([&lines](const QString &line) { lines << line; });
        ECStatisticsShopPerformanceDetailController *detail = openDetailFromRanking();
        QVERIFY(detail);
        auto *header = qobject_cast<ECStatisticsShoperPerformanceDetailUserCell *>(detail->tableView()->cellForRowAtIndexPath({0, 0}));
        QVERIFY(header);
        qint64 tag = -1;
        // The page's own handler is copied before it is replaced. The wrapper records the tag and
        // passes it on, and without that second call the trades would not open.
        const auto block = header->actionBlock;
        header->actionBlock = [&tag, block](qint64 tapped) {
            tag = tapped;
            block(tapped);
        };
        QN_TAP(header->arrowButton());
        QCOMPARE(tag, ECStatisticsShoperPerformanceDetailUserCell::kArrowTag);
        QNLogging::setSink({});
        // Exactly one line: a tap that logged twice or not at all would fail.
        QVERIFY(lines.filter(QStringLiteral("tag:100")).size() == 1);
        ECPerformanceOrderListController *orders = nullptr;
        QTRY_VERIFY((orders = qobject_cast<ECPerformanceOrderListController *>(nav()->topViewController())));
        QCOMPARE(orders->performanceType, 0u);
    }

    // Halves go away from zero, on both sides: 12.5 gives 13 and -0.5 gives -1, where rounding
    // half to even would give 12 and 0.
    void rounding_data()
    {
        QTest::addColumn<double>("rate");
        QTest::addColumn<QString>("text");
        QTest::newRow("12.5") << 12.5 << "13";
        QTest::newRow("12.49") << 12.49 << "12";
        QTest::newRow("-0.5") << -0.5 << "-1";
    }
    void rounding()
    {
        QFETCH(double, rate);
        QTEST(ECStatisticsShopGuideDetailViewModel::roundedRate(rate), "text");
    }

    // -100 marks a missing rate. The bubble rounds and may pass 100%, while the ring's fraction is
    // neither rounded nor allowed over 1: 84.5 gives "85%" with 0.845, and 150 gives "150%" with a
    // full ring.
    void headerCompletion_data()
    {
        QTest::addColumn<double>("rate");
        QTest::addColumn<QString>("bubble");
        QTest::addColumn<double>("fraction");
        QTest::newRow("no value") << -100.0 << "--" << 0.0;
        QTest::newRow("85") << 85.0 << "85%" << 0.85;
        QTest::newRow("half away from zero") << 84.5 << "85%" << 0.845;
        QTest::newRow("over the target") << 150.0 << "150%" << 1.0;
    }
    void headerCompletion()
    {
        QFETCH(double, rate);
        QTEST(ECStatisticsShoperPerformanceDetailUserCell::completionText(rate), "bubble");
        QTEST(ECStatisticsShoperPerformanceDetailUserCell::persentage(rate), "fraction");
    }

    // The bubble rides on the end of the ring's arc: 12 o'clock for nothing, 3 o'clock a quarter.
    void ringEndPoint()
    {
        const QRectF ring(0, 0, 92, 92);
        const QPointF top = ECLoopMuchProgressView::endPoint(ring, 0);
        QVERIFY(std::abs(top.x() - 46) < 1e-3 && std::abs(top.y() - (46 - 40)) < 1e-3);
        const QPointF quarter = ECLoopMuchProgressView::endPoint(ring, 0.25);
        QVERIFY(std::abs(quarter.x() - (46 + 40)) < 1e-3 && std::abs(quarter.y() - 46) < 1e-3);
    }

    // The index is not the setting itself: 0, 1, 2 and 7 give 1, 2, 0 and 3. Each variant has its
    // own reuse identifier, so a cell built for one layout is not handed out for another.
    void headerVariants_data()
    {
        QTest::addColumn<int>("setting");
        QTest::addColumn<QString>("identifier");
        QTest::addColumn<int>("index");
        QTest::newRow("0") << 0 << "ECStatisticsShoperPerformanceDetailUserCell" << 1;
        QTest::newRow("1") << 1 << "ECStatisticsShoperPerformanceDetailUserCellNOTargetHasUnit" << 2;
        QTest::newRow("2") << 2 << "ECStatisticsShoperPerformanceDetailUserCellTargetNoUnit" << 0;
        QTest::newRow("7") << 7 << "ECStatisticsShoperPerformanceDetailUserCellNOTarget" << 3;
    }
    void headerVariants()
    {
        QFETCH(int, setting);
        QTEST(ECStatisticsShoperPerformanceDetailUserCell::getRid(quint64(setting)), "identifier");
        QTEST(ECStatisticsShoperPerformanceDetailUserCell::getIndex(quint64(setting)), "index");
    }

    // Two columns share the 330 width. With four, a column is 330 / 2.5 = 132 wide, so two and a
    // half show at a time and the grid is 4 * 132 = 528.
    void tableGeometry_data()
    {
        QTest::addColumn<int>("columns");
        QTest::addColumn<double>("gridWidth");
        QTest::newRow("two columns fit") << 2 << 330.0;
        QTest::newRow("four columns scroll") << 4 << 528.0;
    }
    void tableGeometry()
    {
        QFETCH(int, columns);
        ECExcelView view(QRect(0, 0, 330, 200), 5, columns, gdCells(5 * columns));
        view.showExcel();
        QTEST(view.contentWidth(), "gridWidth");
        QCOMPARE(view.cells().size(), 5 * columns);
        // Index columns + 1 is the second cell of the second row, hence the top at 40.
        const ECExcelView::Cell &second = view.cells().at(columns + 1);
        QCOMPARE(second.rect.height(), 40.0);
        QCOMPARE(second.rect.top(), 40.0);
        QCOMPARE(second.rect.width(), view.contentWidth() / columns);
        QCOMPARE(view.textColorOf(0), QColor(0x61, 0x61, 0x6A));
    }

    void mergedRowsAndHighlight()
    {
        ECExcelView view(QRect(0, 0, 330, 200), 5, 3, gdCells(15));
        // Merged before showExcel(), which lays out the cells.
        view.mergeCellrow(2, 1);
        // 15 cells less the 2 swallowed by the merge make 13: indexes 0 to 5 are the first two
        // rows, 6 the merged one, 7 to 9 the fourth row and 10 to 12 the fifth.
        view.showExcel();
        // The third row is one full-width cell; the running index of the cells after it shifts.
        QCOMPARE(view.cells().size(), 13);
        // Three columns scroll sideways: the grid is 330 / 2.5 * 3 wide.
        QCOMPARE(view.cells().at(6).rect.width(), 396.0);
        QCOMPARE(view.cells().at(7).row, 3);
        // The block's answer decides whether the tapped row is highlighted; here it refuses row 0.
        view.clickBlock = [](qint64 row) { return row != 0; };
        view.labelClick(0);
        QCOMPARE(view.backgroundColorOf(0), QColor(Qt::transparent));
        // A tap after the merged row highlights the row tapped, not one counted by columns.
        view.labelClick(8);
        // Counting by columns, 8 / 3 would give the merged row 2; the cell's stored row 3 is the
        // one to light up, so 7 to 9 change and 10 stays clear.
        QCOMPARE(view.backgroundColorOf(7), QColor(0x25, 0x89, 0xFF, 0x1A));
        QCOMPARE(view.backgroundColorOf(9), QColor(0x25, 0x89, 0xFF, 0x1A));
        QCOMPARE(view.backgroundColorOf(10), QColor(Qt::transparent));
        // Another row moves the highlight.
        view.labelClick(4);
        QCOMPARE(view.backgroundColorOf(7), QColor(Qt::transparent));
        // Cell 4 belongs to the second row, which is cells 3 to 5; its text takes the accent
        // colour too.
        QCOMPARE(view.backgroundColorOf(3), QColor(0x25, 0x89, 0xFF, 0x1A));
        QCOMPARE(view.textColorOf(5), ECStatisticsGuideStyle::accent());
    }

    // Rows of unequal length are filled up with empty cells to the widest one. Without the padding
    // a flat list cut every 4 cells would pull "g" up into the second row.
    void paddedRows()
    {
        const auto cell = [](const char *text) {
            auto model = std::make_shared<ECExcelModel>();
            model->text = QString::fromUtf8(text);
            return model;
        };
        const QList<QList<ECExcelModelPtr>> rows{{cell("a"), cell("b"), cell("c"), cell("d")}, {cell("e"), cell("f")}, {cell("g"), cell("h"), cell("i")}};
        QCOMPARE(ECExcelModel::maxColum(rows), 4);
        QStringList texts;
        for (const ECExcelModelPtr &item : ECExcelModel::allExcelItems(rows, 4))
            texts << item->text;
        QCOMPARE(texts, (QStringList{"a", "b", "c", "d", "e", "f", "", "", "g", "h", "i", ""}));
        // No rows at all give 0 columns.
        QCOMPARE(ECExcelModel::maxColum({}), 0);
    }

    // A table is 40 per row under a 50 high header. Three and five rows give 120 and 200, so the
    // second header starts at 50 + 120 = 170 and its table at 220, ending at 420. A notched screen
    // adds 34.
    void planPlacement_data()
    {
        QTest::addColumn<bool>("notched");
        QTest::addColumn<int>("height");
        QTest::newRow("plain") << false << 420;
        QTest::newRow("notched") << true << 454;
    }
    void planPlacement()
    {
        QFETCH(bool, notched);
        const ECStatisticsShopCommissionPlanController::Placement placement =
            ECStatisticsShopCommissionPlanController::placementOf({3, 5}, notched);
        QCOMPARE(placement.headerY, (QList<int>{0, 170}));
        QCOMPARE(placement.tableY, (QList<int>{50, 220}));
        QCOMPARE(placement.tableHeight, (QList<int>{120, 200}));
        QTEST(placement.height, "height");
    }

    // Figures stand two to a line, 33 apart, from an inset of 15. Index 4 opens the third line at
    // 15 + 2 * 33 = 81; index 1 is in the right half, at 187 + 15 = 202 with the integer division.
    // Five figures need three lines, 99, and none need no height.
    void calculationFigures()
    {
        QCOMPARE(ECStatisticsShopCalculateDetailController::figurePosition(4, 375), QPoint(15, 81));
        QCOMPARE(ECStatisticsShopCalculateDetailController::figurePosition(1, 375), QPoint(375 / 2 + 15, 15));
        QCOMPARE(ECStatisticsShopCalculateDetailController::figuresHeight(5), 99);
        QCOMPARE(ECStatisticsShopCalculateDetailController::figuresHeight(0), 0);
    }
};

QN_TEST_MAIN(tst_ECStatisticsGuideDetail)
#include "tst_ECStatisticsGuideDetail.moc"
