// The trade analysis page against the sandbox, created by class name as the hub creates it and
// loaded as the hub loads it: the conversion funnel and the trade indicators, the loading view
// held until both first answers came, the chosen tile's curve with its title set at once, the
// chosen position clamped into a shorter list, a late chart answer of an earlier tile dropped,
// failures, and each section's explanation texts.

#include "QNTestMain.h"
#include "ECStatisticsBusinessBtn.h"
#include "ECStatisticsBusinessController.h"
#include "ECStatisticsDesMonostratumController.h"
#include "ECStatisticsItemsPageView.h"
#include "ECStatisticsSectionHeader.h"
#include "ECTestData.h"
#include "ECTestFlow.h"
#include "QNButton.h"
#include "QNCurveAttributeModel.h"
#include "QNPageHarness.h"
#include "QNStyleKit.h"
#include "QNTestInput.h"
#include "QNTestRequests.h"
#include "QNTestToast.h"
#include "QNTestTransfers.h"
#include "QNWave.h"
#include "QNWaveLineModel.h"
#include "QNWavePoperView.h"
#include "SandboxGateway.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {
using ECTestFlow::kTradeChartRoute;
using ECTestFlow::kTradeIndexRoute;
using ECTestFlow::kTradeTransformRoute;
using ECTestFlow::load;
using ECTestFlow::settled;

// Joins each tile's title and count in pager order, so one list comparison covers texts, figures,
// order and number of tiles.
QStringList tpTiles(ECStatisticsItemsPageView *pager)
{
    QStringList tiles;
    for (ECStatisticsBusinessBtn *tile : pager->btnList())
        tiles << tile->btnTitleLabel()->text() + "=" + tile->btnCountLabel()->text();
    return tiles;
}
} // namespace

// One stage and its sandbox gateway serve the whole class, and each test starts from a fresh blank
// page on it. Most tests call open(), which pushes the page, loads it and waits; those that need
// the gateway prepared before the first load call push() and load by themselves. Checks on
// requests read what the gateway received, checks on the display read the page's own widgets.
class tst_ECStatisticsBusinessPage : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Declared after m_dir and so destroyed before it: the directory given to ECTestData::start
    // still exists while the stage goes away.
    QNPageHarness m_stage;
    // A QPointer turns null if the widget is deleted, so a page from an earlier test cannot leave
    // a dangling pointer behind.
    QPointer<QWidget> m_start;

    SandboxGateway &gateway() { return *m_stage.gateway(); }

    // Only pushes the page and loads nothing, which leaves room to set fixtures and held answers
    // first. Gives null if the page on show is not of this class.
    ECStatisticsBusinessController *push()
    {
        return qobject_cast<ECStatisticsBusinessController *>(
            ECTestFlow::push(m_start, *m_stage.navigation(), QStringLiteral("ECStatisticsBusinessController")));
    }
    // Gives null both when the push failed and when the load did not settle, so one QVERIFY(page)
    // in the caller covers the two.
    ECStatisticsBusinessController *open(const QList<ECStatisticsFiltrateTypeItemModelPtr> &selection)
    {
        ECStatisticsBusinessController *page = push();
        if (!page)
            return nullptr;
        load(page, selection);
        return settled(page) ? page : nullptr;
    }
    QJsonObject lastChartParam() { return ECTestFlow::lastParam(gateway(), kTradeChartRoute); }

