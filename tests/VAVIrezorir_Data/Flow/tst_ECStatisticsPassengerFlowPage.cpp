// The passenger-flow page against the sandbox, created by class name as the hub creates it and
// loaded as the hub loads it: the store's flow indicators as tiles, the chosen tile's curve, the
// second page of tiles reached by a swipe, the chosen position kept across reloads and clamped
// into a shorter list, a late chart answer of an earlier tile dropped, an empty or failed list,
// the request parameters and their masked log lines, and the explanation pop-up.

#include "QNTestMain.h"
#include "ECStatisticsBusinessBtn.h"
#include "ECStatisticsDesMonostratumController.h"
#include "ECStatisticsItemsPageView.h"
#include "ECStatisticsPagingScrollView.h"
#include "ECStatisticsPassengerFlowController.h"
#include "ECTestData.h"
#include "ECTestFlow.h"
#include "QNButton.h"
#include "QNCurveAttributeModel.h"
#include "QNLog.h"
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
using ECTestFlow::kFlowChartRoute;
using ECTestFlow::kFlowIndexRoute;
using ECTestFlow::load;
using ECTestFlow::settled;
// A one-day period (today, yesterday) charts the day by the hour.
const QStringList kPfDays{"0时", "4时", "8时", "12时", "16时", "20时", "24时"};

// Reads the titles from the labels, in list order and over all pages, so tiles out of sight are
// included.
QStringList pfTileNames(ECStatisticsItemsPageView *pager)
{
    QStringList names;
    for (ECStatisticsBusinessBtn *tile : pager->btnList())
        names << tile->btnTitleLabel()->text();
    return names;
}
} // namespace

// Two routes matter here: the index route brings the tiles, the chart route the curve of the
// chosen one. The cases act on the page as a user or the hub would, then compare what it shows
// with the parameters the gateway received.
class tst_ECStatisticsPassengerFlowPage : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_stage;
    // A QPointer turns null by itself when its widget is deleted, so it does not dangle once the
    // stage is reset between cases.
    QPointer<QWidget> m_start;

    // Dereferences the stage's pointer, so it may be called only after initTestCase() has started
    // the stage.
    SandboxGateway &gateway() { return *m_stage.gateway(); }

    // The page with the hub's selection handed over and its first load answered.
    ECStatisticsPassengerFlowController *open(const QList<ECStatisticsFiltrateTypeItemModelPtr> &selection, qint64 bizType = 0)
    {
        // The page is created from its class name, so the cast gives null if the name yields
        // nothing or another class.
        auto *page = qobject_cast<ECStatisticsPassengerFlowController *>(
            ECTestFlow::push(m_start, *m_stage.navigation(), QStringLiteral("ECStatisticsPassengerFlowController")));
        // QVERIFY cannot be used here, since it returns without a value and this function has to
        // return a pointer. Null goes back instead, and the callers check it.
        if (!page)
            return nullptr;
        load(page, selection, bizType);
        return page;
    }
    // Parameters of the newest chart request; its indexId tells which tile's curve the page asked
    // for.
    QJsonObject lastChartParam() { return ECTestFlow::lastParam(gateway(), kFlowChartRoute); }

