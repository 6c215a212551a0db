// The customer group page against the sandbox gateway, as the hub hands it a selection: the
// customer scale, new customers, average ticket and the distribution legend as rendered, the two
// distribution buttons, the zero-sum and missing distributions, the explanation pop-up, a refusal,
// an answer that is no analysis, and an older answer arriving after a newer one.

#include "QNTestMain.h"
#include "ECStaticTabBarController.h"
#include "ECStatisticCustomerGroupPastCell.h"
#include "ECStatisticCustomerGroupPastView.h"
#include "ECStatisticCustomerGroupScalView.h"
#include "ECStatisticsCustomerGroupController.h"
#include "ECStatisticsCustomerGroupPillButton.h"
#include "ECStatisticsCustomerGroupViewModel.h"
#include "ECStatisticsDesMonostratumController.h"
#include "ECStatisticsFiltrateTypeItemModel.h"
#include "ECStatisticsSectionHeader.h"
#include "ECTestData.h"
#include "QNBaseViewController.h"
#include "QNButton.h"
#include "QNLog.h"
#include "QNPDChartView.h"
#include "QNPageMenuView.h"
#include "QNPageHarness.h"
#include "QNStyleKit.h"
#include "QNTestInput.h"
#include "QNTestToast.h"
#include "QNTestTransfers.h"
#include "QNWave.h"
#include "QNWavePoperView.h"
#include "SandboxGateway.h"

#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

namespace {
// Used to plant fixtures, to hold and release answers and to find the request among those
// received, so it has to equal the gateway's route key exactly.
const QString kCgRoute = QStringLiteral("/zodud/ec/data/queryClientGroupAnalyze");

// Takes six hex digits without the hash sign, which is put in front here.
QColor cgHex(const char *text) { return QColor(QString::fromLatin1("#") + QLatin1String(text)); }

// Allows 6 steps per channel for colours read from a painted image: a red of 70 against 75 passes,
// 68 does not. Alpha is not compared.
bool cgNear(const QColor &a, const QColor &b)
{
    return std::abs(a.red() - b.red()) <= 6 && std::abs(a.green() - b.green()) <= 6 && std::abs(a.blue() - b.blue()) <= 6;
}

ECStatisticsFiltrateTypeItemModelPtr cgOption(const QString &key, const QJsonValue &value)
{
    auto option = std::make_shared<ECStatisticsFiltrateTypeItemModel>();
    option->requestKey = key;
    option->value = value;
    return option;
}

// Legend rows as shown: "<name> <share>" top to bottom.
QStringList cgLegend(ECStatisticCustomerGroupPastView *legend)
{
    QStringList rows;
    const int count = legend->tableView()->numberOfRowsInSection(0);
    for (int r = 0; r < count; ++r) {
        // A row without a cell is listed as "(not shown)" instead of being dropped, so the list
        // keeps one entry per row and a failed comparison shows which row had none.
        auto *cell = qobject_cast<ECStatisticCustomerGroupPastCell *>(legend->tableView()->cellForRowAtIndexPath({0, r}));
        rows.append(cell ? cell->cellTitleLabel()->text() + QLatin1Char(' ') + cell->cellScalLabel()->text()
                         : QStringLiteral("(not shown)"));
    }
    return rows;
}

// The new-customer legend's names, left to right.
QStringList cgLineLegend(ECStatisticsCustomerGroupController *page)
{
    QList<QWidget *> items = page->waveLineTitleContent()->findChildren<QWidget *>(QStringLiteral("legendItem"));
    // findChildren() follows the object tree, not the screen, so the items are put in order by
    // their x position.
    std::sort(items.begin(), items.end(), [](QWidget *a, QWidget *b) { return a->x() < b->x(); });
    QStringList names;
    // findChild() returns the first label it meets, so the name's label has to come before the
    // mark's label in the item; the mark's would give an empty text.
    for (QWidget *item : items)
        names.append(item->findChild<QLabel *>()->text());
    return names;
}
} // namespace

