// The customer group answer read into its record, the request's parameters from the selection
// and the hub's common parameters, and the answer lines turned into wave chart input.

#include "QNTestMain.h"
#include "ECStatisticsCustomerGroupAnalyzeModel.h"
#include "ECStatisticsCustomerGroupViewModel.h"
#include "QNWaveLineModel.h"
#include "QNWavePointModel.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

namespace {
// Text that does not parse to an object gives an empty object without any error, so a slip in a
// fixture shows up as missing values further on.
QJsonObject cgmJson(const char *text) { return QJsonDocument::fromJson(QByteArray(text)).object(); }

// Fills just the key and the value that requestParameters() relies on. A default QJsonValue() is
// null and stands for an option without a value.
ECStatisticsFiltrateTypeItemModelPtr cgmOption(const QString &key, const QJsonValue &value)
{
    auto option = std::make_shared<ECStatisticsFiltrateTypeItemModel>();
    option->requestKey = key;
    option->value = value;
    return option;
}
} // namespace

// Works on data alone, with no page and no gateway. Each slot named with _data supplies the rows
// for the slot of the same name without it.
class tst_ECStatisticsCustomerGroupModels : public QObject
{
    Q_OBJECT

private slots:
    void answerIntoTheRecord()
    {
        // Numbers and texts are mixed on purpose of the conversion checks: clientNum and
        // memberClientRate are numbers, the other two figures texts. "customerDesc" is a decoy, as
        // the record's customerDesc is filled from "newCustomerDesc".
        const QJsonObject data = cgmJson(R"({
            "clientNum": 12860, "fansClientRate": "35.2", "memberClientRate": 45.5, "perTicketSales": "128.50",
            "accumulativeCustomer": ["<b>累计客户：</b>说明"], "consumptionAttribute": [],
            "consumptionLevel": ["a", "b"], "newCustomerDesc": ["<b>新增客户：</b>说明"],
            "customerDesc": ["not this key"],
            "fansMemberChartVo": {"data": [{"name": "新增客户", "data": [["12-14", "20"], ["12-15", 35]]}]},
            "perTicketSalesVo": {"data": []},
            "clientLevelChartVo": {"data": [{"name": "支付客户", "memberNum": "1280", "data": [["100元以下", "42.5"]]}]},
            "balanceAmountChartVo": "no lines"})");
        const ECStatisticsCustomerGroupAnalyzeModelPtr model = ECStatisticsCustomerGroupAnalyzeModel::modelWithJson(data);
        QVERIFY(model);
        // Figures end up as text whichever way they were sent: 12860 becomes "12860", while
        // "128.50" keeps its final zero, which a detour through a number would lose.
        QCOMPARE(model->clientNum, QStringLiteral("12860"));
        QCOMPARE(model->fansClientRate, QStringLiteral("35.2"));
        QCOMPARE(model->memberClientRate, QStringLiteral("45.5"));
        QCOMPARE(model->perTicketSales, QStringLiteral("128.50"));
        QCOMPARE(model->accumulativeCustomer, QStringList{QStringLiteral("<b>累计客户：</b>说明")});
        QVERIFY(model->consumptionAttribute.isEmpty());
        QCOMPARE(model->consumptionLevel, (QStringList{"a", "b"}));
        // Only the new-customer texts are renamed.
        QCOMPARE(model->customerDesc, QStringList{QStringLiteral("<b>新增客户：</b>说明")});
        QVERIFY(model->fansMemberChartVo);
        QCOMPARE(model->fansMemberChartVo->data.size(), 1);
        // Points come as pairs of label and value, the value again text or number; pointValues
        // holds the second half of each pair, so ["12-14", "20"] and ["12-15", 35] give "20" and
        // "35".
        QCOMPARE(model->fansMemberChartVo->data.first()->pointValues, (QStringList{"20", "35"}));
        // Empty and absent are different results: an object with an empty "data" array gives a
        // record without lines, whereas balanceAmountChartVo, sent as text, leaves a null pointer.
        QVERIFY(model->perTicketSalesVo && model->perTicketSalesVo->data.isEmpty());
        QCOMPARE(model->clientLevelChartVo->data.first()->memberNum, QStringLiteral("1280"));
        QVERIFY(!model->balanceAmountChartVo);
    }

    void noObjectNoRecord_data()
    {
        QTest::addColumn<QJsonValue>("data");
        QTest::newRow("null") << QJsonValue();
        QTest::newRow("array") << QJsonValue(QJsonArray{1, 2});
        // Text that spells an object is still text; it is not parsed a second time.
        QTest::newRow("text") << QJsonValue(QStringLiteral("{}"));
    }
    void noObjectNoRecord()
    {
        QFETCH(QJsonValue, data);
        QVERIFY(!ECStatisticsCustomerGroupAnalyzeModel::modelWithJson(data));
    }

    void requestParameters_data()
    {
        QTest::addColumn<QList<ECStatisticsFiltrateTypeItemModelPtr>>("options");
        QTest::addColumn<QVariantMap>("common");
        QTest::addColumn<QVariantMap>("params");

        // bizType 0 and an empty guideWid are expected in the result as they stand, so zero and
        // empty text count as values.
        const QVariantMap common{{"bizType", 0}, {"guideWid", ""}};
        QTest::newRow("each option under its key, then the common ones")
            << QList<ECStatisticsFiltrateTypeItemModelPtr>{cgmOption("dateType", 2), cgmOption("channel", "1")} << common
            << QVariantMap{{"dateType", 2}, {"channel", "1"}, {"bizType", 0}, {"guideWid", ""}};
        // Both sides carry bizType, 5 in the option and 1 in the common parameters; the single
        // entry left must be 1.
        QTest::newRow("the common parameters win over an equal key")
            << QList<ECStatisticsFiltrateTypeItemModelPtr>{cgmOption("bizType", 5)}
            << QVariantMap{{"bizType", 1}, {"guideWid", "10006"}} << QVariantMap{{"bizType", 1}, {"guideWid", "10006"}};
        // The null visitorType vanishes, key included, while dateType 0 stays: an option is left
        // out for being null, not for being zero.
        QTest::newRow("an option without a value adds nothing")
            << QList<ECStatisticsFiltrateTypeItemModelPtr>{cgmOption("visitorType", QJsonValue()), cgmOption("dateType", 0)}
            << common << QVariantMap{{"dateType", 0}, {"bizType", 0}, {"guideWid", ""}};
    }
    void requestParameters()
    {
        QFETCH(QList<ECStatisticsFiltrateTypeItemModelPtr>, options);
        QFETCH(QVariantMap, common);
        QFETCH(QVariantMap, params);
        ECStatisticsCustomerGroupViewModel vm;
        vm.filtrateTypes = options;
        vm.filtrateParam = common;
        const QVariantMap built = vm.requestParams();
        // Comparing the keys first catches a surplus parameter as well as a missing one, which the
        // loop over the expected entries could not. A QVariantMap sorts its keys, so insertion
        // order plays no part. The values are then compared as text, so 2 held as an integer or as
        // a double passes alike.
        QCOMPARE(built.keys(), params.keys());
        for (auto it = params.begin(); it != params.end(); ++it)
            QCOMPARE(built.value(it.key()).toString(), it.value().toString());
    }

    void linesIntoChartInput()
    {
        const QJsonObject data = cgmJson(R"({"data": [
            {"name": "新增客户", "data": []},
            {"name": "新增粉丝", "data": [["12-14", "8"], ["12-15", "12"], ["12-16", "6"]]},
            {"name": "新增会员", "data": [["a", "5"], ["b", "19.5"]]}]})");
        const ECStatisticsLinesModelPtr lines = ECStatisticsLinesModel::modelWithJson(data);
        auto chart = std::make_shared<QNCurveAttributeModel>();
        chart->setCurveAttributeLineType(2);
        chart->setLineColors({Qt::red, Qt::green, Qt::blue});
        const QNCurveAttributeModelPtr filled = ECStatisticsCustomerGroupViewModel::getLineCurveAttributeModel(lines->data, chart);
        // The chart handed in is filled and returned itself, not a copy, so settings made before
        // the call, such as the colours, remain in force.
        QCOMPARE(filled.get(), chart.get());
        // The labels of the first line that has any.
        QCOMPARE(filled->timesArray(), (QStringList{"12-14", "12-15", "12-16"}));
        // The line without points gives no labels but keeps its place, so the lines after it do
        // not shift to another colour: the third line is blue, the third colour set.
        QCOMPARE(filled->linesArray().size(), 3);
        const QList<QNWaveLineModelPtr> &chartLines = filled->linesArray();
        QCOMPARE(chartLines.at(0)->lineTitle(), QStringLiteral("新增客户"));
        QVERIFY(chartLines.at(0)->pointArray().isEmpty());
        QCOMPARE(chartLines.at(1)->maxLineValue(), 12.0);
        QCOMPARE(chartLines.at(1)->pointArray().size(), 3);
        QCOMPARE(chartLines.at(1)->pointArray().at(2)->pointValue(), QStringLiteral("6"));
        QCOMPARE(chartLines.at(2)->maxLineValue(), 19.5);
        // Colours follow the lines' order; the maximum comes from the lines' own maxima.
        QCOMPARE(chartLines.at(2)->pathColor(), QColor(Qt::blue));
        // The line maxima are 12 (from 8, 12 and 6) and 19.5 (from 5 and 19.5), so the chart's is
        // 19.5; the empty line does not disturb it.
        QCOMPARE(filled->maxYValue(), 19.5);

        // No lines: no labels, no chart lines.
        auto empty = std::make_shared<QNCurveAttributeModel>();
        ECStatisticsCustomerGroupViewModel::getLineCurveAttributeModel({}, empty);
        QVERIFY(empty->timesArray().isEmpty());
        QVERIFY(empty->linesArray().isEmpty());
    }
};

// The class has Q_OBJECT inside a .cpp file, so the moc output is included after it; without that
// its meta-object would be undefined when linking.
QN_TEST_MAIN(tst_ECStatisticsCustomerGroupModels)
#include "tst_ECStatisticsCustomerGroupModels.moc"
