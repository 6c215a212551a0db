// The guide performance figures as a user reads them, without a page: the period's default,
// title and grid heights; the store setting's switches; the service-target lines; the
// completion labels, rank badges and pop-over place of the cards; the task assessment rows;
// and the markup of the server's texts.

#include "QNTestMain.h"
#include "ECShopGuideTaskStatistisViewModel.h"
#include "ECStatisticsFollowServiceCell.h"
#include "ECStatisticsResultsCell.h"
#include "ECStatisticsShoppGuideModel.h"
#include "ECStatisticsShoppGuideResultsListViewModel.h"
#include "ECStatisticsShoppGuideSalesRevenueCell.h"
#include "ECStatisticsShoppGuideViewModel.h"
#include "ECStatisticsStaticGuideFiltrateModel.h"
#include "ECTaskStatisticalResultsCell.h"
#include "QNModelMapper.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QTextDocument>
#include <QTest>

#include <cmath>

namespace {
// A year "name:c1,c2" where a leading "-" marks what cannot be chosen.
QJsonObject gfYear(const QString &spec)
{
    // A spec such as "C:c1,c2,-c3" is cut at the colon: "C" is the year and the rest its cycles,
    // where c1 and c2 get isCanClick true and c3 false.
    const QString name = spec.section(':', 0, 0);
    QJsonArray cycles;
    // Skipping empty parts matters for a spec like "2022:", which then yields a year with an empty
    // cycle list instead of one cycle with an empty name.
    for (const QString &cycle : spec.section(':', 1).split(',', Qt::SkipEmptyParts))
        cycles.append(QJsonObject{{"cycleName", QString(cycle).remove('-')}, {"isCanClick", !cycle.startsWith('-')}});
    // remove('-') takes out each dash in the name, not just the leading mark, so a year or cycle
    // name used in these specs cannot contain a dash of its own.
    return QJsonObject{{"fiscalYear", QString(name).remove('-')}, {"isCanClick", !name.startsWith('-')}, {"cycleDetailVoList", cycles}};
}

// The period is built through modelWithJson() from the same JSON shape as an answer, so the
// default year and cycle are already chosen when the pointer comes back. The cases read that
// choice and never make it themselves.
ECStatisticsStaticGuideFiltrateModelPtr gfPeriod(const QStringList &years)
{
    QJsonArray list;
    for (const QString &year : years)
        list.append(gfYear(year));
    return ECStatisticsStaticGuideFiltrateModel::modelWithJson(QJsonObject{{"fiscalYearList", list}});
}
} // namespace

// Qt Test runs the private slots. A slot ending in _data is no test of its own: it runs first and
// fills the table, and the slot without the suffix then runs once per row. QFETCH and QTEST find a
// column by its name, so those strings have to match the addColumn() calls.
class tst_ECStatisticsGuideFigures : public QObject
{
    Q_OBJECT

private slots:
    void defaultPeriod_data()
    {
        QTest::addColumn<QStringList>("years");
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("hasDefault");
        // A is passed over because neither of its cycles can be chosen, and B because the year
        // itself is blocked although b1 is free. In C the last cycle c3 is blocked, which leaves
        // c2, and the title joins year and cycle to "Cc2".
        QTest::newRow("latest choosable cycle of the latest year that has one")
            << QStringList{"A:-a1,-a2", "-B:b1", "C:c1,c2,-c3"} << "Cc2" << true;
        // With C gone nothing is left to choose: A has no free cycle and B is blocked as a year.
        // The title falls back to "-" and hasDefault stays false, the same result as for an empty
        // list.
        QTest::newRow("without year C") << QStringList{"A:-a1,-a2", "-B:b1"} << "-" << false;
        QTest::newRow("no years") << QStringList{} << "-" << false;
        QTest::newRow("a later year without cycles is passed over") << QStringList{"2021:Q1,Q3", "2022:"} << "2021Q3" << true;
    }
    void defaultPeriod()
    {
        QFETCH(QStringList, years);
        const ECStatisticsStaticGuideFiltrateModelPtr period = gfPeriod(years);
        QTEST(ECStatisticsStaticGuideFiltrateModel::titleOf(period), "title");
        QTEST(period->hasDefault, "hasDefault");
        // The choice is the list's own objects.
        if (period->selectYearModel)
            QVERIFY(period->fiscalYearList.contains(period->selectYearModel));
    }