// All cases share one harness and one gateway; init() sets the gateway and the user before each
// case and cleanup() resets the stage after it. loadedPage() stores the page in m_page, which
// piePixel() reads, so a case must load a page before it looks at the pie. Loading only starts a
// request; cases wait with answered() or a retrying check before they compare figures.
class tst_ECStatisticsCustomerGroupPage : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Declared after m_dir and so destroyed before it: the directory handed over in initTestCase()
    // still exists while the harness goes down.
    QNPageHarness m_stage;
    // Becomes null by itself when the page is deleted, so no stale pointer is carried from one
    // case to the next.
    QPointer<ECStatisticsCustomerGroupController> m_page;

    SandboxGateway &gateway() { return *m_stage.gateway(); }

    // The page on screen, handed a selection as the hub hands it, loading.
    ECStatisticsCustomerGroupController *loadedPage(qint64 bizType, const QList<ECStatisticsFiltrateTypeItemModelPtr> &selection)
    {
        // The selection and bizType are set before loadRequestData(), since the request is built
        // from them. The page is returned while the answer is still under way.
        m_page = m_stage.push(new ECStatisticsCustomerGroupController);
        m_page->setSelectFiltrateTypes(selection);
        m_page->setBizType(bizType);
        m_page->loadRequestData();
        return m_page;
    }

    // Waits as a user waits: the loading indicator gone and the figures (or the refusal) shown.
    bool answered(ECStatisticsCustomerGroupController *page)
    {
        // Needs both: no loading indicator and a filled label. On a page that already shows
        // figures the label is filled from before, so after a reload only the indicator decides
        // and the caller has to check the figures itself.
        return QTest::qWaitFor([page] { return !page->isLoadingShown() && !page->totalCustomerLabel()->text().isEmpty(); },
                               ECTestData::kPatienceMs);
    }

    // Scrolls the page as a user does until the distribution block is in view.
    bool scrolledToDistribution(ECStatisticsCustomerGroupController *page)
    {
        // value(0) gives a null pointer while there are no buttons, where at(0) would be out of
        // range.
        return QNTestInput::scroll(page->touchScrollView()->viewport(), QPoint(0, -1200))
               && QNTestInput::settle(page->pastryButtons().value(0));
    }

    // The angle is in radians from three o'clock and grows clockwise, because y grows downwards:
    // -pi/2 is the top, 0 the right, pi/2 the bottom. A fifth of a turn from the top is 72
    // degrees, well inside a first slice of 42.5 percent, which ends at 153. The radius is in
    // widget pixels and must land on the painted part. Each call grabs the pie anew, so a retrying
    // check sees the current painting.
    QColor piePixel(double angle, double radius)
    {
        QNPDChartView *pie = m_page->pipeView();
        const QPoint at(int(std::lround(pie->width() / 2.0 + radius * std::cos(angle))),
                        int(std::lround(pie->height() / 2.0 + radius * std::sin(angle))));
        return pie->grab().toImage().pixelColor(at);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(ECTestData::start(m_stage, m_dir));
    }
    void cleanupTestCase() { m_stage.finish(); }
    // Every case begins as the manager; one that needs another user switches itself, and the next
    // case does not inherit that.
    void init() { ECTestData::beginCase(gateway(), ECTestData::User::Manager); }
    void cleanup() { QVERIFY(m_stage.reset()); }

    // As a tab of the store data hub: the user picks the tab, the hub hands over its selection.
    void loadsAsTheHubsTab()
    {
        ECStaticTabBarController *hub = ECTestData::openHub(*m_stage.navigation(), {});
        QVERIFY(hub);
        const int index = int(hub->titles().indexOf(QStringLiteral("客群分析")));
        QVERIFY2(index >= 0, qPrintable(hub->titles().join(',')));
        QStringList log;
        // Set just before the tap and taken away once the tab is in, so lines logged while the hub
        // was opening do not count towards the single report expected below.
        QNLogging::setSink([&log](const QString &line) { log << line; });
        QN_TAP(hub->menuView(), hub->menuView()->itemRect(index).center().toPoint());
        QTRY_VERIFY(qobject_cast<ECStatisticsCustomerGroupController *>(hub->selectedViewController()));
        QNLogging::setSink({});
        // Entering the tab reports its element.
        const QStringList taps = log.filter(QStringLiteral("elementid"));
        QVERIFY2(taps.size() == 1 && taps.first().contains(QStringLiteral("customergroup")), qPrintable(taps.join('\n')));
        auto *page = qobject_cast<ECStatisticsCustomerGroupController *>(hub->selectedViewController());
        // The test never calls loadRequestData() here, so these figures show that the hub itself
        // handed over its selection and started the loading.
        QTRY_COMPARE(page->totalCustomerLabel()->text(), QStringLiteral("累计客户：12860人"));
        QVERIFY(page->totalCustomerLabel()->isVisible());
        QCOMPARE(page->pageController(), hub);
        QCOMPARE(page->avageTitleValueLabel()->text(), QStringLiteral("平均客单价:128.50元"));
        // A finger on either chart holds the hub's pages still until it lifts.
        for (QNWave *wave : {page->waveLines(), page->waveAverage()}) {
            QVERIFY(wave && wave->isVisible());
            // Scrolls in steps of 120 until the chart's centre is really visible, at most 30
            // times, 3600 in all, so a chart that never comes into view cannot hang the case.
            for (int turn = 0; turn < 30 && !wave->visibleRegion().contains(wave->rect().center()); ++turn)
                QVERIFY(QNTestInput::scroll(wave->parentWidget(), QPoint(0, -120)));
            QVERIFY(hub->scrollEnable());
            const QPoint centre = wave->rect().center();
            // QTest sends a press to the very widget it is given, without looking for a child
            // beneath the point. The child at the centre, if there is one, is therefore addressed
            // itself, with the point mapped into its coordinates.
            QWidget *touched = wave->childAt(centre) ? wave->childAt(centre) : wave;
            const QPoint at = touched->mapFrom(wave, centre);
            QVERIFY(QNTestInput::settle(touched, at));
            QTest::mousePress(touched, Qt::LeftButton, {}, at);
            QTRY_VERIFY(!hub->scrollEnable());
            // The release has to give the hub its scrolling back before the loop goes on, because
            // the turn for the second chart begins by requiring it.
            QTest::mouseRelease(touched, Qt::LeftButton, {}, at);
            QTRY_VERIFY(hub->scrollEnable());
        }
    }

    void showsScaleTrendsAndPaymentDistribution()
    {
        // The sandbox answers according to the selection: in these cases dateType 2 brings 12860
        // customers, 0 brings 12873 and 3 brings 13120, so the figure in the heading tells which
        // answer is on the page.
        ECStatisticsCustomerGroupController *page = loadedPage(0, {cgOption("dateType", 2)});
        QVERIFY(answered(page));
        QTRY_COMPARE(page->totalCustomerLabel()->text(), QStringLiteral("累计客户：12860人"));
        QVERIFY(page->totalCustomerLabel()->isVisible());
        ECStatisticCustomerGroupScalView *scale = page->scalView();
        QCOMPARE(scale->fansScalLabel()->text(), QStringLiteral("35.2%"));
        QCOMPARE(scale->memberScalLabel()->text(), QStringLiteral("45.5%"));
        QVERIFY(scale->fansView()->isVisible());
        QCOMPARE(scale->fansScalLabel()->palette().color(QPalette::WindowText), cgHex("127262"));
        QCOMPARE(scale->memberLabel()->palette().color(QPalette::WindowText), cgHex("4A23DD"));
        // The share is taken of the whole bar's width; one pixel is allowed for rounding to whole
        // pixels.
        QVERIFY(std::abs(scale->memberView()->width() - 0.455 * scale->width()) <= 1);

        // New customers: three lines, the first leftmost.
        QCOMPARE(cgLineLegend(page), (QStringList{"客户", "粉丝", "会员"}));
        QCOMPARE(page->waveLines()->curveAttributeModel()->linesArray().size(), 3);
        QCOMPARE(page->waveLines()->titleArray().size(), 7);
        // Average ticket: the first line's name, the average with the currency unit.
        QCOMPARE(page->avageTitleLabel()->text(), QStringLiteral("客单价"));
        QCOMPARE(page->avageTitleValueLabel()->text(), QStringLiteral("平均客单价:128.50元"));
        QCOMPARE(page->waveAverage()->curveAttributeModel()->saverageValue(), QStringLiteral("128.50"));

        // The payment distribution after every answer: shares rounded halves away from zero.
        QVERIFY(scrolledToDistribution(page));
        // 42.5 reads 43%, and since each share is rounded on its own the four add up to 101, not
        // 100.
        QCOMPARE(cgLegend(page->pasttyMeView()),
                 (QStringList{"100元以下 43%", "100-500元 30%", "500-1000元 20%", "1000元以上 8%"}));
        QCOMPARE(page->pipeView()->numLabel()->text(), QStringLiteral("1280"));
        QCOMPARE(page->pipeView()->totalLabel()->text(), QStringLiteral("支付客户"));
        QList<ECStatisticsCustomerGroupPillButton *> pills = page->pastryButtons();
        QCOMPARE(pills.size(), 2);
        QCOMPARE(pills.at(0)->currentTitle(), QStringLiteral("充值"));
        QVERIFY(!pills.at(0)->isSelected());
        QVERIFY(pills.at(1)->isSelected());
        // The first slice (42.5 of the room from the top) is painted in the first colour.
        QTRY_VERIFY(cgNear(piePixel(-M_PI / 2 + 0.2 * 2 * M_PI, 72), cgHex("4B9EFF")));

        // The request carried the option and the hub's parameters.
        const QList<SandboxGateway::Received> sent = gateway().received();
        auto request = std::find_if(sent.begin(), sent.end(),
                                    [](const SandboxGateway::Received &r) { return r.routeKey == kCgRoute; });
        // Checked before the iterator is used: if no request went to the route, it is the end
        // iterator and must not be dereferenced.
        QVERIFY(request != sent.end());
        const QJsonObject param = QJsonDocument::fromJson(request->body).object().value("param").toObject();
        QCOMPARE(param.value("dateType").toInt(), 2);
        QCOMPARE(param.value("bizType").toInt(), 0);
        // Read through a QVariant so that the store number passes whether it was sent as a number
        // or as text.
        QCOMPARE(param.value("storeId").toVariant().toString(), QStringLiteral("7020"));
    }

    // Items 70 wide, right-aligned from the content's end, 75 apart; the first line leftmost;
    // each mark is its line's colour: blue, green, then purple for the third and every later.
    void newCustomerLegendStandsRightAligned_data()
    {
        QTest::addColumn<int>("lines");
        QTest::addColumn<int>("contentWidth");
        QTest::addColumn<QStringList>("marks"); // left to right
        // Two lines leave the content as wide as three do, 245, so the legend then starts further
        // right instead of the content shrinking.
        QTest::newRow("customers and members") << 2 << 245
                                               << QStringList{"ECStatistics_CL_blue", "ECStatistics_CL_green"};
        QTest::newRow("three lines") << 3 << 245
                                     << QStringList{"ECStatistics_CL_blue", "ECStatistics_CL_green", "ECStatistics_CL_purple"};
        QTest::newRow("five lines fill a 375 screen")
            << 5 << 375
            << QStringList{"ECStatistics_CL_blue", "ECStatistics_CL_green", "ECStatistics_CL_purple", "ECStatistics_CL_purple",
                           "ECStatistics_CL_purple"};
    }
    void newCustomerLegendStandsRightAligned()
    {
        QFETCH(int, lines);
        QFETCH(int, contentWidth);
        QFETCH(QStringList, marks);
        QJsonArray trend;
        QStringList names;
        // Builds as many lines as the row asks for, numbered in the order they are sent, so the
        // names read from left to right prove that the positions follow that order.
        for (int i = 0; i < lines; ++i) {
            names.append(QStringLiteral("线%1").arg(i + 1));
            trend.append(QJsonObject{{"name", names.last()}, {"data", QJsonArray{QJsonArray{"12-20", "3"}}}});
        }
        const QJsonObject data{{"clientNum", "9"}, {"fansMemberChartVo", QJsonObject{{"data", trend}}}};
        // Must be in place before loadedPage(), which sends the request. It answers the route with
        // just the count and the trend, and the page has to cope with the other parts being
        // absent.
        gateway().setFixture(kCgRoute, QJsonObject{{"errcode", "0"}, {"errmsg", "ok"}, {"data", data}});
        ECStatisticsCustomerGroupController *page = loadedPage(0, {});
        QVERIFY(answered(page));
        QCOMPARE(page->waveLineTitleContent()->width(), contentWidth);
        QCOMPARE(cgLineLegend(page), names);
        QList<QWidget *> items = page->waveLineTitleContent()->findChildren<QWidget *>(QStringLiteral("legendItem"));
        std::sort(items.begin(), items.end(), [](QWidget *a, QWidget *b) { return a->x() < b->x(); });
        QStringList shownMarks;
        for (int i = 0; i < items.size(); ++i) {
            QCOMPARE(items.at(i)->width(), 70);
            // Right edges, counted back from the content's end. Three lines in 245 end at 95, 170
            // and 245, so they start at 25, 100 and 175; five in 375 start at 5.
            QCOMPARE(items.at(i)->x() + 70, contentWidth - 75 * (lines - 1 - i));
            const QList<QLabel *> labels = items.at(i)->findChildren<QLabel *>();
            for (QLabel *label : labels) {
                // An item also holds the label with its name, so the mark is picked out by its
                // object name. That name tells the colour, and the pixmap check below catches a
                // mark whose image did not load.
                if (label->objectName().startsWith(QLatin1String("ECStatistics_CL_"))) {
                    shownMarks.append(label->objectName());
                    QVERIFY(!label->pixmap().isNull());
                }
            }
        }
        QCOMPARE(shownMarks, marks);
    }

    // The bar alone: W wide, each share measured against all of W, at most 100 %, never negative.
    void scaleBarShares_data()
    {
        // Expected texts and expected widths are separate columns because they can differ: a
        // negative share keeps its text but gets no width.
        QTest::addColumn<QString>("fans");
        QTest::addColumn<QString>("members");
        QTest::addColumn<QString>("fansText");
        QTest::addColumn<QString>("membersText");
        QTest::addColumn<double>("fansWidth"); // share of W; -1: the bar is hidden
        QTest::addColumn<double>("membersWidth");
        QTest::addColumn<bool>("fansColoured");
        QTest::addColumn<bool>("membersColoured");
        // A share of 0 hides its bar and takes the no-share colour, while its text still reads
        // "0%".
        QTest::newRow("0 and 45.5") << "0" << "45.5" << "0%" << "45.5%" << -1.0 << 0.455 << false << true;
        // 120 is cut to 100 in the text as well as in the width. Both bars then cover the full
        // width, as neither is reduced to make room for the other.
        QTest::newRow("120 and 100") << "120" << "100" << "100%" << "100%" << 1.0 << 1.0 << true << true;
        // The two odd inputs end differently: -20 leaves the bar visible with a width of 0,
        // whereas "abc" counts as 0 and hides it. Neither gets the share colour.
        QTest::newRow("negative and no number") << "-20" << "abc" << "-20%" << "0%" << 0.0 << -1.0 << false << false;
    }
    void scaleBarShares()
    {
        QFETCH(QString, fans);
        QFETCH(QString, members);
        QFETCH(double, fansWidth);
        QFETCH(double, membersWidth);
        QFETCH(bool, fansColoured);
        QFETCH(bool, membersColoured);
        // The bar needs a parent that is on screen, because isVisible() is true only when every
        // ancestor is shown too.
        auto *host = m_stage.push(new QNBaseViewController);
        // The host is its parent and deletes it. A child added to a parent already on screen stays
        // hidden until show() is called.
        auto *bar = new ECStatisticCustomerGroupScalView(QRect(20, 20, 325, 30), host);
        bar->show();
        bar->upscalView(fans, members);
        QTRY_VERIFY(bar->isVisible());
        // QTEST compares with the named column of the current row, which is why the two text
        // columns are not fetched above.
        QTEST(bar->fansScalLabel()->text(), "fansText");
        QTEST(bar->memberScalLabel()->text(), "membersText");
        QCOMPARE(bar->fansView()->isVisible(), fansWidth >= 0);
        QCOMPARE(bar->memberView()->isVisible(), membersWidth >= 0);
        // -1 only marks a hidden bar and is no width, so widths are compared for visible bars
        // alone.
        if (fansWidth >= 0)
            QVERIFY(std::abs(bar->fansView()->width() - fansWidth * 325) <= 1);
        if (membersWidth >= 0) {
            QVERIFY(std::abs(bar->memberView()->width() - membersWidth * 325) <= 1);
            // QRect::right() is x plus width minus 1, so a bar that reaches the end of 325 gives
            // 324. The width check alone would also pass for a bar standing at the left.
            QCOMPARE(bar->memberView()->geometry().right(), 324); // from the right edge
        }
        QCOMPARE(bar->fansLabel()->palette().color(QPalette::WindowText),
                 fansColoured ? cgHex("127262") : QNStyleKit::theme("kMain_four"));
        QCOMPARE(bar->memberScalLabel()->palette().color(QPalette::WindowText),
                 membersColoured ? cgHex("4A23DD") : QNStyleKit::theme("kMain_four"));
    }

    void distributionButtonsSwitchTheDistribution()
    {
        ECStatisticsCustomerGroupController *page = loadedPage(0, {cgOption("dateType", 2)});
        QVERIFY(answered(page));
        QVERIFY(scrolledToDistribution(page));
        // Counted after the answer has come, so any later request would raise the number compared
        // below.
        const int requests = gateway().received().size();
        QN_TAP(page->pastryButtons().at(0));
        QTRY_COMPARE(cgLegend(page->pasttyMeView()),
                     (QStringList{"无余额 40%", "0-200元 35%", "200-1000元 25%", "1000元以上 0%"}));
        QCOMPARE(page->pipeView()->numLabel()->text(), QStringLiteral("356"));
        QCOMPARE(page->pipeView()->totalLabel()->text(), QStringLiteral("充值客户"));
        QVERIFY(page->pastryButtons().at(0)->isSelected());
        QVERIFY(!page->pastryButtons().at(1)->isSelected());
        QVERIFY(page->pastryButtons().at(0)->titleFont().bold());
        QVERIFY(!page->pastryButtons().at(1)->titleFont().bold());
        // A tap redraws from the stored answer: no request.
        QCOMPARE(gateway().received().size(), requests);

        // Going back shows that the switch works both ways and that the first distribution can be
        // drawn again after the other.
        QN_TAP(page->pastryButtons().at(1));
        QTRY_COMPARE(page->pipeView()->numLabel()->text(), QStringLiteral("1280"));
        QCOMPARE(cgLegend(page->pasttyMeView()).size(), 4);
    }

    void zeroSumAndMissingDistributions()
    {
        // 今日: the recharge distribution is all zero.
        ECStatisticsCustomerGroupController *page = loadedPage(0, {cgOption("dateType", 0)});
        QVERIFY(answered(page));
        QTRY_COMPARE(page->totalCustomerLabel()->text(), QStringLiteral("累计客户：12873人"));
        // Fans 0: the fans bar hidden, its texts in the no-share colour.
        QVERIFY(!page->scalView()->fansView()->isVisible());
        QCOMPARE(page->scalView()->fansScalLabel()->text(), QStringLiteral("0%"));
        QCOMPARE(page->scalView()->fansLabel()->palette().color(QPalette::WindowText), QNStyleKit::theme("kMain_four"));
        // No average ticket lines: the chart draws none, the value still shows.
        QVERIFY(page->waveAverage()->curveAttributeModel()->linesArray().isEmpty());
        // The average comes from its own figure and not from the lines, so it is there although
        // the chart has none.
        QCOMPARE(page->avageTitleValueLabel()->text(), QStringLiteral("平均客单价:96.80元"));

        QVERIFY(scrolledToDistribution(page));
        QN_TAP(page->pastryButtons().at(0));
        QTRY_COMPARE(cgLegend(page->pasttyMeView()),
                     (QStringList{"无余额 0%", "0-200元 0%", "200-1000元 0%", "1000元以上 0%"}));
        // Nothing to share: the pie shows its no-data ring, not a slice colour.
        QTRY_VERIFY(cgNear(piePixel(M_PI / 2, 72), cgHex("4B9EFF")));
        // 4B9EFF is also the colour of the first category, so one point alone would say little;
        // the same colour at the bottom and at the right, a quarter turn apart, fits an undivided
        // ring.
        QVERIFY(cgNear(piePixel(0, 72), cgHex("4B9EFF")));

        // The guide's own view has no recharge line at all: the no-data state.
        ECTestData::beginCase(gateway(), ECTestData::User::GuideOnly);
        // The user is changed first, then the old page leaves, then a new one loads, so the
        // request below is answered for the guide and m_page no longer refers to the manager's
        // page.
        QVERIFY(m_stage.popToRoot());
        page = loadedPage(1, {cgOption("dateType", 2)});
        QVERIFY(answered(page));
        QTRY_COMPARE(page->totalCustomerLabel()->text(), QStringLiteral("累计客户：326人"));
        QVERIFY(scrolledToDistribution(page));
        QN_TAP(page->pastryButtons().at(0));
        // A missing distribution differs from an all-zero one: dashes for count and title and no
        // legend rows, where the zero one above keeps its four rows at 0%.
        QTRY_COMPARE(page->pipeView()->numLabel()->text(), QStringLiteral("-"));
        QCOMPARE(page->pipeView()->totalLabel()->text(), QStringLiteral("-"));
        QVERIFY(cgLegend(page->pasttyMeView()).isEmpty());
        QCOMPARE(cgLineLegend(page), (QStringList{"客户", "会员"}));
    }

    void sixCategoriesShareTheLastColour()
    {
        ECStatisticsCustomerGroupController *page = loadedPage(0, {cgOption("dateType", 3)});
        QVERIFY(answered(page));
        QVERIFY(scrolledToDistribution(page));
        // cgLegend() also lists rows that have no cell, so this is the number of categories, not
        // of the rows in view.
        QTRY_COMPARE(cgLegend(page->pasttyMeView()).size(), 6);
        // Shares of 120 and 100 fill the whole bar, both read 100%.
        QCOMPARE(page->scalView()->fansScalLabel()->text(), QStringLiteral("100%"));
        QCOMPARE(page->scalView()->memberScalLabel()->text(), QStringLiteral("100%"));
        // Checked against the whole bar, since a share of 120 taken literally would make the fans
        // bar wider than the view that holds it.
        QCOMPARE(page->scalView()->fansView()->width(), page->scalView()->width());
        // The visible rows: colour by index, and the fifth and sixth take the last colour.
        ECStatisticCustomerGroupPastView *legend = page->pasttyMeView();
        auto *first = qobject_cast<ECStatisticCustomerGroupPastCell *>(legend->tableView()->cellForRowAtIndexPath({0, 0}));
        QVERIFY(first);
        QCOMPARE(first->color, cgHex("4B9EFF"));
        QVERIFY(first->sepView()->isVisible());
        // The sixth row lies below the visible part, so the table is scrolled before its cell is
        // asked for; the check for null covers a row that still has none.
        QN_SCROLL(legend->tableView()->viewport(), QPoint(0, -600));
        auto *last = qobject_cast<ECStatisticCustomerGroupPastCell *>(legend->tableView()->cellForRowAtIndexPath({0, 5}));
        QTRY_VERIFY(last && last->isVisible());
        QCOMPARE(last->color, cgHex("85D958"));
        QCOMPARE(last->cellTitleLabel()->text(), QStringLiteral("1000元以上"));
        QCOMPARE(last->cellScalLabel()->text(), QStringLiteral("12%"));
        // The separator stands between rows: the first row shows it, the last has nothing below to
        // be parted from.
        QVERIFY(!last->sepView()->isVisible());
    }

    void explanationButtonsOpenTheirTexts()
    {
        ECStatisticsCustomerGroupController *page = loadedPage(0, {cgOption("dateType", 2)});
        QVERIFY(answered(page));
        QTRY_COMPARE(page->totalCustomerLabel()->text(), QStringLiteral("累计客户：12860人"));
        QN_TAP(page->desHeader(ECStatisticsCustomerGroupController::kDesTagScale)->desBtn());
        QTRY_VERIFY(page->desMonostratumController()->isShown());
        // The scale's pop-up carries two texts although its heading speaks of the customer total;
        // the first one must be the explanation of that total.
        QCOMPARE(page->desMonostratumController()->dataArray().size(), 2);
        QVERIFY(page->desMonostratumController()->dataArray().first().contains(QStringLiteral("累计客户")));
        // Closes the pop-up through its own tap handler before the next button is tapped.
        page->desMonostratumController()->tapAction();

        QN_TAP(page->desHeader(ECStatisticsCustomerGroupController::kDesTagNewCustomer)->desBtn());
        QTRY_VERIFY(page->desMonostratumController()->isShown());
        // isShown() alone could not tell the second pop-up from the first; the text shows that the
        // content was replaced.
        QVERIFY(page->desMonostratumController()->dataArray().first().contains(QStringLiteral("新增客户")));
    }

    void emptyExplanationOpensNothing()
    {
        // The count is there so that answered() has a filled label to wait for; the empty list is
        // what the tapped button refers to.
        QJsonObject data = QJsonDocument::fromJson(R"({"clientNum": "5", "consumptionAttribute": []})").object();
        gateway().setFixture(kCgRoute, QJsonObject{{"errcode", "0"}, {"errmsg", "ok"}, {"data", data}});
        ECStatisticsCustomerGroupController *page = loadedPage(0, {});
        QVERIFY(answered(page));
        QTRY_COMPARE(page->totalCustomerLabel()->text(), QStringLiteral("累计客户：5人"));
        QN_TAP(page->desHeader(ECStatisticsCustomerGroupController::kDesTagAttribute)->desBtn());
        QVERIFY(!page->desMonostratumController()->isShown());
    }

    void refusedRequestKeepsWhatThePageShows()
    {
        // The page is filled first, because keeping figures after a refusal can only be seen on a
        // page that has some.
        ECStatisticsCustomerGroupController *page = loadedPage(0, {cgOption("dateType", 2)});
        QVERIFY(answered(page));
        QTRY_COMPARE(page->totalCustomerLabel()->text(), QStringLiteral("累计客户：12860人"));
        // The user loses the store statistics right: the gateway refuses, the page keeps its figures.
        ECTestData::actAs(ECTestData::User::NoStatistics);
        page->loadRequestData();
        // The label still holds the earlier figures, so this waits for the loading indicator
        // alone; the toast checked next is what shows that the refusal arrived.
        QVERIFY(answered(page));
        QVERIFY(QNTestToast::appears());
        QCOMPARE(page->totalCustomerLabel()->text(), QStringLiteral("累计客户：12860人"));
        QCOMPARE(page->pipeView()->numLabel()->text(), QStringLiteral("1280"));
    }

    // Data that is no analysis is told, and no figure of nothing takes the page.
    void answerWithoutAnalysisIsTold()
    {
        // The answer reports success, so it gets past the error check and fails only when the data
        // is read: an array gives no record.
        gateway().setFixture(kCgRoute, QJsonObject{{"errcode", "0"}, {"errmsg", "ok"}, {"data", QJsonArray{}}});
        ECStatisticsCustomerGroupController *page = loadedPage(0, {});
        QVERIFY(QNTestToast::consume(QStringLiteral("客群数据有误，请稍后重试")));
        // answered() would also ask for a filled total label, which this case does not promise, so
        // only the loading indicator is awaited.
        QTRY_VERIFY(!page->isLoadingShown());
        QVERIFY(!page->viewModel()->groupAnalyzeModel);
        // This is the heading around an empty count, what the page would show if it filled its
        // labels without a record.
        QVERIFY(page->totalCustomerLabel()->text() != QStringLiteral("累计客户：人"));
        QVERIFY(cgLineLegend(page).isEmpty());
        QVERIFY(page->pipeView()->numLabel()->text() != QStringLiteral("0"));
    }

    void olderAnswerArrivingLateIsDropped()
    {
        SandboxGateway::Behaviour hold;
        hold.hold = true;
        // Only one request is held, so the first answer waits in the gateway while the second
        // passes straight through.
        hold.times = 1;
        gateway().setBehaviour(kCgRoute, hold);
        ECStatisticsCustomerGroupController *page = loadedPage(0, {cgOption("channel", 2)});
        // Waits until the first request has reached the gateway and is held; otherwise the second
        // could get there first and be the one held back.
        QTRY_COMPARE(gateway().heldCount(kCgRoute), 1);
        // The hub hands over a new selection before the first answer came.
        page->setSelectFiltrateTypes({cgOption("dateType", 3)});
        page->loadRequestData();
        QTRY_COMPARE(page->totalCustomerLabel()->text(), QStringLiteral("累计客户：13120人"));
        // Released only after the second answer is on the page, which fixes the order of arrival:
        // newer first, older last.
        gateway().release(kCgRoute);
        // Both answers have come back; the first (8020 customers) is not shown over the second.
        QTRY_COMPARE(QNTestTransfers::running(), 0);
        // The wait for running transfers above gives this its meaning: without it the last
        // comparison could pass simply because the late answer had not come yet.
        QVERIFY(answered(page));
        QCOMPARE(page->totalCustomerLabel()->text(), QStringLiteral("累计客户：13120人"));
    }
};

QN_TEST_MAIN(tst_ECStatisticsCustomerGroupPage)
#include "tst_ECStatisticsCustomerGroupPage.moc"