private slots:
    // If this fails, Qt Test runs none of the test functions, so they can rely on a started stage
    // and gateway.
    void initTestCase() { QVERIFY(ECTestData::start(m_stage, m_dir)); }
    void cleanupTestCase() { m_stage.finish(); }
    // The blank widget is pushed after the reset because it is the page from which push() opens
    // the one under test.
    void init()
    {
        QVERIFY(m_stage.reset());
        ECTestData::beginCase(gateway(), ECTestData::User::Manager);
        m_start = m_stage.push(new QWidget);
    }
    // Behaviours are cleared first: a failing QVERIFY returns from the function, and a held or
    // failing route must not remain set in that case.
    void cleanup()
    {
        gateway().clearBehaviours();
        QVERIFY(m_stage.reset());
    }

    void funnelAndIndicatorsShown_data()
    {
        QTest::addColumn<int>("dateType");
        QTest::addColumn<QStringList>("funnel"); // visitors, ordered, paid, then the three rates
        QTest::addColumn<QStringList>("tiles");
        QTest::addColumn<QString>("chartTitle");
        // The rates fit the counts: 160 of 1,280 visitors ordered, 12.50%; 128 of those 160 paid,
        // 80.00%; and 128 of 1,280 is 10.00%.
        QTest::newRow("today") << 0 << QStringList{"1,280", "160", "128", "12.50%", "80.00%", "10.00%"}
                               << QStringList{"成交金额=¥128,400.50", "成交订单数=1,024", "成交人数=876", "客单价=¥146.58",
                                              "退款金额=¥3,200.00"}
                               << "成交金额";
        // Two tiles instead of five, so the height checks also run with a shorter pager. 1,075 of
        // 1,344 is 79.985%, shown as 79.99%.
        QTest::newRow("7 days") << 2 << QStringList{"8,960", "1,344", "1,075", "15.00%", "79.99%", "12.00%"}
                                << QStringList{"成交金额=¥901,230.00", "成交订单数=7,110"} << "成交金额";
    }
    void funnelAndIndicatorsShown()
    {
        QFETCH(int, dateType);
        QFETCH(QStringList, funnel);
        QFETCH(QStringList, tiles);
        QFETCH(QString, chartTitle);
        ECStatisticsBusinessController *page = open({ECTestFlow::option("dateType", dateType)});
        QVERIFY(page);
        QCOMPARE(page->payRateHeader()->title(), QStringLiteral("交易转化漏斗"));
        QCOMPARE(page->flowIndexHeader()->title(), QStringLiteral("交易统计"));
        // The order has to match the funnel column: three counts, then the rates ordered/visitors,
        // paid/ordered and paid/visitors. The font check below relies on it too, taking the first
        // three as counts.
        const QList<QLabel *> labels{page->visitorNOLabel(),  page->OrderNOLabel(),      page->payNOLabel(),
                                     page->orderRateLabel(), page->orderPayRateLabel(), page->payRateLabel()};
        QStringList shown;
        for (QLabel *label : labels) {
            QVERIFY(label->isVisible());
            shown << label->text();
        }
        QCOMPARE(shown, funnel);
        for (int i = 0; i < 6; ++i) {
            QCOMPARE(labels.at(i)->font().family(), QStringLiteral("DINAlternate-Bold"));
            QCOMPARE(labels.at(i)->font().pixelSize(), i < 3 ? 20 : 30);
        }
        ECStatisticsItemsPageView *pager = page->itemePageView();
        QVERIFY(pager && pager->isVisible());
        QCOMPARE(tpTiles(pager), tiles);
        QVERIFY(pager->btnList().first()->showSelect());
        // Both constraints follow the pager's real height plus 15, so the section and the scrolled
        // content grow and shrink together with the number of tiles.
        QCOMPARE(page->flowIndexViewHeightCon()->constant(), pager->height() + 15);
        QCOMPARE(page->scrollowContentHeiCon()->constant(), page->scrollowContentHeight() + pager->height() + 15);
        // No tile was tapped: the page asks for the first indicator's curve by itself, with the
        // same date type as the other requests.
        QCOMPARE(lastChartParam().value("indexId").toString(), QStringLiteral("payAmount"));
        QCOMPARE(lastChartParam().value("dateType").toInt(), dateType);
        QCOMPARE(page->linesTitlelabel()->text(), chartTitle);
        QVERIFY(!ECTestFlow::shownLabels(page->waveLine()).isEmpty());
        const QNCurveAttributeModelPtr chart = page->waveLine()->curveAttributeModel();
        QCOMPARE(chart->linesArray().first()->pathColor(), QNStyleKit::theme("kMain_one"));
    }

    // Without indicators no chart load shows and hides the loading view in between: it goes
    // with the funnel's answer, the later of the two.
    void loadingWaitsForBothFirstAnswers()
    {
        ECStatisticsBusinessController *page = push();
        QVERIFY(page);
        // An empty indicator list means no tile and so no chart request, which leaves only the two
        // first answers to decide when the loading view goes.
        gateway().setFixture(kTradeIndexRoute, QJsonObject{{"errcode", "0"}, {"data", QJsonObject{{"indexDataList", QJsonArray()}}}});
        SandboxGateway::Behaviour hold;
        hold.hold = true;
        gateway().setBehaviour(kTradeTransformRoute, hold);
        load(page, {ECTestFlow::option("dateType", 0)});
        // The held request must have reached the gateway before the flags are read; otherwise the
        // page might not have asked for the funnel yet.
        QTRY_COMPARE(gateway().heldCount(kTradeTransformRoute), 1);
        // Despite their names the two flags turn true once the answer has come: the indicators are
        // answered here, while the held funnel still reads false and changes only after the
        // release.
        QTRY_VERIFY(page->tradeAnalyzeIndexLoading());
        QVERIFY(!page->tradeTransformLoading());
        QVERIFY(page->isLoadingShown());
        QCOMPARE(page->visitorNOLabel()->text(), QString());
        QCOMPARE(page->linesTitlelabel()->text(), QStringLiteral("-"));
        QVERIFY(!page->itemePageView());
        QCOMPARE(QNTestRequests::params(gateway(), kTradeChartRoute).size(), 0);
        gateway().release(kTradeTransformRoute);
        QVERIFY(settled(page));
        QCOMPARE(page->visitorNOLabel()->text(), QStringLiteral("1,280"));
        QVERIFY(page->tradeTransformLoading());
    }

    void tileShowsItsCurveAndShorterListClamps()
    {
        ECStatisticsBusinessController *page = open({ECTestFlow::option("dateType", 0)});
        QVERIFY(page);
        ECStatisticsItemsPageView *pager = page->itemePageView();
        // The fifth tile lies on the pager's second page, so the pager is swiped there and its
        // index awaited before the tap.
        QN_SWIPE(pager->btnList().at(0), QPoint(-220, 0));
        QTRY_COMPARE(pager->currentIndex(), 1);
        QN_TAP(pager->btnList().at(4));
        // The title names the chosen indicator at once.
        QCOMPARE(page->linesTitlelabel()->text(), QStringLiteral("退款金额"));
        QVERIFY(settled(page));
        // The request for the tapped tile is the latest one, and the curve's maximum of 880 shows
        // that its answer was drawn.
        QCOMPARE(lastChartParam().value("indexId").toString(), QStringLiteral("refundAmount"));
        QCOMPARE(page->waveLine()->curveAttributeModel()->linesArray().first()->maxLineValue(), 880.0);
        QCOMPARE(page->selectedTabIndex(), 4);
        // 30 days: three indicators; the chosen position becomes the last of them.
        load(page, {ECTestFlow::option("dateType", 3)});
        QVERIFY(settled(page));
        // The pager fetched before the reload is read again, so the test relies on the page
        // refilling the same object and not building a new one.
        QCOMPARE(tpTiles(pager), (QStringList{"成交金额=¥3,852,015.00", "成交订单数=30,720", "成交人数=26,280"}));
        QCOMPARE(page->selectedTabIndex(), 2);
        QVERIFY(pager->btnList().at(2)->showSelect());
        // The chosen tile must also be on the pager page now in view; staying on the second page
        // would leave it selected but out of reach.
        QN_REACHABLE(pager->btnList().at(2));
        // The clamped position drives the chart request as well: index 4 is past the end of three,
        // so index 2 and its payPeople are asked for.
        QCOMPARE(lastChartParam().value("indexId").toString(), QStringLiteral("payPeople"));
        QCOMPARE(page->linesTitlelabel()->text(), QStringLiteral("成交人数"));
        QCOMPARE(page->waveLine()->curveAttributeModel()->timesArray(), (QStringList{"11-23", "11-30", "12-07", "12-14"}));
    }

    // The hub reloads while a tile's curve is on its way: the new list opens another indicator,
    // whose curve must stay when the earlier one arrives late.
    void lateChartOfAnEarlierChoiceIsDropped()
    {
        ECStatisticsBusinessController *page = open({ECTestFlow::option("dateType", 0)});
        QVERIFY(page);
        ECStatisticsItemsPageView *pager = page->itemePageView();
        QN_TAP(pager->rightBtn());
        QTRY_COMPARE(pager->currentIndex(), 1);
        // Holds one chart request only, the one from the tap below; the chart request of the later
        // reload is answered normally and overtakes it.
        ECTestFlow::holdOnce(gateway(), kTradeChartRoute);
        QN_TAP(pager->btnList().at(4));
        QTRY_COMPARE(gateway().heldCount(kTradeChartRoute), 1);
        load(page, {ECTestFlow::option("dateType", 3)});
        QTRY_COMPARE(lastChartParam().value("indexId").toString(), QStringLiteral("payPeople"));
        QTRY_VERIFY(page->waveLine()->curveAttributeModel());
        // The new curve has to be drawn before the old answer is let go, or the two would not
        // arrive in the order this test is about.
        QTRY_COMPARE(page->waveLine()->curveAttributeModel()->linesArray().first()->maxLineValue(), 6850.0);
        gateway().release(kTradeChartRoute);
        // Waits until the released answer has ended. Checking earlier could pass merely because
        // the late curve had not arrived yet.
        QTRY_COMPARE(QNTestTransfers::running(), 0);
        QVERIFY(!page->isLoadingShown());
        QCOMPARE(page->linesTitlelabel()->text(), QStringLiteral("成交人数"));
        QCOMPARE(page->waveLine()->curveAttributeModel()->linesArray().first()->maxLineValue(), 6850.0);
        // The outdated answer is dropped silently, without a message to the user.
        QVERIFY(!QNTestToast::shown());
    }

    void failuresKeepWhatIsShown_data()
    {
        QTest::addColumn<QString>("route");
        QTest::newRow("funnel") << kTradeTransformRoute;
        QTest::newRow("indicators") << kTradeIndexRoute;
        QTest::newRow("chart") << kTradeChartRoute;
    }
    void failuresKeepWhatIsShown()
    {
        QFETCH(QString, route);
        // The page is first loaded with working answers for today, so there is something on show
        // that the failure could wipe out.
        ECStatisticsBusinessController *page = open({ECTestFlow::option("dateType", 0)});
        QVERIFY(page);
        SandboxGateway::Behaviour error;
        error.errcode = QStringLiteral("50001");
        error.errmsg = QStringLiteral("统计服务繁忙");
        gateway().setBehaviour(route, error);
        // A chart failure is brought about by choosing a tile; the other two need a reload, done
        // with 7 days so that new figures differ from the old ones.
        if (route == kTradeChartRoute)
            QN_TAP(page->itemePageView()->btnList().at(3));
        else
            load(page, {ECTestFlow::option("dateType", 2)});
        QVERIFY(QNTestToast::appears(QStringLiteral("统计服务繁忙")));
        QVERIFY(settled(page));
        // A failed funnel keeps its figures; a reload whose funnel answered shows the new ones.
        QCOMPARE(page->visitorNOLabel()->text(), route == kTradeIndexRoute ? QStringLiteral("8,960") : QStringLiteral("1,280"));
        if (route == kTradeIndexRoute) {
            // Still today's five tiles; the 7-day answer would have brought two.
            QCOMPARE(page->itemePageView()->btnList().size(), 5);
            QCOMPARE(page->linesTitlelabel()->text(), QStringLiteral("成交金额"));
        }
        if (route == kTradeChartRoute) {
            // The title already names the chosen indicator; the curve stays the earlier one.
            QCOMPARE(page->linesTitlelabel()->text(), QStringLiteral("客单价"));
            // 20,900 is the maximum of the first indicator's curve, drawn when the page opened.
            QCOMPARE(page->waveLine()->curveAttributeModel()->linesArray().first()->maxLineValue(), 20900.0);
        }
    }

    // The funnel explains its three rates and the indicators have two texts. The expected fragment
    // starts inside the rich text's markup, so it is searched for rather than compared as a whole.
    void sectionButtonsOpenTheirExplanations_data()
    {
        QTest::addColumn<bool>("funnel");
        QTest::addColumn<int>("texts");
        QTest::addColumn<QString>("first");
        QTest::newRow("funnel") << true << 3 << "下单转化率</font>：下单人数/访客数";
        QTest::newRow("indicators") << false << 2 << "成交金额</font>：统计时间内支付成功的订单金额";
    }
    void sectionButtonsOpenTheirExplanations()
    {
        QFETCH(bool, funnel);
        QFETCH(int, texts);
        QFETCH(QString, first);
        ECStatisticsBusinessController *page = open({ECTestFlow::option("dateType", 0)});
        QVERIFY(page);
        ECStatisticsSectionHeader *header = funnel ? page->payRateHeader() : page->flowIndexHeader();
        QN_TAP(header->desBtn());
        ECStatisticsDesMonostratumController *pop = page->desMonostratumController();
        // The texts are read only once the popup is shown, as it may still be opening right after
        // the tap.
        QTRY_VERIFY(pop->isShown());
        QCOMPARE(pop->dataArray().size(), texts);
        QVERIFY2(pop->dataArray().first().contains(first), qPrintable(pop->dataArray().first()));
    }
};

// The generated moc source is included below because the class with Q_OBJECT is defined in this
// source and not in a header.
QN_TEST_MAIN(tst_ECStatisticsBusinessPage)
#include "tst_ECStatisticsBusinessPage.moc"
