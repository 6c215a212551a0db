// The trend chart of the hub's guide performance tab against the sandbox: the trend button of
// the store's sales section opens the panel with the store's lines of the period in force, a
// toggle redraws the chart, a second tap with the same period is answered without a request,
// another period asks again, and a refusal opens nothing. Below the page, the view model's
// cache per kind, its parameters and paths (the guide's own trend among them), and the line
// mapping.

#include "QNTestMain.h"
#include "ECStaticShopGuideFiltrateTypeController.h"
#include "ECStaticTabBarController.h"
#include "ECStatisticsFiltrateTypeBottomOpView.h"
#include "ECStatisticsFiltrateTypeCell.h"
#include "ECStatisticsFiltrateTypeItem.h"
#include "ECStatisticsSectionHeader.h"
#include "ECStatisticsShopGuideBaseController.h"
#include "ECStatisticsShopStoreGuideController.h"
#include "ECStatisticsShopTrendChartViewModel.h"
#include "ECStatisticsTendencyChartBtnView.h"
#include "ECStatisticsTendencyChartView.h"
#include "ECTestData.h"
#include "QNBarButtonItem.h"
#include "QNButton.h"
#include "QNCurveAttributeModel.h"
#include "QNNavigationViewController.h"
#include "QNPageHarness.h"
#include "QNPageMenuView.h"
#include "QNTableView.h"
#include "QNTestInput.h"
#include "QNTestToast.h"
#include "QNWave.h"
#include "QNWaveLineModel.h"
#include "SandboxGateway.h"
#include "SandboxStoreData.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

namespace {
using User = ECTestData::User;
// The gateway counts requests per path, so the tests can tell which of the two was asked and how
// often. The view model picks the path by guiderWid: a non-empty id goes to the guide's, anything
// else to the store's.
const QString kTrStore = QStringLiteral("/zodud/ec/guideData/queryGuideStoreDataTrend");
const QString kTrGuide = QStringLiteral("/zodud/ec/guideData/queryGuideAchievementTrend");

// A filter of one year with two cycles, the first chosen.
ECStatisticsStaticGuideFiltrateModelPtr trFilter()
{
    // Only the first cycle has dates, which is why the expected parameters in pathAndParameters
    // hold beginDate and endDate for it.
    const QJsonObject year{{"fiscalYear", "2026财年"}, {"isCanClick", true}, {"cycleType", 2},
                           {"cycleDetailVoList", QJsonArray{QJsonObject{{"cycleId", "2026Q4"}, {"cycleName", "第四季度"},
                                                                        {"isCanClick", true}, {"beginDate", "2026-01-01"},
                                                                        {"endDate", "2026-03-31"}},
                                                            QJsonObject{{"cycleId", "2026Q3"}, {"cycleName", "第三季度"},
                                                                        {"isCanClick", true}}}}};
    ECStatisticsStaticGuideFiltrateModelPtr filter = ECStatisticsStaticGuideFiltrateModel::modelWithJson(
        QJsonObject{{"fiscalYearList", QJsonArray{year}}});
    // The default is the latest choosable cycle; the user picked the first.
    filter->selectYearModel->selectCycleModel = filter->selectYearModel->cycleDetailVoList.at(0);
    return filter;
}

// The envelope of a successful answer: the lines sit in a second "data" inside the first, and
// errcode is the text "0".
QJsonObject trAnswer(const QJsonArray &lines)
{
    return QJsonObject{{"errcode", "0"}, {"errmsg", "success"}, {"data", QJsonObject{{"data", lines}}}};
}
} // namespace