    void gridHeightsAndTitle()
    {
        // Both heights fit a grid of three columns with 45 per row: 7 years fill three rows, 3 *
        // 45 = 135, and 12 months fill four, 4 * 45 = 180.
        const ECStatisticsStaticGuideFiltrateModelPtr seven = gfPeriod({"1:", "2:", "3:", "4:", "5:", "6:", "7:"});
        QCOMPARE(seven->cellHeight, 135.0);
        const ECStatisticsStaticGuideFiltrateModelPtr months = gfPeriod({"2026:1,2,3,4,5,6,7,8,9,10,11,12"});
        // The model's own cellHeight measures the grid of years, while this one, on the year,
        // measures the grid of that year's cycles.
        QCOMPARE(months->fiscalYearList.at(0)->cellHeight, 180.0);
        // A year with no chosen cycle gives its name alone.
        months->selectYearModel->selectCycleModel = nullptr;
        QCOMPARE(ECStatisticsStaticGuideFiltrateModel::titleOf(months), "2026");
        // titleOf() is static and accepts a null period, answering the same "-" as a period
        // without a choice, so a caller can ask for the title before a period exists.
        QCOMPARE(ECStatisticsStaticGuideFiltrateModel::titleOf(nullptr), "-");
    }

    // The setting is not a pair of additive flags: the target shows for 0 and 2, the commission
    // for 0 and 1. A value outside 0 to 3, here 9, hides both.
    void storeSetting_data()
    {
        QTest::addColumn<int>("setting");
        QTest::addColumn<bool>("target");
        QTest::addColumn<bool>("commission");
        QTest::newRow("0") << 0 << true << true;
        QTest::newRow("1 commission only") << 1 << false << true;
        QTest::newRow("2 target only") << 2 << true << false;
        QTest::newRow("3 neither") << 3 << false << false;
        QTest::newRow("9 like 3") << 9 << false << false;
    }
    void storeSetting()
    {
        QFETCH(int, setting);
        ECStatisticsShoppGuideViewModel figures;
        figures.setShoppGuideModel(ECStatisticsShoppGuideModel::modelWithJson(QJsonObject{{"shopGuideSetting", setting}}, 2));
        QTEST(figures.hasSalesTarget(), "target");
        QTEST(figures.hasUnit(), "commission");
        // The ranking keeps its own copy of the setting and gets it directly instead of through
        // the JSON model. Checking both objects against the same columns keeps their two readings
        // from drifting apart.
        ECStatisticsShoppGuideResultsListViewModel ranking;
        ranking.setShoppGuideType(quint64(setting));
        QTEST(ranking.hasSalesTarget(), "target");
        QTEST(ranking.hasUnit(), "commission");
        // The totals row hides without commission, only while the ranking shows.
        QCOMPARE(figures.heightForRowAtIndexPath(3, 0, 1) == 0, !figures.hasUnit());
        // With 0 as the last argument the same row answers -1 for every setting. That is not a
        // hidden row: zero is the hiding height, and -1 has to be kept apart from it.
        QCOMPARE(figures.heightForRowAtIndexPath(3, 0, 0), -1.0);
    }

    // Package 13 counts as VIP in scene 2 but not in scene 1, so the flag depends on the second
    // argument of modelWithJson() as well as on the package in the answer.
    void vipPackage_data()
    {
        QTest::addColumn<int>("package");
        QTest::addColumn<int>("scene");
        QTest::addColumn<bool>("vip");
        QTest::newRow("13 in scene 2") << 13 << 2 << true;
        QTest::newRow("13 in scene 1") << 13 << 1 << false;
        QTest::newRow("10") << 10 << 2 << true;
        QTest::newRow("12") << 12 << 2 << false;
    }
    void vipPackage()
    {
        QFETCH(int, package);
        QFETCH(int, scene);
        QTEST(ECStatisticsShoppGuideModel::modelWithJson(QJsonObject{{"ecPackageId", package}}, scene)->isVip, "vip");
    }

