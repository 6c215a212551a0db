// The fiscal period of the guide performance pages: the default chosen from the server's years,
// the grids' heights, the period's title, and the period sheet as a user meets it: one section
// "数据时段" with the chosen year as its detail, the year picker that detail opens, the year that
// comes back without a season or month, "请选择季/月" below the centre while none is chosen, and
// the result handed back on every close.

#include "QNTestMain.h"
#include "ECStaticShopGuideFiltrateTypeController.h"
#include "ECStatisticsFiltrateTypeBottomOpView.h"
#include "ECStatisticsFiltrateTypeCell.h"
#include "ECStatisticsFiltrateTypeHeader.h"
#include "ECStatisticsFiltrateTypeItem.h"
#include "ECStatisticsShopTrendChartViewModel.h"
#include "ECStatisticsStaticGuideFiltrateModel.h"
#include "PZAnimationClock.h"
#include "QNBaseViewController.h"
#include "QNPageHarness.h"
#include "QNSVP.h"
#include "QNTableView.h"
#include "QNTestInput.h"
#include "QNTestToast.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {
// Id and name are the same text and every cycle has the same dates, so the tests tell cycles apart
// by name alone.
QJsonObject sgsCycle(const char *name, bool canClick)
{
    return QJsonObject{{"cycleId", QString::fromUtf8(name)}, {"cycleName", QString::fromUtf8(name)}, {"isCanClick", canClick},
                       {"beginDate", "2026-01-01"}, {"endDate", "2026-03-31"}};
}

// Whether a year can be chosen is independent of its cycles: the flag here is the year's own, each
// cycle brings another.
QJsonObject sgsYear(const char *name, bool canClick, const QJsonArray &cycles)
{
    return QJsonObject{{"fiscalYear", QString::fromUtf8(name)}, {"isCanClick", canClick}, {"cycleType", 1},
                       {"cycleDetailVoList", cycles}};
}

// Years A (choosable, no choosable cycle), B (not choosable), C (cycles 1 and 2 choosable, 3 not).
QJsonObject sgsYears(bool withC = true)
{
    // A and B each miss one of the two conditions for a default: A may be chosen but none of its
    // cycles, B has a choosable cycle but is itself closed. Without C, no default is left.
    QJsonArray years{sgsYear("A", true, {sgsCycle("A1", false), sgsCycle("A2", false)}),
                     sgsYear("B", false, {sgsCycle("B1", true)})};
    if (withC)
        years.append(sgsYear("C", true, {sgsCycle("1", true), sgsCycle("2", true), sgsCycle("3", false)}));
    return QJsonObject{{"fiscalYearList", years}};
}

// One call of the sheet's close callback, kept as it came: the flag and the period handed back.
struct SgsResult
{
    bool confirmed = false;
    ECStatisticsStaticGuideFiltrateModelPtr model;
};
} // namespace

