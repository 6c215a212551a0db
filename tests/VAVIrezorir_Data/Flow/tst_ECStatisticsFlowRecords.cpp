// The records of the trade and passenger-flow pages read from server answers without a screen:
// an indicator's rate and direction, the indicator list, the funnel, and a trend line's labels,
// values and maximum derived from its [label, value] pairs.

#include "QNTestMain.h"
#include "ECStatisticsBusinessTradeTransformModel.h"
#include "ECStatisticsLinesChart.h"
#include "ECStatisticsLinesModel.h"
#include "ECStatisticsPassengerFlowIndexModel.h"
#include "QNWaveLineModel.h"

#include <QColor>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

namespace {
// Wraps the value under test in an object, so that null, a text or a missing value can be handed
// to the models as well as objects and lists. Malformed text parses to an empty document and gives
// an undefined value, the same as "{}", so a typing slip in a literal looks like an absent answer.
QJsonValue flowRecordJson(const char *text)
{
    return QJsonDocument::fromJson(QByteArray(text)).object().value(QStringLiteral("v"));
}
} // namespace

// Needs no stage and no gateway: the tests build their models from literals and share no state, so
// they can run alone and in any order. The first tests cover single records, the later ones a
// line's derived figures, and the last one turns whole answers into the chart that the pages draw.
class tst_ECStatisticsFlowRecords : public QObject
{
    Q_OBJECT

private slots:
    void indicatorReadsRateAndDirection_data()
    {
        // The direction comes from the flag, not from the sign in the rate: -1 falls, while 0, 1
        // and a missing flag rise. The sign is dropped from the text because isRising() already
        // tells it.
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("rate");
        QTest::addColumn<bool>("rising");
        QTest::newRow("falling, sign dropped") << QByteArray(R"({"flag":-1,"rate":"-3.2%"})") << "3.2%" << false;
        QTest::newRow("flag 0 rises") << QByteArray(R"({"flag":0,"rate":"3.2%"})") << "3.2%" << true;
        QTest::newRow("flag 1 rises") << QByteArray(R"({"flag":1,"rate":"12%"})") << "12%" << true;
        // A flag sent as text counts like the number, and all leading minus signs go, so "--5"
        // becomes "5" and not "-5".
        QTest::newRow("flag as text") << QByteArray(R"({"flag":"-1","rate":"--5"})") << "5" << false;
        // Two gaps in one row: the missing flag falls back to rising, and a null rate becomes an
        // empty text.
        QTest::newRow("no flag rises") << QByteArray(R"({"rate":null})") << "" << true;
    }
    void indicatorReadsRateAndDirection()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, rate);
        QFETCH(bool, rising);
        const auto index = ECStatisticsPassengerFlowModel::modelWithJson(QJsonDocument::fromJson(json).object());
        QVERIFY(index);
        QCOMPARE(index->rate, rate);
        QCOMPARE(index->isRising(), rising);
    }

    void indicatorListKeepsOrderAndTexts()
    {
        // The bare 7 between the two objects is no indicator and is passed over, so the list has
        // two entries and the one with id 88 stands at index 1.
        const auto model = ECStatisticsPassengerFlowIndexModel::modelWithJson(flowRecordJson(R"({"v":{
            "indexDataList":[{"id":"uv","name":"访客数","value":"1,024","rate":"-1.5%","flag":-1,"explain":"进店人数"},
                             7, {"id":88,"name":"浏览量","value":"3.0"}],
            "description":["<b>访客数</b>：进店人数","浏览量"]}})"));
        QVERIFY(model);
        QCOMPARE(model->indexDataList.size(), 2);
        QCOMPARE(model->indexDataList.at(0)->ID, QStringLiteral("uv"));
        QCOMPARE(model->indexDataList.at(0)->name, QStringLiteral("访客数"));
        QCOMPARE(model->indexDataList.at(0)->value, QStringLiteral("1,024"));
        QCOMPARE(model->indexDataList.at(0)->rate, QStringLiteral("1.5%"));
        QCOMPARE(model->indexDataList.at(0)->explain, QStringLiteral("进店人数"));
        // A numeric id is turned into text, so ids can be compared as strings whichever way they
        // are sent.
        QCOMPARE(model->indexDataList.at(1)->ID, QStringLiteral("88"));
        // A value sent as text is not parsed and written again; "3.0" would otherwise lose its
        // decimal.
        QCOMPARE(model->indexDataList.at(1)->value, QStringLiteral("3.0"));
        QCOMPARE(model->descriptionDes, (QStringList{"<b>访客数</b>：进店人数", "浏览量"}));
    }

    void answersWithoutAnObjectGiveNoModel_data()
    {
        // The last row has no "v" at all, so the models get an undefined value there, which is not
        // the same as the null of the first row.
        QTest::addColumn<QByteArray>("json");
        QTest::newRow("null") << QByteArray(R"({"v":null})");
        QTest::newRow("array") << QByteArray(R"({"v":[1,2]})");
        QTest::newRow("text") << QByteArray(R"({"v":"x"})");
        QTest::newRow("absent") << QByteArray(R"({})");
    }
    void answersWithoutAnObjectGiveNoModel()
    {
        QFETCH(QByteArray, json);
        const QJsonValue value = flowRecordJson(json.constData());
        // All four readers return null for anything but an object, so a caller can tell an
        // unreadable answer from a readable one that happens to be empty.
        QVERIFY(!ECStatisticsPassengerFlowIndexModel::modelWithJson(value));
        QVERIFY(!ECStatisticsLinesModel::modelWithJson(value));
        QVERIFY(!ECStatisticsBusinessTradeTransformModel::modelWithJson(value));
        QVERIFY(!ECStatisticsPassengerFlowModel::modelWithJson(value));
    }

    void wrongKindsLeaveEmptyLists()
    {
        // The counterpart to the test above: once the answer is an object, a field of the wrong
        // kind does not refuse the whole model but leaves its list empty.
        const auto index = ECStatisticsPassengerFlowIndexModel::modelWithJson(
            flowRecordJson(R"({"v":{"indexDataList":{"id":"x"},"description":"text"}})"));
        QVERIFY(index);
        QVERIFY(index->indexDataList.isEmpty());
        const auto lines = ECStatisticsLinesModel::modelWithJson(flowRecordJson(R"({"v":{"data":{"name":"x"}}})"));
        QVERIFY(lines);
        QVERIFY(lines->data.isEmpty());
    }

    void funnelShowsTextsAsTheyCome()
    {
        const auto funnel = ECStatisticsBusinessTradeTransformModel::modelWithJson(flowRecordJson(R"({"v":{
            "orderPaymentRateStr":"80.00%","orderTransFormRateStr":"12.50%","paymentPeopleNumStr":"1,200",
            "placeOrderPeopleNumStr":1500,"userViewNumStr":"12,000","visitorPaymentRateStr":"10.00%",
            "description":["<b>下单转化率</b>：下单人数/访客数"]}})"));
        QVERIFY(funnel);
        QCOMPARE(funnel->orderPaymentRateStr, QStringLiteral("80.00%"));
        QCOMPARE(funnel->orderTransFormRateStr, QStringLiteral("12.50%"));
        QCOMPARE(funnel->paymentPeopleNumStr, QStringLiteral("1,200"));
        // Sent as the number 1500, it becomes plain digits without a thousands separator, while
        // the counts sent as text keep theirs, as in "1,200".
        QCOMPARE(funnel->placeOrderPeopleNumStr, QStringLiteral("1500"));
        QCOMPARE(funnel->userViewNumStr, QStringLiteral("12,000"));
        QCOMPARE(funnel->visitorPaymentRateStr, QStringLiteral("10.00%"));
        QCOMPARE(funnel->descriptionDes, QStringList{"<b>下单转化率</b>：下单人数/访客数"});
    }

    void lineDerivesLabelsValuesAndMaximum_data()
    {
        QTest::addColumn<QByteArray>("pairs");
        QTest::addColumn<QStringList>("times");
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<double>("maxValue");
        // A number with a fraction gets two decimals, so 7.5 becomes "7.50"; the whole number 12
        // gets none, and the text "3" is kept as sent.
        QTest::newRow("numbers and text") << QByteArray(R"([["09:00",12],["10:00",7.5],["11:00","3"]])")
                                          << QStringList{"09:00", "10:00", "11:00"}
                                          << QStringList{"12", "7.50", "3"} << 12.0;
        // The maximum starts at 0 and is raised from there, so a line that stays below zero still
        // has 0 as its top.
        QTest::newRow("all negative keeps 0") << QByteArray(R"([["1",-2],["2","-0.5"]])")
                                              << QStringList{"1", "2"} << QStringList{"-2", "-0.5"} << 0.0;
        // 0.125 is an exact half and goes to the even digit, "0.12"; 2.675 is stored slightly
        // below its written value and gives "2.67". The same figure sent as text is not rounded,
        // and neither is the maximum.
        QTest::newRow("two decimals as C rounds") << QByteArray(R"([["a",0.125],["b",2.675],["c","2.675"]])")
                                                  << QStringList{"a", "b", "c"}
                                                  << QStringList{"0.12", "2.67", "2.675"} << 2.675;
        // A single element gives a label without a value, and an empty pair or anything that is
        // not a list gives neither. Labels and values can therefore differ in number: here "4"
        // belongs to "10:00" but is the first value, so the two lists must not be matched by
        // index.
        QTest::newRow("one element, empty pair, no list")
            << QByteArray(R"([["09:00"],[],"x",{"a":1},["10:00",4]])") << QStringList{"09:00", "10:00"}
            << QStringList{"4"} << 4.0;
        // Labels follow other rules than values: 20261201 is written out in full without an
        // exponent, and 2.5 keeps its one decimal. true counts as the value 1.
        QTest::newRow("numeric labels") << QByteArray(R"([[20261201,1],[2.5,true]])")
                                        << QStringList{"20261201", "2.5"} << QStringList{"1", "1"} << 1.0;
        QTest::newRow("no pairs") << QByteArray(R"([])") << QStringList{} << QStringList{} << 0.0;
    }
    void lineDerivesLabelsValuesAndMaximum()
    {
        QFETCH(QByteArray, pairs);
        QFETCH(QStringList, times);
        QFETCH(QStringList, values);
        QFETCH(double, maxValue);
        const QJsonArray data = QJsonDocument::fromJson(pairs).array();
        // The pairs are placed in a complete line record, so name, colour and the rate mark, sent
        // as the number 1, are checked beside the derived figures.
        const auto lines = ECStatisticsLinesModel::modelWithJson(QJsonObject{
            {"data", QJsonArray{QJsonObject{{"name", "访客数"}, {"data", data}, {"colour", "FF8800"}, {"isRate", 1}}}}});
        QVERIFY(lines);
        QCOMPARE(lines->data.size(), 1);
        const ECStatisticsLineModelPtr line = lines->data.first();
        QCOMPARE(line->name, QStringLiteral("访客数"));
        QCOMPARE(line->colour, QStringLiteral("FF8800"));
        QVERIFY(line->isRate);
        QCOMPARE(line->times, times);
        QCOMPARE(line->pointValues, values);
        QCOMPARE(line->maxValue, maxValue);
    }

    void derivedFiguresWinOverSentOnes()
    {
        // Line a sends both pairs and finished figures: its 99, "x" and "50" give way to 5, "1"
        // and "5" from the pair. Line b has no pairs and keeps what was sent.
        const auto lines = ECStatisticsLinesModel::modelWithJson(flowRecordJson(R"({"v":{"data":[
            {"name":"a","maxValue":99,"times":["x"],"pointValues":["50"],"data":[["1",5]]},
            {"name":"b","maxValue":7,"times":["y"],"pointValues":["6"]}]}})"));
        QVERIFY(lines);
        QCOMPARE(lines->data.size(), 2);
        QCOMPARE(lines->data.at(0)->times, QStringList{"1"});
        QCOMPARE(lines->data.at(0)->pointValues, QStringList{"5"});
        QCOMPARE(lines->data.at(0)->maxValue, 5.0);
        // Without pairs the figures sent are all the line has.
        QCOMPARE(lines->data.at(1)->times, QStringList{"y"});
        // The sent maximum of 7 stays although the highest point is 6, because points can raise a
        // maximum but not lower it.
        QCOMPARE(lines->data.at(1)->maxValue, 7.0);
    }

    void pointValuesOnlyRaiseTheMaximum()
    {
        ECStatisticsLineModel line;
        // "x" is no number and does not affect the maximum, which comes from 8.5.
        line.setPointValues({"3", "8.5", "x"});
        QCOMPARE(line.maxValue, 8.5);
        // The points are replaced, the maximum is not: a line object filled again with lower
        // figures keeps its old top.
        line.setPointValues({"2"});
        QCOMPARE(line.maxValue, 8.5);
        QCOMPARE(line.pointValues, QStringList{"2"});
    }

    // The pages' chart: one kind and one colour for every line, the labels of the first line
    // that has any, each line's maximum and points as the answer gives them.
    void linesBecomeOneColourChart_data()
    {
        QTest::addColumn<QByteArray>("lines");
        QTest::addColumn<QStringList>("labels");
        QTest::addColumn<QList<double>>("maxima");
        QTest::addColumn<QList<int>>("points");
        // The first line has no pairs, so the labels come from the second. It still takes its
        // place in the chart with maximum 0 and no points, which keeps the lines in the order of
        // the answer.
        QTest::newRow("first line without labels")
            << QByteArray(R"([{"name":"a","data":[]},{"name":"b","data":[["1",2],["2",5]]}])") << QStringList{"1", "2"}
            << QList<double>{0, 5} << QList<int>{0, 2};
        // The labels are neither merged nor taken from the longest line: "x" of the first line is
        // all there is, although the second has two points.
        QTest::newRow("three lines") << QByteArray(R"([{"name":"a","data":[["x",1]]},{"name":"b","data":[["y",9],["z",3]]},{"name":"c","data":[["w",4]]}])")
                                     << QStringList{"x"} << QList<double>{1, 9, 4} << QList<int>{1, 2, 1};
        QTest::newRow("no lines") << QByteArray("[]") << QStringList{} << QList<double>{} << QList<int>{};
    }
    void linesBecomeOneColourChart()
    {
        QFETCH(QByteArray, lines);
        QFETCH(QStringList, labels);
        QFETCH(QList<double>, maxima);
        QFETCH(QList<int>, points);
        const auto answer = ECStatisticsLinesModel::modelWithJson(QJsonObject{{"data", QJsonDocument::fromJson(lines).array()}});
        const QColor colour(0x25, 0x89, 0xff);
        const QNCurveAttributeModelPtr chart = ECStatisticsLinesChart::curveAttributeModel(answer, colour);
        QVERIFY(chart);
        // The suffix matters: QCOMPARE wants the same type on both sides, and the line type is
        // unsigned.
        QCOMPARE(chart->curveAttributeLineType(), 0u);
        // One entry however many lines there are, and also in the row without any line; the loop
        // below checks the colour on the lines themselves.
        QCOMPARE(chart->lineColors(), QList<QColor>{colour});
        QCOMPARE(chart->timesArray(), labels);
        // The sizes are compared first, since a failure here returns before at(i) could reach past
        // the end of the chart's lines.
        QCOMPARE(chart->linesArray().size(), maxima.size());
        for (int i = 0; i < maxima.size(); ++i) {
            QCOMPARE(chart->linesArray().at(i)->pathColor(), colour);
            QCOMPARE(chart->linesArray().at(i)->maxLineValue(), maxima.at(i));
            QCOMPARE(chart->linesArray().at(i)->pointArray().size(), points.at(i));
        }
        // No answer at all: an empty chart.
        QVERIFY(ECStatisticsLinesChart::curveAttributeModel(nullptr, colour)->linesArray().isEmpty());
    }
};

QN_TEST_MAIN(tst_ECStatisticsFlowRecords)
#include "tst_ECStatisticsFlowRecords.moc"