    void serviceRows_data()
    {
        QTest::addColumn<QJsonObject>("answer");
        QTest::addColumn<QStringList>("lines");
        // The three kinds of gap stand side by side here: "30" is shown as it is, "-100" marks a
        // missing target and becomes "--", and an empty string becomes 0. An empty ranking
        // likewise reads as 第0.
        QTest::newRow("figures, a missing target, a recharge in the currency")
            << QJsonObject{{"getFansRanking", "3"}, {"getFansPeopleNum", "120"}, {"getGapFans", "30"},
                           {"openCardRanking", ""}, {"openCardNum", "45"}, {"deductTargetOpenCardNum", "-100"},
                           {"rechargeRanking", "1"}, {"achieveRecharge", "8800.00"}, {"rechargeGapAmount", ""}}
            << QStringList{"排名第3   吸粉120人   还差30人", "排名第0   开卡45人   还差--人", "排名第1   充值8800.00元   还差0元"};
        // Fields that are absent altogether read as 0, not as "--". The dashes come from the value
        // -100, so an answer without data still gives three complete lines.
        QTest::newRow("an empty answer") << QJsonObject{}
                                         << QStringList{"排名第0   吸粉0人   还差0人", "排名第0   开卡0人   还差0人",
                                                        "排名第0   充值0元   还差0元"};
    }
    void serviceRows()
    {
        QFETCH(QJsonObject, answer);
        ECStatisticsShoppGuideViewModel figures;
        figures.setShoppGuideModel(ECStatisticsShoppGuideModel::modelWithJson(answer, 2));
        QStringList lines;
        QStringList titles;
        QStringList shown;
        // One cell serves all the rows in turn, so setBaseModel() has to replace the whole line of
        // the previous row; text left over from it would show up in the comparison.
        ECStatisticsFollowServiceCell cell;
        for (const ECStatisticsShoppGuideProgressModelPtr &row : figures.progressShopModelList()) {
            lines << row->subTitle;
            titles << row->title + ":" + row->color;
            // The line as the row draws it: its three blanks between the parts kept.
            cell.setBaseModel(row);
            QTextDocument drawn;
            // Reading the label's markup back through a document removes the bold tags and
            // escapes, which lets the drawn text be held against the same column as the plain
            // subTitle. HTML folds runs of ordinary blanks into one, so the three blanks survive
            // only if the cell writes them as non-breaking.
            drawn.setHtml(cell.cellSubTitlelabel()->text());
            shown << drawn.toPlainText().replace(QChar(0xA0), QLatin1Char(' '));
        }
        QTEST(lines, "lines");
        QTEST(shown, "lines");
        // The order of the rows is part of the check, as is the colour that goes with each title.
        // The extra parentheses keep the preprocessor from splitting the braced list at its
        // commas.
        QCOMPARE(titles, (QStringList{"吸粉:2589FF", "开卡:00C9A9", "充值:FFBB13"}));
        QCOMPARE(figures.numberOfRowsInSection(1), 5);
    }

    void explanations_data()
    {
        QTest::addColumn<int>("section");
        QTest::addColumn<int>("guideTask");
        QTest::addColumn<QString>("entry");
        QTest::newRow("0") << 0 << 1 << "store";
        QTest::newRow("1") << 1 << 1 << "service";
        QTest::newRow("2") << 2 << 1 << "task";
        QTest::newRow("3 ranking") << 3 << 1 << "guide";
        QTest::newRow("3 tasks") << 3 << 0 << "guideTask";
        QTest::newRow("5") << 5 << 1 << "";
    }
    void explanations()
    {
        QFETCH(int, section);
        QFETCH(int, guideTask);
        ECStatisticsShoppGuideViewModel figures;
        // Each explanation list holds one distinct word. The joined result therefore shows which
        // list was picked and also that no second one was mixed in; section 5 has none and joins
        // to an empty string.
        figures.setShoppGuideModel(ECStatisticsShoppGuideModel::modelWithJson(
            QJsonObject{{"storePerformDesc", QJsonArray{"store"}}, {"serviceClientDesc", QJsonArray{"service"}},
                        {"statiaTaskAwardDesc", QJsonArray{"task"}}, {"guidePerformDesc", QJsonArray{"guide"}},
                        {"guideTaskAwardDesc", QJsonArray{"guideTask"}}},
            2));
        figures.trendSection = section;
        // This switch matters for section 3, where 1 picks the ranking's explanation and 0 the one
        // for the tasks.
        figures.isguideTask = guideTask;
        QTEST(figures.desArray().join(QString()), "entry");
    }

    void serverTextsArePlain()
    {
        // The plain b pair passes through as markup, while the img tag and the lone ampersand are
        // escaped and so appear as typed characters.
        QCOMPARE(ECStatisticsShoppGuideViewModel::explanationMarkup({"<b>业绩</b>：<img src=x onerror=y>&"}),
                 (QStringList{"<b>业绩</b>：&lt;img src=x onerror=y&gt;&amp;"}));
        // Only the first "0" (the achieved figure) is bold when both figures read 0.
        QCOMPARE(ECStatisticsShoppGuideViewModel::boldMarkup("完成0人   还差0人", {"0", "0"}),
                 "完成<b>0</b>人&nbsp;&nbsp;&nbsp;还差0人");
        // The surrounding text is escaped as well as the figure being bolded: the i tags of the
        // input become visible text and the b pair is the only real markup in the result.
        QCOMPARE(ECStatisticsShoppGuideViewModel::boldMarkup("<i>3</i>", {"3"}), "&lt;i&gt;<b>3</b>&lt;/i&gt;");
    }