// openSheet fills the members and the sheet's callback appends to m_results, so a test reads the
// sheet's effects from m_model and m_results. The helpers look cells up anew at each call and
// return null while a part is not there yet, which lets QTRY_VERIFY wait on them.
class tst_ECStaticShopGuideFiltrateSheet : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_stage;
    // A QPointer turns null when its widget is deleted, so page and sheet do not dangle between
    // tests.
    QPointer<QNBaseViewController> m_page;
    QPointer<ECStaticShopGuideFiltrateTypeController> m_sheet;
    // The very object given to the sheet. Choices are written into it as they are tapped, and the
    // tests compare it by pointer with what the sheet hands back.
    ECStatisticsStaticGuideFiltrateModelPtr m_model;
    QList<SgsResult> m_results;

    // Callback and model are set before showSheet, so the first drawing has the period and the
    // first close is recorded.
    ECStaticShopGuideFiltrateTypeController *openSheet(const ECStatisticsStaticGuideFiltrateModelPtr &model)
    {
        m_page = m_stage.push(new QNBaseViewController);
        m_model = model;
        m_sheet = new ECStaticShopGuideFiltrateTypeController(m_page);
        m_sheet->guideFiltrateTypeBlcok = [this](bool confirmed, const ECStatisticsStaticGuideFiltrateModelPtr &period) {
            m_results.append({confirmed, period});
        };
        m_sheet->setGuideFiltrateModel(model);
        m_sheet->showSheet();
        return m_sheet;
    }

    // The grid is the single cell of section 0, row 0, in the period sheet and in the year picker
    // alike, since both are of the same class. A null sheet, or a row not built yet, gives null.
    static ECStatisticsFiltrateTypeCell *gridOf(ECStaticShopGuideFiltrateTypeController *sheet)
    {
        return sheet ? qobject_cast<ECStatisticsFiltrateTypeCell *>(sheet->tableView()->cellForRowAtIndexPath({0, 0})) : nullptr;
    }
    // Finds a choice by the text the user reads. Captions are unique within the grids tapped here;
    // with duplicates the first would be taken.
    static ECStatisticsFiltrateTypeItem *chip(ECStaticShopGuideFiltrateTypeController *sheet, const QString &caption)
    {
        ECStatisticsFiltrateTypeCell *grid = gridOf(sheet);
        // Without a grid the loop runs over an empty list, so callers need no check of their own.
        for (ECStatisticsFiltrateTypeItem *item : grid ? grid->items() : QList<ECStatisticsFiltrateTypeItem *>()) {
            if (item->itemTitle() == caption)
                return item;
        }
        return nullptr;
    }
    // Captions in the grid's order, choosable or not; with chosenOnly, just those drawn as
    // selected.
    static QStringList captions(ECStaticShopGuideFiltrateTypeController *sheet, bool chosenOnly = false)
    {
        QStringList shown;
        ECStatisticsFiltrateTypeCell *grid = gridOf(sheet);
        for (ECStatisticsFiltrateTypeItem *item : grid ? grid->items() : QList<ECStatisticsFiltrateTypeItem *>()) {
            if (!chosenOnly || item->isSelect())
                shown << item->itemTitle();
        }
        return shown;
    }
    ECStatisticsFiltrateTypeHeader *header() const
    {
        return qobject_cast<ECStatisticsFiltrateTypeHeader *>(m_sheet->tableView()->headerViewForSection(0));
    }
    // Null when the sheet has no bottom bar. It looks at m_sheet only, never at the year picker.
    QPushButton *confirm() const
    {
        auto *bar = qobject_cast<ECStatisticsFiltrateTypeBottomOpView *>(m_sheet->bottomOpView());
        return bar ? bar->confirmButton() : nullptr;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(m_stage.start(m_dir, QNPageHarness::Session::None));
        PZAnimationClock::setInstant(true);
    }
    void cleanupTestCase() { m_stage.finish(); }
    // Results and toasts left by one test would spoil the next, which counts results from zero and
    // checks that a toast is or is not there.
    void init()
    {
        m_results.clear();
        QNTestToast::clearAll();
    }
    // Qt Test runs this after a failed test too, so a test that stops halfway still leaves a clean
    // stage behind.
    void cleanup() { QVERIFY(m_stage.reset()); }

    // The search favours the latest. In C, cycle 3 is closed, so 2 is taken and not 1. Without C,
    // B is passed over although B1 could be chosen, and A has no open cycle, so nothing is chosen.
    void defaultPeriod_data()
    {
        QTest::addColumn<bool>("withC");
        QTest::addColumn<QString>("year");
        QTest::addColumn<QString>("cycle");
        QTest::addColumn<bool>("hasDefault");
        QTest::newRow("latest choosable cycle of the latest year with one") << true << "C" << "2" << true;
        QTest::newRow("no year with a choosable cycle") << false << "" << "" << false;
    }
    void defaultPeriod()
    {
        QFETCH(bool, withC);
        const auto model = ECStatisticsStaticGuideFiltrateModel::modelWithJson(sgsYears(withC));
        QFETCH(QString, year);
        QFETCH(QString, cycle);
        // Without a default the chosen year is null, and so may be a year's cycle. Both are turned
        // into an empty text here to match the table.
        QCOMPARE(model->selectYearModel ? model->selectYearModel->fiscalYear : QString(), year);
        QCOMPARE(model->selectYearModel && model->selectYearModel->selectCycleModel
                     ? model->selectYearModel->selectCycleModel->cycleName
                     : QString(),
                 cycle);
        QTEST(model->hasDefault, "hasDefault");
    }

    // The heights fit three choices to a row of 45: seven years need three rows, 135, and twelve
    // months need four, 180. The three years in periodSheet take one row, 45.
    void gridHeights()
    {
        QJsonArray years;
        for (int i = 0; i < 7; ++i)
            years.append(sgsYear("Y", true, {}));
        QJsonArray months;
        for (int i = 0; i < 12; ++i)
            months.append(sgsCycle("M", true));
        years.append(sgsYear("Z", true, months));
        // The array is a copy, so removing year Z here leaves all eight years in place for the
        // second model.
        QJsonArray firstSeven = years;
        firstSeven.removeLast();
        const auto seven = ECStatisticsStaticGuideFiltrateModel::modelWithJson(QJsonObject{{"fiscalYearList", firstSeven}});
        QCOMPARE(seven->cellHeight, 135.0);
        const auto eight = ECStatisticsStaticGuideFiltrateModel::modelWithJson(QJsonObject{{"fiscalYearList", years}});
        // The model holds the height of the years' grid, each year the height of its own cycles'
        // grid. Index 7 is Z, the one with twelve months.
        QCOMPARE(eight->fiscalYearList.at(7)->cellHeight, 180.0);
    }

    // Year and cycle are joined without a separator. The dash stands for a missing year only; a
    // missing cycle adds nothing.
    void title_data()
    {
        QTest::addColumn<QString>("year");
        QTest::addColumn<QString>("cycle");
        QTest::addColumn<QString>("title");
        QTest::newRow("year and cycle run together") << "2021" << "Q3" << "2021Q3";
        QTest::newRow("neither") << "" << "" << "-";
        QTest::newRow("a year without a cycle") << "2021" << "" << "2021";
    }
    void title()
    {
        QFETCH(QString, year);
        QFETCH(QString, cycle);
        auto model = std::make_shared<ECStatisticsStaticGuideFiltrateModel>();
        // The row "neither" leaves the chosen year null, not a year with an empty name. A cycle
        // hangs on its year, so there is no case of a cycle alone.
        if (!year.isEmpty()) {
            model->selectYearModel = std::make_shared<ECStatisticsStaticGuideFiltrateYearModel>();
            model->selectYearModel->fiscalYear = year;
            if (!cycle.isEmpty()) {
                model->selectYearModel->selectCycleModel = std::make_shared<ECStatisticsStaticGuideFiltrateCycleModel>();
                model->selectYearModel->selectCycleModel->cycleName = cycle;
            }
        }
        QTEST(ECStatisticsStaticGuideFiltrateModel::titleOf(model), "title");
    }

    // A copy of the period (as a page hands it on) names the same year and cycle.
    void choicesCompareByValue()
    {
        const auto model = ECStatisticsStaticGuideFiltrateModel::modelWithJson(sgsYears());
        const auto copy = ECStatisticsShopTrendChartViewModel::copyFiltrate(model);
        // The copy has a year object of its own, so comparing pointers would call the two
        // different; same must still find them equal.
        QVERIFY(copy->selectYearModel != model->selectYearModel);
        QVERIFY(ECStatisticsStaticGuideFiltrateYearModel::same(copy->selectYearModel, model->fiscalYearList.at(2)));
        QVERIFY(!ECStatisticsStaticGuideFiltrateYearModel::same(copy->selectYearModel, model->fiscalYearList.at(0)));
        // same takes the chosen cycle into account: the copy moves to cycle 1 while the original's
        // year C stays at 2, and the two no longer match. It also shows that the change does not
        // reach the original.
        copy->selectYearModel->selectCycleModel = copy->selectYearModel->cycleDetailVoList.at(0);
        QVERIFY(!ECStatisticsStaticGuideFiltrateYearModel::same(copy->selectYearModel, model->fiscalYearList.at(2)));
        // The sheets draw a copied choice as chosen: equal objects, not the very ones they list.
        const auto handedOn = ECStatisticsShopTrendChartViewModel::copyFiltrate(model);
        // An equal but separate cycle object, so that neither the year nor the cycle now chosen is
        // found by pointer in the model's lists.
        handedOn->selectYearModel->selectCycleModel =
            std::make_shared<ECStatisticsStaticGuideFiltrateCycleModel>(*handedOn->selectYearModel->cycleDetailVoList.at(1));
        model->selectYearModel = handedOn->selectYearModel;
        openSheet(model);
        QTRY_VERIFY(gridOf(m_sheet));
        QCOMPARE(captions(m_sheet, true), QStringList{"2"});
        QN_TAP(header()->detailBGView());
        ECStaticShopGuideFiltrateTypeController *picker = m_sheet->filtrateController();
        QTRY_VERIFY(picker && picker->isShow() && gridOf(picker));
        QCOMPARE(captions(picker, true), QStringList{"C"});
    }

    // One long walk in which each step starts from the last. The chosen period goes from C with 2
    // to C with 1, to A without a cycle, to C without one, and back to C with 2.
    void periodSheet()
    {
        openSheet(ECStatisticsStaticGuideFiltrateModel::modelWithJson(sgsYears()));
        QTRY_VERIFY(chip(m_sheet, "2"));
        QN_SETTLE(chip(m_sheet, "2"));
        // One section: "数据时段" with the chosen year, and the year's cycles.
        QCOMPARE(m_sheet->tableView()->numberOfSections(), 1);
        QVERIFY(header());
        QCOMPARE(header()->titleLabel()->text(), QStringLiteral("数据时段"));
        QCOMPARE(header()->detailLabel()->text(), QStringLiteral("C"));
        QVERIFY(header()->detailBGView()->isVisible());
        QCOMPARE(header()->height(), 50);
        // The closed cycle 3 is listed as well; it only ignores taps.
        QCOMPARE(captions(m_sheet), (QStringList{"1", "2", "3"}));
        QCOMPARE(captions(m_sheet, true), QStringList{"2"});
        // Not choosable, or already chosen: nothing changes.
        QN_TAP(chip(m_sheet, "3"));
        QN_TAP(chip(m_sheet, "2"));
        QCOMPARE(captions(m_sheet, true), QStringList{"2"});
        QN_TAP(chip(m_sheet, "1"));
        // A tap changes the shared model at once, before any confirming. The empty results below
        // show that the callback waits for the close.
        QCOMPARE(m_model->selectYearModel->selectCycleModel->cycleName, QStringLiteral("1"));
        QCOMPARE(captions(m_sheet, true), QStringList{"1"});
        QVERIFY(m_results.isEmpty());

        // The detail opens the year picker: every year, no header, no bottom bar.
        QN_TAP(header()->detailBGView());
        ECStaticShopGuideFiltrateTypeController *picker = m_sheet->filtrateController();
        QVERIFY(picker);
        QTRY_VERIFY(picker->isShow() && gridOf(picker));
        QN_SETTLE(chip(picker, "A"));
        // The picker is the same class in another mode, and it works on the same model object, so
        // a year tapped there is the period sheet's year without being passed back.
        QVERIFY(picker->inFiltrate());
        QVERIFY(!picker->bottomOpView());
        QCOMPARE(picker->guideFiltrateModel(), m_model);
        // Practically no header, against the 50 of the period sheet's.
        QCOMPARE(picker->tableViewHeightForHeaderInSection(picker->tableView(), 0), 0.01);
        QCOMPARE(picker->tableView()->rectForRowAtIndexPath({0, 0}).height(), 45.0);
        QCOMPARE(captions(picker), (QStringList{"A", "B", "C"}));
        QCOMPARE(captions(picker, true), QStringList{"C"});
        // A closed year and the year already chosen both leave the picker open and the choice as
        // it was.
        QN_TAP(chip(picker, "B"));
        QN_TAP(chip(picker, "C"));
        QVERIFY(picker->isShow());
        QCOMPARE(m_model->selectYearModel->fiscalYear, QStringLiteral("C"));

        // Another year comes back without a cycle; the period sheet waits for one.
        QN_TAP(chip(picker, "A"));
        QTRY_VERIFY(!picker->isShow());
        // Compared by pointer: a tapped year is the listed object itself, not a copy of it.
        QCOMPARE(m_model->selectYearModel, m_model->fiscalYearList.at(0));
        QVERIFY(!m_model->selectYearModel->selectCycleModel);
        // The period sheet redraws after the picker has gone, so its header and grid are waited
        // for.
        QTRY_COMPARE(header()->detailLabel()->text(), QStringLiteral("A"));
        QTRY_COMPARE(captions(m_sheet), (QStringList{"A1", "A2"}));
        QCOMPARE(captions(m_sheet, true), QStringList());
        QVERIFY(m_results.isEmpty());
        // The answer had a default and no cycle is chosen now. Confirming then only shows the
        // message: the sheet stays open and no result is recorded.
        QN_TAP(confirm());
        QVERIFY(QNTestToast::consume(QStringLiteral("请选择季/月")));
        QVERIFY(QNSVP::currentOffsetY() > 0);
        QVERIFY(m_sheet->isShow());
        QVERIFY(m_results.isEmpty());

        // Back to C and a cycle: the close hands back the very period model.
        QN_TAP(header()->detailBGView());
        QTRY_VERIFY(picker->isShow() && chip(picker, "C"));
        QN_SETTLE(chip(picker, "C"));
        QN_TAP(chip(picker, "C"));
        QTRY_VERIFY(!picker->isShow());
        // C had cycle 1: choosing the year again leaves it without one.
        QVERIFY(!m_model->selectYearModel->selectCycleModel);
        // C's cycles have to replace A's in the grid before "2" exists to be tapped.
        QTRY_VERIFY(chip(m_sheet, "2"));
        QCOMPARE(captions(m_sheet, true), QStringList());
        QN_SETTLE(chip(m_sheet, "2"));
        QN_TAP(chip(m_sheet, "2"));
        QN_TAP(confirm());
        QTRY_COMPARE(m_results.size(), 1);
        QVERIFY(m_results.at(0).confirmed);
        // The same object, not an equal copy, so the page and the sheet go on sharing one period.
        QCOMPARE(m_results.at(0).model, m_model);
        QCOMPARE(ECStatisticsStaticGuideFiltrateModel::titleOf(m_model), QStringLiteral("C2"));
        // The sheet must be gone before it is shown again, or the second showSheet would meet it
        // still closing.
        QTRY_VERIFY(!m_sheet->isVisible());

        // A close with nothing changed still reports, confirmed.
        m_sheet->showSheet();
        // The sheet object is used again with the callback and model it already has; openSheet is
        // not repeated.
        QTRY_VERIFY(m_sheet->isShow() && confirm());
        QN_SETTLE(confirm());
        QN_TAP(confirm());
        QTRY_COMPARE(m_results.size(), 2);
        QVERIFY(m_results.at(1).confirmed);
    }

    // Without a default in the answer, a year without a cycle does not hold the sheet.
    void noDefaultClosesWithoutACycle()
    {
        const auto model = ECStatisticsStaticGuideFiltrateModel::modelWithJson(sgsYears(false));
        QVERIFY(!model->hasDefault);
        // The same state that held the sheet open in periodSheet, year A without a cycle, set by
        // hand. Only hasDefault differs, so that flag decides whether a cycle is demanded.
        model->selectYearModel = model->fiscalYearList.at(0);
        openSheet(model);
        QTRY_VERIFY(confirm());
        QN_SETTLE(confirm());
        QN_TAP(confirm());
        QTRY_COMPARE(m_results.size(), 1);
        QVERIFY(m_results.at(0).confirmed);
        // Asked after the result has arrived, when a message shown by the confirming tap would
        // already be there.
        QVERIFY(!QNTestToast::shown(QStringLiteral("请选择季/月")));
    }
};

QN_TEST_MAIN(tst_ECStaticShopGuideFiltrateSheet)
#include "tst_ECStaticShopGuideFiltrateSheet.moc"