private slots:
    void initTestCase()
    {
        QVERIFY(ECTestData::start(m_stage, m_dir));
    }
    void cleanupTestCase() { m_stage.finish(); }
    void init()
    {
        // The reset comes first and the start widget last: it is the page from which open() pushes
        // the controller.
        QVERIFY(m_stage.reset());
        // A manager by default. The case about the request's parameters calls beginCase() again
        // for a guide.
        ECTestData::beginCase(gateway(), ECTestData::User::Manager);
        m_start = m_stage.push(new QWidget);
    }
    void cleanup()
    {
        // First of all the sink goes: one case installs a lambda that refers to a local list,
        // which no longer exists by now, and a line logged during the reset would write into it.
        // QtTest runs cleanup() after a failed case too.
        QNLogging::setSink({});
        // An error or a held answer set up by one case would otherwise still be in force for the
        // next.
        gateway().clearBehaviours();
        QVERIFY(m_stage.reset());
    }

    void tileShowsThatIndicatorsCurve()
    {
        ECStatisticsPassengerFlowController *page = open({ECTestFlow::option("dateType", 0)});
        QVERIFY(page);
        QVERIFY(settled(page));
        ECStatisticsItemsPageView *pager = page->itemePageView();
        QVERIFY(pager && pager->isVisible());
        QCOMPARE(pfTileNames(pager), (QStringList{"访客数", "浏览量", "新访客数", "老访客数", "人均浏览量", "跳失率", "平均停留时长"}));
        QCOMPARE(pager->btnList().at(0)->btnCountLabel()->text(), QStringLiteral("1,280"));
        QCOMPARE(pager->btnList().at(0)->btnScalLabel()->text(), QStringLiteral("3.2%"));
        // The load itself selects the first tile, hence the picture for the selected state; the
        // falling direction is told by the arrow, the rate has no sign.
        QCOMPARE(pager->btnList().at(0)->imageName(), QStringLiteral("ECStatisticsBusiness_Select_Down"));
        QVERIFY(pager->btnList().at(0)->showSelect());
        // The first indicator's curve, titled by its line.
        QCOMPARE(lastChartParam().value("indexId").toString(), QStringLiteral("uv"));
        QCOMPARE(page->linesTitlelabel()->text(), QStringLiteral("访客数"));
        QCOMPARE(ECTestFlow::shownLabels(page->waveLine()), kPfDays);
        QN_TAP(pager->btnList().at(1));
        QVERIFY(settled(page));
        // One request from the load and one from this tap.
        QCOMPARE(QNTestRequests::params(gateway(), kFlowChartRoute).size(), 2);
        QCOMPARE(lastChartParam().value("indexId").toString(), QStringLiteral("pv"));
        QCOMPARE(page->linesTitlelabel()->text(), QStringLiteral("浏览量"));
        QVERIFY(page->linesTitlelabel()->isVisible());
        const QNCurveAttributeModelPtr chart = page->waveLine()->curveAttributeModel();
        QVERIFY(chart);
        // The u makes the literal unsigned, as QCOMPARE needs the type the getter returns.
        QCOMPARE(chart->curveAttributeLineType(), 0u);
        QCOMPARE(chart->linesArray().size(), 1);
        QCOMPARE(chart->linesArray().first()->pathColor(), QNStyleKit::theme("kMain_one"));
        QCOMPARE(chart->linesArray().first()->maxLineValue(), 5630.0);
        // One point for each label of the hour axis: 0 to 24 in steps of four makes seven.
        QCOMPARE(chart->linesArray().first()->pointArray().size(), 7);
        QCOMPARE(ECTestFlow::shownLabels(page->waveLine()), kPfDays);
        // The chosen tile again sends nothing.
        QN_TAP(pager->btnList().at(1));
        // The pager reports only a change of tile, so the count is still two.
        QCOMPARE(QNTestRequests::params(gateway(), kFlowChartRoute).size(), 2);
        QCOMPARE(page->selectedTabIndex(), 1);
        // The section grew by the fixed step; the pager's container is the pager's height.
        QCOMPARE(page->flowIndexHeiCon()->constant(), 235.0);
        // The guide's case finds the same 220 with a pager only 110 high, so the step does not
        // depend on the rows of tiles.
        QCOMPARE(page->scrollowContentHeightCon()->constant(), page->scrollowContentHeight() + 220);
    }

    void secondPageBySwipeKeptAcrossReloads()
    {
        ECStatisticsPassengerFlowController *page = open({ECTestFlow::option("dateType", 0)});
        QVERIFY(page);
        QVERIFY(settled(page));
        ECStatisticsItemsPageView *pager = page->itemePageView();
        QN_SWIPE(pager->btnList().at(1), QPoint(-220, 0));
        QTRY_COMPARE(pager->currentIndex(), 1);
        // Still the one request of the load: turning the page chooses no tile and asks for no
        // curve.
        QCOMPARE(QNTestRequests::params(gateway(), kFlowChartRoute).size(), 1);
        // The rate line: its labels are the days and its values the server's texts.
        QN_TAP(pager->btnList().at(5));
        QVERIFY(settled(page));
        QCOMPARE(lastChartParam().value("indexId").toString(), QStringLiteral("bounceRate"));
        QCOMPARE(page->linesTitlelabel()->text(), QStringLiteral("跳失率"));
        // A number although the server sends the rate as text, so the page has converted it for
        // the curve.
        QCOMPARE(page->waveLine()->curveAttributeModel()->linesArray().first()->maxLineValue(), 37.1);
        // The same selection again: the second page opens with the sixth tile chosen, and its
        // curve is asked for again.
        load(page, {ECTestFlow::option("dateType", 0)});
        QVERIFY(settled(page));
        // One page width, taken from the widget itself because the page decides it here. The
        // qualifier picks the width of QWidget, and the cast matches the type of the offset.
        QTRY_COMPARE(pager->scrollow()->contentOffset().x(), double(pager->QWidget::width()));
        QCOMPARE(pager->currentIndex(), 1);
        QVERIFY(pager->leftBtn()->isVisible());
        QVERIFY(!pager->rightBtn()->isVisible());
        QVERIFY(pager->btnList().at(5)->showSelect());
        QN_REACHABLE(pager->btnList().at(5));
        QCOMPARE(lastChartParam().value("indexId").toString(), QStringLiteral("bounceRate"));
        QCOMPARE(page->linesTitlelabel()->text(), QStringLiteral("跳失率"));
    }

    void shorterListClampsTheChosenTile()
    {
        ECStatisticsPassengerFlowController *page = open({ECTestFlow::option("dateType", 0)});
        QVERIFY(page);
        QVERIFY(settled(page));
        ECStatisticsItemsPageView *pager = page->itemePageView();
        QN_TAP(pager->rightBtn());
        QTRY_COMPARE(pager->currentIndex(), 1);
        // The seventh and last tile, index 6, which a list of three cannot hold.
        QN_TAP(pager->btnList().at(6));
        QVERIFY(settled(page));
        QCOMPARE(lastChartParam().value("indexId").toString(), QStringLiteral("stayTime"));
        // The 30 days have three indicators: the last of them is chosen.
        load(page, {ECTestFlow::option("dateType", 3)});
        QVERIFY(settled(page));
        // The same pager object serves both lists, but its tiles are those of the new one, so
        // btnList() is read again after the load.
        QCOMPARE(pfTileNames(pager), (QStringList{"访客数", "浏览量", "新访客数"}));
        QCOMPARE(pager->btnList().at(0)->btnCountLabel()->text(), QStringLiteral("38,400"));
        // The kept position 6 is cut to the last index of the new list: of 6 and 3 - 1 the smaller
        // is 2.
        QCOMPARE(page->selectedTabIndex(), 2);
        QVERIFY(pager->btnList().at(2)->showSelect());
        // Three tiles fit on one page, so both arrows are gone although the pager stood on its
        // second page before.
        QVERIFY(!pager->leftBtn()->isVisible());
        QVERIFY(!pager->rightBtn()->isVisible());
        QCOMPARE(lastChartParam().value("indexId").toString(), QStringLiteral("newUv"));
        QCOMPARE(lastChartParam().value("dateType").toInt(), 3);
        const QStringList weeks{"11-23", "11-30", "12-07", "12-14"};
        QCOMPARE(page->waveLine()->curveAttributeModel()->timesArray(), weeks);
        // Only the first four of the shown labels are compared with the four dates.
        QCOMPARE(ECTestFlow::shownLabels(page->waveLine()).mid(0, 4), weeks);
    }

    // While a tile's curve is on its way the loading view covers the page, but the hub may
    // reload it: the new list opens another indicator, whose curve must stay when the earlier
    // one arrives late.
    void lateChartOfAnEarlierChoiceIsDropped()
    {
        ECStatisticsPassengerFlowController *page = open({ECTestFlow::option("dateType", 0)});
        QVERIFY(page);
        QVERIFY(settled(page));
        ECStatisticsItemsPageView *pager = page->itemePageView();
        QN_TAP(pager->rightBtn());
        QTRY_COMPARE(pager->currentIndex(), 1);
        // Set before the tap, whose request is the one to hold. It works once, so the chart
        // request of the reload below is answered at once.
        ECTestFlow::holdOnce(gateway(), kFlowChartRoute);
        QN_TAP(pager->btnList().at(6));
        // Waits until the tap's request is really held. Without this the reload could come first
        // and its own request be the one held back.
        QTRY_COMPARE(gateway().heldCount(kFlowChartRoute), 1);
        load(page, {ECTestFlow::option("dateType", 3)});
        // Waits for the title of the new curve, as one request is deliberately still open at this
        // point.
        QTRY_COMPARE(page->linesTitlelabel()->text(), QStringLiteral("新访客数"));
        QCOMPARE(lastChartParam().value("indexId").toString(), QStringLiteral("newUv"));
        // Noted before the release, so that the same 2470 afterwards shows the late curve did not
        // replace this one.
        QCOMPARE(page->waveLine()->curveAttributeModel()->linesArray().first()->maxLineValue(), 2470.0);
        // Then the earlier tile's curve arrives, and changes nothing.
        gateway().release(kFlowChartRoute);
        // The late answer has to be through before the checks below; read too early, they would
        // hold simply because it had not arrived.
        QTRY_COMPARE(QNTestTransfers::running(), 0);
        QVERIFY(!page->isLoadingShown());
        QCOMPARE(page->linesTitlelabel()->text(), QStringLiteral("新访客数"));
        QCOMPARE(page->waveLine()->curveAttributeModel()->linesArray().first()->maxLineValue(), 2470.0);
        QCOMPARE(page->waveLine()->curveAttributeModel()->timesArray(), (QStringList{"11-23", "11-30", "12-07", "12-14"}));
        QVERIFY(pager->btnList().at(2)->showSelect());
        // The late answer is dropped silently, without a message to the user.
        QVERIFY(!QNTestToast::shown());
    }

    // An empty toast marks the one row that counts as a success: a valid answer with no
    // indicators. The other three are failures of different kinds: data that is a string, an error
    // code, and a zero error code with a false success flag.
    void emptyOrFailedListLeavesThePager_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("toast");
        QTest::newRow("empty list") << "empty" << QString();
        QTest::newRow("data no object") << "no data" << "客流数据有误，请稍后重试";
        QTest::newRow("server error") << "error" << "系统繁忙，请稍后再试";
        QTest::newRow("success flag false") << "refused" << "数据加载失败，请稍后重试";
    }
    void emptyOrFailedListLeavesThePager()
    {
        QFETCH(QString, how);
        QFETCH(QString, toast);
        ECStatisticsPassengerFlowController *page = open({ECTestFlow::option("dateType", 0)});
        QVERIFY(page);
        QVERIFY(settled(page));
        // Counted after the normal first load, so the comparison further down shows that the
        // second load asked for no curve.
        const int charts = int(QNTestRequests::params(gateway(), kFlowChartRoute).size());
        // The answers are changed only after open(), so the page already has seven tiles and a
        // curve that can be kept or cleared.
        if (how == "empty")
            gateway().setFixture(kFlowIndexRoute, QJsonObject{{"errcode", "0"}, {"data", QJsonObject{{"indexDataList", QJsonArray()}}}});
        else if (how == "no data")
            gateway().setFixture(kFlowIndexRoute, QJsonObject{{"errcode", "0"}, {"data", "none"}});
        else if (how == "refused")
            gateway().setFixture(kFlowIndexRoute, QJsonObject{{"errcode", "0"}, {"data", QJsonObject{{"success", false}}}});
        else {
            SandboxGateway::Behaviour error;
            error.errcode = QStringLiteral("50001");
            // The server's own message is expected on screen here. In the other two failing rows
            // the answer holds no text, so the page supplies it.
            error.errmsg = toast;
            gateway().setBehaviour(kFlowIndexRoute, error);
        }
        load(page, {ECTestFlow::option("dateType", 2)});
        QVERIFY(settled(page));
        // One request from open() and one from this load, which shows that the changed answer was
        // really asked for.
        QCOMPARE(QNTestRequests::params(gateway(), kFlowIndexRoute).size(), 2);
        QCOMPARE(QNTestRequests::params(gateway(), kFlowChartRoute).size(), charts);
        // The tiles stay as they were.
        QCOMPARE(page->itemePageView()->btnList().size(), 7);
        QVERIFY(page->itemePageView()->isVisible());
        // Only the empty list clears the curve. A failure shows its message and keeps the old
        // title and curve.
        if (toast.isEmpty()) {
            // The chart is cleared and titled "-".
            QCOMPARE(page->linesTitlelabel()->text(), QStringLiteral("-"));
            QVERIFY(!page->waveLine()->curveAttributeModel());
            QVERIFY(ECTestFlow::shownLabels(page->waveLine()).isEmpty());
        } else {
            QVERIFY(QNTestToast::appears(toast));
            QCOMPARE(page->linesTitlelabel()->text(), QStringLiteral("访客数"));
            QCOMPARE(ECTestFlow::shownLabels(page->waveLine()), kPfDays);
        }
    }

    void failedChartKeepsTheCurve()
    {
        ECStatisticsPassengerFlowController *page = open({ECTestFlow::option("dateType", 0)});
        QVERIFY(page);
        QVERIFY(settled(page));
        SandboxGateway::Behaviour error;
        error.errcode = QStringLiteral("50001");
        error.errmsg = QStringLiteral("图表加载失败");
        // Set after the first load, so there is a curve to keep when the next request fails.
        gateway().setBehaviour(kFlowChartRoute, error);
        QN_TAP(page->itemePageView()->btnList().at(3));
        QVERIFY(QNTestToast::appears(QStringLiteral("图表加载失败")));
        QVERIFY(settled(page));
        QCOMPARE(page->linesTitlelabel()->text(), QStringLiteral("访客数"));
        QCOMPARE(ECTestFlow::shownLabels(page->waveLine()), kPfDays);
        // The selection stays on the tapped fourth tile, while the title and curve are still those
        // of the first.
        QVERIFY(page->itemePageView()->btnList().at(3)->showSelect());
    }

    void chartWithoutLinesKeepsTheTitle()
    {
        ECStatisticsPassengerFlowController *page = open({ECTestFlow::option("dateType", 0)});
        QVERIFY(page);
        QVERIFY(settled(page));
        // The inner data array holds the lines, so this is a valid answer with none, not a
        // failure.
        gateway().setFixture(kFlowChartRoute, QJsonObject{{"errcode", "0"}, {"data", QJsonObject{{"data", QJsonArray()}}}});
        QN_TAP(page->itemePageView()->btnList().at(2));
        QVERIFY(settled(page));
        QCOMPARE(lastChartParam().value("indexId").toString(), QStringLiteral("newUv"));
        // There is a model without lines, unlike after an empty indicator list, where the model is
        // null and the title becomes "-". Here the title keeps the last line's name, as no new
        // line brings another.
        QVERIFY(page->waveLine()->curveAttributeModel());
        QVERIFY(page->waveLine()->curveAttributeModel()->linesArray().isEmpty());
        QVERIFY(page->waveLine()->allLineLayers().isEmpty());
        QCOMPARE(page->linesTitlelabel()->text(), QStringLiteral("访客数"));
    }

    void requestCarriesOptionsThenTheHubsParameters()
    {
        // Replaces the manager that init() set up, and has to come before open(), whose requests
        // depend on the user.
        ECTestData::beginCase(gateway(), ECTestData::User::Guide);
        QStringList logged;
        // Installed before open(), so that the lines of the first load are caught. The lambda
        // refers to the local list, so cleanup() has to remove it.
        QNLogging::setSink([&logged](const QString &line) { logged.append(line); });
        ECStatisticsPassengerFlowController *page =
            open({ECTestFlow::option("dateType", 2), ECTestFlow::option("bizType", 5), ECTestFlow::option("", 9),
                  ECTestFlow::option("phone", "13912345678"), ECTestFlow::option("channel", QJsonValue())},
                 1);
        QVERIFY(page);
        QVERIFY(settled(page));
        const QJsonObject param = QNTestRequests::params(gateway(), kFlowIndexRoute).last();
        QCOMPARE(param.value("dateType").toInt(), 2);
        // The hub's business view wins over an option of the same key.
        QCOMPARE(param.value("bizType").toInt(), 1);
        // Not among the options above: the page adds it for a guide.
        QCOMPARE(param.value("guideWid").toString(), QStringLiteral("10006"));
        QCOMPARE(param.value("phone").toString(), QStringLiteral("13912345678"));
        QVERIFY(!param.contains(""));
        QVERIFY(!param.contains("channel"));
        QCOMPARE(lastChartParam().value("bizType").toInt(), 1);
        QCOMPARE(lastChartParam().value("indexId").toString(), QStringLiteral("uv"));
        // The guide's own figures.
        QCOMPARE(pfTileNames(page->itemePageView()), (QStringList{"访客数", "浏览量"}));
        // Two tiles make a single row, so the pager and its container are 110 high, not 235.
        QCOMPARE(page->itemePageView()->height(), 110.0);
        QCOMPARE(page->flowIndexHeiCon()->constant(), 110.0);
        QCOMPARE(page->scrollowContentHeightCon()->constant(), page->scrollowContentHeight() + 220);
        // The parameters reach the debug log between two separators, the guide and the phone
        // not in the clear.
        const qsizetype at = logged.indexOf(logged.filter(QStringLiteral(">>>>>>>>>>>>>>>>>>>>>>>>")).value(0));
        QVERIFY(at >= 0);
        QVERIFY(logged.value(at).contains(QStringLiteral("queryClientFlowDataSuccessBlock")));
        // The three lines follow one another: a separator with the block's name, the parameters, a
        // closing separator. value() also copes with an index past the end.
        const QString params = logged.value(at + 1);
        QVERIFY2(params.contains(QStringLiteral("dateType")), qPrintable(params));
        // The key stays readable and only its value is masked, so the log still shows that a guide
        // was sent.
        QVERIFY2(params.contains(QStringLiteral("\"guideWid\":\"***\"")), qPrintable(params));
        QVERIFY2(!params.contains(QStringLiteral("10006")), qPrintable(params));
        QVERIFY2(!params.contains(QStringLiteral("13912345678")), qPrintable(params));
        QVERIFY(logged.value(at + 2).contains(QStringLiteral(">>>>>>>>>>>>>>>>>>>>>>>>")));
        // Looks at the whole log, as the number could also slip out in a line other than the one
        // with the parameters.
        for (const QString &line : logged)
            QVERIFY2(!line.contains(QStringLiteral("13912345678")), qPrintable(line));
    }

    void promptButtonOpensTheExplanations()
    {
        ECStatisticsPassengerFlowController *page = open({ECTestFlow::option("dateType", 0)});
        QVERIFY(page);
        QVERIFY(settled(page));
        QVERIFY(page->headerView()->isVisible());
        QN_TAP(page->headerPromptBtn());
        ECStatisticsDesMonostratumController *pop = page->desMonostratumController();
        QTRY_VERIFY(pop->isShown());
        QVERIFY(pop->isVisible());
        // The section's two texts, their names in the bold face.
        QCOMPARE(pop->dataArray().size(), 2);
        // The closing font tag directly after the name shows that the bold face covers the name
        // only and ends before the explanation.
        QVERIFY(pop->dataArray().at(0).contains(QStringLiteral("访客数</font>：统计时间内进店的去重人数")));
        QVERIFY(pop->dataArray().at(1).contains(QStringLiteral("跳失率</font>：只浏览一个页面就离开的访客占比")));
        // The pop-up has to be closed before the second half, or the last check would find it
        // still open from the first tap.
        pop->tapAction();
        // With no explanation texts nothing opens.
        gateway().setFixture(kFlowIndexRoute, QJsonObject{{"errcode", "0"}, {"data", QJsonObject{{"indexDataList", QJsonArray()}}}});
        load(page, {ECTestFlow::option("dateType", 0)});
        QVERIFY(settled(page));
        QN_TAP(page->headerPromptBtn());
        QVERIFY(!pop->isShown());
    }
};

QN_TEST_MAIN(tst_ECStatisticsPassengerFlowPage)
#include "tst_ECStatisticsPassengerFlowPage.moc"