    void progressLabel_data()
    {
        QTest::addColumn<double>("rate");
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("bar");
        // Exactly -100 means that there is no target and gives dashes with an empty bar. Other
        // negative rates, such as -3, are held at 0%.
        QTest::newRow("no target") << -100.0 << "--%" << 0.0;
        QTest::newRow("below zero") << -3.0 << "0%" << 0.0;
        QTest::newRow("cut toward zero") << 37.9 << "37%" << 0.379;
        // Neither the text nor the fraction is capped at the target: 150 gives 1.5, so code that
        // draws the bar cannot assume a value of at most 1.
        QTest::newRow("over the target") << 150.0 << "150%" << 1.5;
    }
    void progressLabel()
    {
        QFETCH(double, rate);
        QTEST(ECStatisticsFollowServiceCell::scalText(rate), "text");
        QFETCH(double, bar);
        // A fixed tolerance is used because a relative comparison of doubles has no useful margin
        // when the expected value is 0.0, as in two of the rows.
        QVERIFY(std::abs(ECStatisticsFollowServiceCell::barFraction(rate) - bar) < 1e-9);
    }

    // Medal and title exclude each other: ranks 1 to 3 have a medal image and an empty title, the
    // others a title and no medal. A single digit is padded, 7 to "07", but 0 stays "0".
    void rankBadges_data()
    {
        QTest::addColumn<int>("rank");
        QTest::addColumn<QString>("medal");
        QTest::addColumn<QString>("title");
        QTest::newRow("1") << 1 << "ECStatistics_GoldMedal" << "";
        QTest::newRow("2") << 2 << "ECStatistics_SilverMedal" << "";
        QTest::newRow("3") << 3 << "ECStatistics_CopperMedal" << "";
        QTest::newRow("7") << 7 << "" << "07";
        QTest::newRow("12") << 12 << "" << "12";
        QTest::newRow("0") << 0 << "" << "0";
    }
    void rankBadges()
    {
        QFETCH(int, rank);
        QTEST(ECStatisticsResultsCell::medalOf(rank), "medal");
        QTEST(ECStatisticsResultsCell::badgeTitle(rank), "title");
    }

    // Here the rank arrives as a two-digit string, so "01" and not "1" earns the gold medal. The
    // rate is rounded, 85.6 to 86%, unlike the progress label, which cuts 37.9 to 37%.
    void taskBadgesAndRates_data()
    {
        QTest::addColumn<QString>("sort");
        QTest::addColumn<QString>("medal");
        QTest::addColumn<double>("rate");
        QTest::addColumn<QString>("rateText");
        QTest::newRow("02") << "02" << "ECStatistics_SilverMedal" << 85.6 << "86%";
        QTest::newRow("04") << "04" << "" << 0.0 << "0%";
        QTest::newRow("01") << "01" << "ECStatistics_GoldMedal" << 100.0 << "100%";
    }
    void taskBadgesAndRates()
    {
        QFETCH(QString, sort);
        QFETCH(double, rate);
        QTEST(ECTaskStatisticalResultsCell::medalOf(sort), "medal");
        QTEST(ECTaskStatisticalResultsCell::rateText(rate), "rateText");
    }

    // The index does not follow the number of the setting: the target header, setting 2, is 3,
    // while the commission header, setting 1, is 5. The identifier and the index have to name the
    // same layout, so they are checked together for each combination.
    void rankingLayouts_data()
    {
        QTest::addColumn<int>("cellType");
        QTest::addColumn<int>("setting");
        QTest::addColumn<QString>("identifier");
        QTest::addColumn<int>("index");
        QTest::newRow("target header") << 1 << 2 << "ECStatisticsResultsTargetHeader" << 3;
        QTest::newRow("both, guide") << 0 << 0 << "ECStatisticsResultsTargetUnitUser" << 0;
        QTest::newRow("commission, header") << 1 << 1 << "ECStatisticsResultsUnitHeader" << 5;
        QTest::newRow("9 like 3") << 0 << 9 << "ECStatisticsResultsNoneUser" << 6;
    }
    void rankingLayouts()
    {
        QFETCH(int, cellType);
        QFETCH(int, setting);
        QTEST(ECStatisticsResultsCell::getRid(quint64(cellType), quint64(setting)), "identifier");
        QTEST(ECStatisticsResultsCell::getNibIndex(quint64(cellType), quint64(setting)), "index");
    }