// Tests of two levels share one stage. The upper ones go through openGuideTab and read the page's
// panel; the lower ones use m_model and query() without a page. Both judge caching by the
// gateway's request counts, since an answer from the cache looks the same as a fresh one.
class tst_ECStatisticsShopGuideTrend : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_stage;
    std::unique_ptr<ECStatisticsShopTrendChartViewModel> m_model;

    SandboxGateway &gateway() const { return *m_stage.gateway(); }

    // The hub's guide performance tab of the store in front, its figures shown.
    ECStatisticsShopStoreGuideController *openGuideTab()
    {
        // init signed in a guide, so the manager is put in place first, before the hub is opened.
        // Each step that fails returns null, and the callers check the page before using it.
        ECTestData::actAs(User::Manager);
        ECStaticTabBarController *hub = ECTestData::openHub(*m_stage.navigation(), {});
        if (!hub)
            return nullptr;
        // The tab is looked up by its title, so its position may change; indexOf gives -1 when
        // there is no such tab.
        const int tab = int(hub->titles().indexOf(QStringLiteral("业绩")));
        if (tab < 0)
            return nullptr;
        if (!QNTestInput::tap(hub->menuView(), hub->menuView()->itemRect(tab).center().toPoint()))
            return nullptr;
        auto *page = qobject_cast<ECStatisticsShopStoreGuideController *>(hub->selectedViewController());
        // The page counts as ready once it has reloaded at least once and its loading is gone.
        // Before that the table may have no section header, and with it no trend button.
        if (!page || !QTest::qWaitFor([&] { return page->reloadCount() >= 1 && !page->isLoadingShown(); },
                                      ECTestData::kPatienceMs))
            return nullptr;
        return page;
    }
    // The trend button of the sales section, "业绩目标".
    static QNButton *trendButton(ECStatisticsShopStoreGuideController *page)
    {
        // Scrolled to the top so that the header of section 0 is on screen and can be tapped.
        page->tableView()->setContentOffsetY(0);
        auto *header = qobject_cast<ECStatisticsSectionHeader *>(page->tableView()->headerViewForSection(0));
        return header ? header->tendencyBtn() : nullptr;
    }
    // Starts at the page itself and climbs its parents until one is the hub; null when the chain
    // ends without one.
    static ECStaticTabBarController *hubOf(QWidget *page)
    {
        for (QWidget *w = page; w; w = w->parentWidget()) {
            if (auto *hub = qobject_cast<ECStaticTabBarController *>(w))
                return hub;
        }
        return nullptr;
    }
    // Direct children only, so that views nested in a toggle are not counted. findChildren follows
    // the order of the child list, which need not be the order shown, so the toggles are sorted by
    // tag; the tests pick them by index and by last().
    static QList<ECStatisticsTendencyChartBtnView *> toggles(ECStatisticsTendencyChartView *panel)
    {
        auto list = panel->btnsBGView()->findChildren<ECStatisticsTendencyChartBtnView *>(Qt::FindDirectChildrenOnly);
        std::sort(list.begin(), list.end(), [](auto *a, auto *b) { return a->tag() < b->tag(); });
        return list;
    }
    static QStringList toggleTitles(ECStatisticsTendencyChartView *panel)
    {
        QStringList titles;
        for (auto *toggle : toggles(panel))
            titles << toggle->titleLabel()->text();
        return titles;
    }
    // The lines drawn at the moment. The panel has a toggle for each line, so this list is shorter
    // than toggleTitles whenever a toggle is off.
    static QStringList chartTitles(ECStatisticsTendencyChartView *panel)
    {
        QStringList titles;
        for (const QNWaveLineModelPtr &line : panel->waveLine()->curveAttributeModel()->linesArray())
            titles << line->lineTitle();
        return titles;
    }
    // The panel shown at rest over the page.
    static bool panelOpen(ECStatisticsShopGuideBaseController *page)
    {
        // The panel is null until the page has opened it once. The page's loading is checked as
        // well, so a panel appearing over a running request does not count.
        ECStatisticsTendencyChartView *panel = page->tendencyChartView();
        return panel && panel->isShow() && panel->isVisible() && !page->isLoadingShown();
    }
    // Closed by a tap on the darkened space above the sheet.
    static bool closePanel(ECStatisticsShopGuideBaseController *page)
    {
        // The point lies in the middle, 60 below the panel's upper edge, which is above the sheet.
        // Waiting for the panel to disappear matters: the next tap is meant for the page beneath.
        ECStatisticsTendencyChartView *panel = page->tendencyChartView();
        return QNTestInput::tap(panel, QPoint(panel->width() / 2, 60)) && QTest::qWaitFor([panel] { return !panel->isVisible(); }, ECTestData::kPatienceMs);
    }
    // Cells of another type give a null row and thus an empty list. Null is returned while the
    // sheet is not drawn, so callers can wait for the chip.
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

    // One query of the test's view model: "lines:<names>" or "error:<message>" once answered.
    QString query()
    {
        // The answer may arrive during the call, from the cache, or later, from the gateway;
        // waiting for a non-empty outcome covers both. An answer without lines still gives
        // "lines:", so it ends the wait and stays apart from "no answer".
        QString outcome;
        m_model->queryGuideDataTrend(
            [&outcome](const QList<ECStatisticsLineModelPtr> &lines) {
                QStringList names;
                for (const ECStatisticsLineModelPtr &line : lines)
                    names << line->name;
                outcome = QStringLiteral("lines:") + names.join(',');
            },
            [&outcome](const QString &message) { outcome = QStringLiteral("error:") + message; });
        if (!QTest::qWaitFor([&outcome] { return !outcome.isEmpty(); }, ECTestData::kPatienceMs))
            return QStringLiteral("no answer");
        return outcome;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(ECTestData::start(m_stage, m_dir));
        ECTestData::useFlowPageOnly();
    }
    // The stage is reset before the new case begins. A fresh view model starts with empty caches,
    // kind 1 and the first cycle chosen; the tests of the caches count on that start.
    void init()
    {
        QVERIFY(m_stage.reset());
        ECTestData::beginCase(gateway(), User::Guide);
        m_model = std::make_unique<ECStatisticsShopTrendChartViewModel>();
        m_model->setGuideFiltrateModel(trFilter());
        m_model->trendType = 1;
    }
    // The view model goes after each test, before the stage is reset for the next one or finished.
    void cleanup() { m_model.reset(); }
    void cleanupTestCase() { m_stage.finish(); }

    // The sales section's trend button opens the panel with the period's lines and the
    // section's title. The tab is its table alone: no header or period line above it (the
    // period is the hub's title).
    void trendButtonOpensThePanel()
    {
        ECStatisticsShopStoreGuideController *page = openGuideTab();
        QVERIFY(page);
        QCOMPARE(page->tableView()->geometry().topLeft(), QPoint(0, 0));
        QCOMPARE(page->tableView()->height(), page->height());
        QNButton *trend = trendButton(page);
        QVERIFY(trend && trend->isVisible());
        QN_TAP(trend);
        QTRY_VERIFY_WITH_TIMEOUT(panelOpen(page), ECTestData::kPatienceMs);
        ECStatisticsTendencyChartView *panel = page->tendencyChartView();
        QN_SETTLE(panel->sectionHeader());
        QCOMPARE(panel->sectionHeader()->titleLabel()->text(), QStringLiteral("业绩目标"));
        // Three toggles but two lines: a toggle exists for each line of the answer, while 目标额
        // starts switched off.
        QCOMPARE(toggleTitles(panel), (QStringList{"销售额", "目标额", "完成率"}));
        QCOMPARE(chartTitles(panel), (QStringList{"销售额", "完成率"}));
        // The store's path was asked exactly once and the guide's not at all; the missing
        // guiderWid below belongs to the same choice.
        QCOMPARE(gateway().count(kTrStore), 1);
        QCOMPARE(gateway().count(kTrGuide), 0);
        const QJsonObject sent = gateway().lastParam(kTrStore);
        QCOMPARE(sent.value("trendType").toInt(), 1);
        QCOMPARE(sent.value("accessType").toString(), QStringLiteral("0"));
        QCOMPARE(sent.value("fiscalYear").toString(), QStringLiteral("2026财年"));
        QCOMPARE(sent.value("cycleId").toString(), QStringLiteral("2026Q4"));
        QVERIFY(!sent.contains("guiderWid"));

        // The rate line off: the chart keeps the amounts only.
        const auto list = toggles(panel);
        QN_SETTLE(list.last());
        QN_TAP(list.last());
        QCOMPARE(chartTitles(panel), QStringList{list.first()->titleLabel()->text()});
        // The second toggle was off, so a tap adds its line. The chart then shows both amounts in
        // the toggles' order, still without the rate.
        QN_TAP(list.at(1));
        QCOMPARE(chartTitles(panel), (QStringList{list.at(0)->titleLabel()->text(), list.at(1)->titleLabel()->text()}));
    }

    // Same period: from the kept answer; another period: asked again, and from then on always.
    void samePeriodFromTheCacheAnotherAsksAgain()
    {
        ECStatisticsShopStoreGuideController *page = openGuideTab();
        QVERIFY(page);
        QN_TAP(trendButton(page));
        QTRY_VERIFY_WITH_TIMEOUT(panelOpen(page), ECTestData::kPatienceMs);
        QVERIFY(closePanel(page));
        QN_TAP(trendButton(page));
        QTRY_VERIFY_WITH_TIMEOUT(panelOpen(page), ECTestData::kPatienceMs);
        // The panel opened twice, yet one request went out: the second opening used the kept
        // answer.
        QCOMPARE(gateway().count(kTrStore), 1);
        QCOMPARE(toggleTitles(page->tendencyChartView()), (QStringList{"销售额", "目标额", "完成率"}));
        QVERIFY(closePanel(page));

        ECStaticTabBarController *hub = hubOf(page);
        QVERIFY(hub);
        // The period is changed where the user does it, from the hub's bar button, and reaches the
        // page from there.
        QN_TAP(QNNavigationViewController::rightBarButtonItem(hub)->customView());
        ECStaticShopGuideFiltrateTypeController *sheet = hub->shopGuideFiltrateController();
        QTRY_VERIFY(sheet->isShow());
        QTRY_VERIFY(chip(sheet, QStringLiteral("第三季度")));
        QN_TAP(chip(sheet, QStringLiteral("第三季度")));
        QN_TAP(qobject_cast<ECStatisticsFiltrateTypeBottomOpView *>(sheet->bottomOpView())->confirmButton());
        QTRY_COMPARE(ECStatisticsShopGuideBaseController::periodText(page->guideFiltrateModel()), QStringLiteral("2026财年/第三季度"));
        QTRY_VERIFY(!sheet->isVisible());
        // The new period also reloads the page's own figures. The trend button is tapped only once
        // that second reload is over.
        QTRY_VERIFY(page->reloadCount() >= 2 && !page->isLoadingShown());

        QN_TAP(trendButton(page));
        QTRY_VERIFY_WITH_TIMEOUT(panelOpen(page), ECTestData::kPatienceMs);
        QCOMPARE(gateway().count(kTrStore), 2);
        QCOMPARE(gateway().lastParam(kTrStore).value("cycleId").toString(), QStringLiteral("2026Q3"));
        // The third quarter's answer has no target line, so there are two toggles now. They follow
        // the new answer and not the three of the previous period.
        QCOMPARE(toggleTitles(page->tendencyChartView()), (QStringList{"销售额", "完成率"}));
        QVERIFY(closePanel(page));
        QN_TAP(trendButton(page));
        QTRY_VERIFY_WITH_TIMEOUT(panelOpen(page), ECTestData::kPatienceMs);
        // The period did not change between the last two taps, but a third request went out: once
        // another period has been asked for, the kept answer is no longer used.
        QCOMPARE(gateway().count(kTrStore), 3);
    }

    // A refusal: the server's message, the loading gone, no panel.
    void refusalOpensNothing()
    {
        ECStatisticsShopStoreGuideController *page = openGuideTab();
        QVERIFY(page);
        // Set after the page has opened, so its own figures load as usual and only the trend
        // request is refused.
        gateway().setFixture(kTrStore, QJsonObject{{"errcode", "40301"}, {"errmsg", "您没有查看导购业绩趋势的权限"}});
        QN_TAP(trendButton(page));
        QVERIFY(QNTestToast::consume(QStringLiteral("您没有查看导购业绩趋势的权限")));
        QTRY_VERIFY(!page->isLoadingShown());
        // The panel was not even created; a hidden one would not be null.
        QVERIFY(!page->tendencyChartView());
        QCOMPARE(gateway().count(kTrStore), 1);
    }

    // Kinds 1, 2, 1 with the filter unchanged: two requests, the third from the cache.
    void cachePerKind()
    {
        // Every kind gets this same answer, so the texts cannot tell a request from the cache; the
        // counts do.
        gateway().setFixture(kTrStore, trAnswer({QJsonObject{{"name", "销售额"}, {"data", QJsonArray()}}}));
        QCOMPARE(query(), QStringLiteral("lines:销售额"));
        QCOMPARE(gateway().count(kTrStore), 1);
        m_model->trendType = 2;
        QCOMPARE(query(), QStringLiteral("lines:销售额"));
        QCOMPARE(gateway().lastParam(kTrStore).value("trendType").toInt(), 2);
        m_model->trendType = 1;
        QCOMPARE(query(), QStringLiteral("lines:销售额"));
        QCOMPARE(gateway().count(kTrStore), 2);
        // Each kind is kept in a member of its own. Null means not asked yet, as for the two kinds
        // not queried so far.
        QVERIFY(m_model->storePerformanceLinesModel && m_model->storeServiceLinesModel);
        QVERIFY(!m_model->storeQualityTrendsLinesModel && !m_model->storeunitTrendsLinesModel);
        // An answer without lines is kept too, as an empty array.
        gateway().setFixture(kTrStore, trAnswer({}));
        m_model->trendType = 3;
        // Two queries raise the count by one only, from 2 to 3. An empty list counts as a kept
        // answer, which a test for emptiness instead of null would miss.
        QCOMPARE(query(), QStringLiteral("lines:"));
        QCOMPARE(query(), QStringLiteral("lines:"));
        QCOMPARE(gateway().count(kTrStore), 3);
        // A kind outside 1 to 4 is never kept.
        m_model->trendType = 7;
        QCOMPARE(query(), QStringLiteral("lines:"));
        QCOMPARE(query(), QStringLiteral("lines:"));
        // Kind 7 was asked twice and sent twice, 3 + 2 = 5.
        QCOMPARE(gateway().count(kTrStore), 5);

        // Another cycle chosen in the same filter object: the caches go, every query asks.
        m_model->trendType = 1;
        // The filter object stays the same and only its chosen cycle changes, so the view model
        // has to notice the choice itself; comparing the filter's pointer would go on serving the
        // old cycle.
        ECStatisticsStaticGuideFiltrateYearModelPtr year = m_model->guideFiltrateModel()->selectYearModel;
        year->selectCycleModel = year->cycleDetailVoList.at(1);
        QCOMPARE(query(), QStringLiteral("lines:"));
        // A query for kind 1 also dropped what was kept for kind 2: a changed period clears all
        // kinds, not just the one asked for.
        QVERIFY(!m_model->storeServiceLinesModel);
        QCOMPARE(query(), QStringLiteral("lines:"));
        // Both queries after the change went out, 5 + 2 = 7, although the second had the same kind
        // and period as the first.
        QCOMPARE(gateway().count(kTrStore), 7);
        QCOMPARE(gateway().lastParam(kTrStore).value("cycleId").toString(), QStringLiteral("2026Q3"));
    }

    // A refusal keeps what was kept and hands on the server's message.
    void failureKeepsTheCache()
    {
        QCOMPARE(query(), QStringLiteral("lines:销售额,目标额,完成率"));
        // From here each request to this path is refused, so the last query can succeed only from
        // the cache.
        gateway().setFixture(kTrStore, QJsonObject{{"errcode", "50000"}, {"errmsg", "趋势数据暂不可用"}});
        m_model->trendType = 2;
        QCOMPARE(query(), QStringLiteral("error:趋势数据暂不可用"));
        // The message reaches the user twice over, as the error callback's text and as a toast;
        // the toast is consumed so that it does not linger.
        QVERIFY(QNTestToast::consume(QStringLiteral("趋势数据暂不可用")));
        m_model->trendType = 1;
        QCOMPARE(query(), QStringLiteral("lines:销售额,目标额,完成率"));
        // One request for kind 1 and one refused for kind 2. The return to kind 1 sent none, so
        // the refusal left its lines in place.
        QCOMPARE(gateway().count(kTrStore), 2);
    }

    // The path and the parameter follow different rules. An id that is not null is sent as
    // guiderWid, but only one that is not empty leads to the guide's path. The empty id is
    // therefore sent to the store's path.
    void pathAndParameters_data()
    {
        QTest::addColumn<QString>("guiderWid"); // "<null>" for none
        QTest::addColumn<QString>("path");
        QTest::addColumn<QJsonObject>("sent");
        const QJsonObject base{{"accessType", "0"}, {"shopGuideSetting", 2}, {"fiscalYear", "2026财年"}, {"cycleType", 2},
                               {"cycleId", "2026Q4"}, {"beginDate", "2026-01-01"}, {"endDate", "2026-03-31"}, {"trendType", 1}};
        QJsonObject guide = base;
        guide.insert("guiderWid", "10006");
        QJsonObject empty = base;
        empty.insert("guiderWid", "");
        QTest::newRow("the store's") << "<null>" << kTrStore << base;
        QTest::newRow("a guide's") << "10006" << kTrGuide << guide;
        QTest::newRow("an empty id: the store's path, still sent") << "" << kTrStore << empty;
    }
    void pathAndParameters()
    {
        QFETCH(QString, guiderWid);
        QFETCH(QString, path);
        QFETCH(QJsonObject, sent);
        // QString keeps null and empty apart, and the view model depends on it. The first row
        // needs a null text; arg() on "%1" gives a text that is empty but not null for the last
        // row.
        m_model->guiderWid = guiderWid == QLatin1String("<null>") ? QString() : QStringLiteral("%1").arg(guiderWid);
        // Goes out under another name, as shopGuideSetting.
        m_model->shopGuideType = 2;
        QVERIFY(query().startsWith(QStringLiteral("lines:")));
        QCOMPARE(gateway().count(path), 1);
        QJsonObject param = gateway().lastParam(path);
        // keys() returns a list of its own, so removing from param inside the loop is fine. What
        // remains must equal the expected object in JSON types too: accessType is the text "0",
        // cycleType the number 2.
        for (const QString &key : param.keys()) {
            if (!sent.contains(key))
                param.remove(key); // the session's own keys (store, scene)
        }
        QCOMPARE(param, sent);
    }

    // The points: numbers with a "." get two decimals, whole numbers and texts stay.
    void lineMapping()
    {
        // Each point is a pair of time and value, and the last two are incomplete on purpose:
        // ["4月"] has a time but no value, and the empty one has neither.
        gateway().setFixture(kTrStore, trAnswer({QJsonObject{{"name", "客单价"}, {"colour", "2589FF"}, {"isRate", false},
                                                             {"isDefault", true}, {"type", "1"},
                                                             {"data", QJsonArray{QJsonArray{"1月", 12.5}, QJsonArray{"2月", 7},
                                                                                 QJsonArray{"3月", "8.333"}, QJsonArray{"4月"},
                                                                                 QJsonArray{}}}}}));
        QCOMPARE(query(), QStringLiteral("lines:客单价"));
        const ECStatisticsLineModelPtr line = m_model->linesArray().value(0);
        QVERIFY(line);
        // Four times but three values: a lone time is kept and the empty point is dropped, so the
        // two lists may differ in length.
        QCOMPARE(line->times, (QStringList{"1月", "2月", "3月", "4月"}));
        // 12.5 is a number with a fraction and becomes "12.50"; 7 stays "7"; "8.333" arrived as
        // text and keeps its three decimals.
        QCOMPARE(line->pointValues, (QStringList{"12.50", "7", "8.333"}));
        // The largest value as a number. Compared as texts, "8.333" would come after "12.50".
        QCOMPARE(line->maxValue, 12.5);
        QCOMPARE(line->colour, QStringLiteral("2589FF"));
        QVERIFY(line->isDefault && !line->isRate);
    }
};

QN_TEST_MAIN(tst_ECStatisticsShopGuideTrend)
#include "tst_ECStatisticsShopGuideTrend.moc"