    void poperAngle_data()
    {
        QTest::addColumn<double>("sale");
        QTest::addColumn<double>("delivery");
        QTest::addColumn<QStringList>("segments");
        QTest::addColumn<double>("turn");
        // The segments are rounded to two decimals first and the turn is their sum: 35.678 becomes
        // 0.36, and 0.36 + 0.20 = 0.56. The raw shares would give 0.55678 and miss the expected
        // point.
        QTest::newRow("0.36 and 0.20") << 35.678 << 20.0 << QStringList{"0.36", "0.20"} << 0.56;
        // 0.80 + 0.40 would be 1.2 turns; the sum is held at 1.0, which is the same place on the
        // circle as 0.
        QTest::newRow("over 100 in sum: back at 12 o'clock") << 80.0 << 40.0 << QStringList{"0.80", "0.40"} << 1.0;
        QTest::newRow("nothing") << 0.0 << 0.0 << QStringList{"0.00", "0.00"} << 0.0;
    }
    void poperAngle()
    {
        QFETCH(double, sale);
        QFETCH(double, delivery);
        const QStringList segments = ECStatisticsShoppGuideSalesRevenueCell::segmentsOf(sale, delivery);
        QTEST(segments, "segments");
        QFETCH(double, turn);
        // Cosine and sine count from 3 o'clock, so 90 degrees are taken off to start at 12. As y
        // grows downward, a growing angle runs clockwise. A turn of 0 gives -90 degrees and the
        // point (100, 50), straight above the centre.
        const double a = (360 * turn - 90) * M_PI / 180;
        const QPointF point = ECStatisticsShoppGuideSalesRevenueCell::poperPoint(segments, QPointF(100, 100), 50);
        QVERIFY(std::abs(point.x() - (100 + 50 * std::cos(a))) < 1e-6);
        QVERIFY(std::abs(point.y() - (100 + 50 * std::sin(a))) < 1e-6);
        QCOMPARE(ECStatisticsShoppGuideSalesRevenueCell::completionText(87.9), "87%");
    }

    void taskAssessmentRows_data()
    {
        QTest::addColumn<QString>("sign");
        QTest::addColumn<QJsonObject>("answer");
        QTest::addColumn<QStringList>("rows");
        // Amounts are shown without decimals and rounded, 1234.4 to 1234 and 99.6 to 100. The two
        // counts missing from the answer read as 0.
        QTest::newRow("figures in yuan")
            << "￥" << QJsonObject{{"guideNum", 12}, {"paymentPeopleNum", 5}, {"taskNum", 3}, {"paymentNum", 7},
                                  {"needPaymentAmount", 1234.4}, {"paymentAmount", 99.6}}
            << QStringList{"导购人数 12 支付人数 5", "任务数 3 支付单数 7", "完成数 0 应收金额 ￥1234", "触达人数 0 实收金额 ￥100"};
        // Both amounts lie exactly on a half and go to the even neighbour: 0.5 to 0 and 2.5 to 2.
        // Rounding halves up would give 1 and 3.
        QTest::newRow("the store's currency sign") << "HK$" << QJsonObject{{"needPaymentAmount", 0.5}, {"paymentAmount", 2.5}}
                                                   << QStringList{"导购人数 0 支付人数 0", "任务数 0 支付单数 0",
                                                                  "完成数 0 应收金额 HK$0", "触达人数 0 实收金额 HK$2"};
    }
    void taskAssessmentRows()
    {
        QFETCH(QString, sign);
        QFETCH(QJsonObject, answer);
        ECShopGuideTaskStatistisViewModel assessment;
        assessment.currencySign = sign;
        assessment.taskStatistisModel = std::make_shared<ECShopGuideTaskStatistisModel>(
            QNModelMapper::map<ECShopGuideTaskStatistisModel>(answer));
        QStringList rows;
        for (const QVariantMap &row : assessment.taskStatisArr())
            rows << QStringList{row.value("leftTitle").toString(), row.value("leftValue").toString(),
                                row.value("rightTitle").toString(), row.value("rightValue").toString()}
                        .join(' ');
        QTEST(rows, "rows");
        QCOMPARE(assessment.numberOfRowsInSection(2, false), 6);
    }
};

// The class has Q_OBJECT but lives in a .cpp file, so moc's output for it must be included here
// after the class; without it the link fails for want of the meta object.
QN_TEST_MAIN(tst_ECStatisticsGuideFigures)
#include "tst_ECStatisticsGuideFigures.moc"
