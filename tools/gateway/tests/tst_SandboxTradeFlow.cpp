// The sandbox's trade and passenger-flow statistics: the routes it claims, answers chosen by
// business view, options and indicator, the guide's own figures taken from the session, the
// statistics scope applied to every route, and a request through a running gateway.

#include "QNTestMain.h"
#include "SandboxGateway.h"
#include "SandboxTestClient.h"
#include "SandboxTradeFlow.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QTest>

namespace {
const QString kTfWid = QStringLiteral("10006");

// The store is inserted after the extra options are copied, so it wins over a storeId among them.
// The options keep their JSON types, which lets a row send 0 as a number or as text.
QJsonObject tfBody(const QString &store, const QJsonObject &extra = {})
{
    QJsonObject param = extra;
    param.insert("storeId", store);
    return QJsonObject{{"param", param}};
}

// "<id>=<value>" per indicator, in order.
QStringList tfIndicators(const QJsonObject &answer)
{
    // toString gives an empty text for a JSON number, so a value only shows here if the answer
    // sends it as formatted text. An answer without the list gives an empty result.
    QStringList shown;
    for (const QJsonValue &each : answer.value("data").toObject().value("indexDataList").toArray())
        shown << each.toObject().value("id").toString() + "=" + each.toObject().value("value").toString();
    return shown;
}

// The first line's name and its labels and values as "label:value".
QStringList tfLine(const QJsonObject &answer)
{
    // The lines sit in a "data" array inside the answer's own "data" object, and each line has a
    // "data" array of points again.
    const QJsonArray lines = answer.value("data").toObject().value("data").toArray();
    // No line at all is a valid answer, the one expected for an unknown indicator.
    if (lines.isEmpty())
        return {};
    QStringList points{lines.first().toObject().value("name").toString()};
    for (const QJsonValue &pair : lines.first().toObject().value("data").toArray())
        points << pair.toArray().at(0).toString() + ":" + QString::number(pair.toArray().at(1).toDouble());
    return points;
}
} // namespace

// Each test builds its own statistics object on the default fixtures, so changed store rights
// cannot reach another test. The last test alone starts a gateway.
class tst_SandboxTradeFlow : public QObject
{
    Q_OBJECT

private slots:
    void claimsOnlyItsOwnRoutes_data()
    {
        QTest::addColumn<QString>("route");
        QTest::addColumn<bool>("isApi");
        QTest::addColumn<bool>("claimed");
        QTest::newRow("funnel") << "/zodud/ec/data/queryTradeTransform" << false << true;
        QTest::newRow("trade indicators") << "/zodud/ec/data/queryTradeAnalyzeIndex" << false << true;
        // The route is claimed with and without the leading "/zodud/", and the later tests use the
        // short form.
        QTest::newRow("trade chart, no prefix") << "ec/data/queryTradeAnalyzeChart" << false << true;
        QTest::newRow("flow indicators") << "/zodud/ec/data/queryClientFlowIndex" << false << true;
        QTest::newRow("flow chart") << "/zodud/ec/data/queryClientFlowChart" << false << true;
        // The same text as the flow chart's route is not claimed when it arrives as an API name.
        QTest::newRow("as an API name") << "ec/data/queryClientFlowChart" << true << false;
        QTest::newRow("selection page") << "/zodud/ec/data/querySelectionPage" << false << false;
        QTest::newRow("customer groups") << "/zodud/ec/data/queryClientGroupAnalyze" << false << false;
        // Starts with the whole flow chart route and goes on, so a match by prefix would claim it
        // wrongly.
        QTest::newRow("longer path") << "/zodud/ec/data/queryClientFlowChartList" << false << false;
    }
    void claimsOnlyItsOwnRoutes()
    {
        QFETCH(QString, route);
        QFETCH(bool, isApi);
        const SandboxTradeFlow flow(SandboxGateway::defaultFixturesDir());
        RequestContext request;
        request.routeKey = route;
        request.isApi = isApi;
        // QTEST fetches the "claimed" column itself, which is why there is no QFETCH for it above.
        QTEST(flow.claims(request), "claimed");
    }

    // The expected lists fix the order of the indicators and their formatted text, units and
    // thousands separators included.
    void indicatorsByViewAndOptions_data()
    {
        QTest::addColumn<QString>("route");
        QTest::addColumn<QJsonObject>("param");
        QTest::addColumn<QStringList>("indicators");
        const QString flowRoute = "ec/data/queryClientFlowIndex";
        const QString tradeRoute = "ec/data/queryTradeAnalyzeIndex";
        // Shared by the two rows that must give the same answer. The figures agree with each
        // other: 312 new and 968 returning visitors make the 1,280 of uv, and 5,436 views over
        // 1,280 visitors round to 4.25.
        const QStringList flowDay{"uv=1,280", "pv=5,436", "newUv=312", "oldUv=968", "avgPv=4.25", "bounceRate=35.20%", "stayTime=86秒"};
        QTest::newRow("flow, store today") << flowRoute << QJsonObject{{"bizType", 0}, {"dateType", 0}} << flowDay;
        // View -1 without a dateType gives the same figures as the store's view with dateType 0.
        QTest::newRow("flow, date range") << flowRoute << QJsonObject{{"bizType", -1}} << flowDay;
        QTest::newRow("flow, 7 days") << flowRoute << QJsonObject{{"bizType", 0}, {"dateType", 2}}
                                      << QStringList{"uv=8,960", "pv=38,052", "newUv=2,184", "oldUv=6,776", "avgPv=4.24"};
        // View and date type arrive as text here and must select an answer just as numbers do.
        QTest::newRow("flow, 30 days as text") << flowRoute << QJsonObject{{"bizType", "0"}, {"dateType", "3"}}
                                               << QStringList{"uv=38,400", "pv=163,080", "newUv=9,360"};
        // The guideWid names 10099 while the session belongs to 10006: the wid in the param must
        // not decide whose figures come back.
        QTest::newRow("flow, guide's own") << flowRoute << QJsonObject{{"bizType", 1}, {"dateType", 2}, {"guideWid", "10099"}}
                                           << QStringList{"uv=96", "pv=402"};
        // No dateType is sent. The unit price follows from the other figures: 128,400.50 over 876
        // payers is 146.58 after rounding.
        QTest::newRow("trade, store") << tradeRoute << QJsonObject{{"bizType", 0}}
                                      << QStringList{"payAmount=¥128,400.50", "payOrders=1,024", "payPeople=876",
                                                     "unitPrice=¥146.58", "refundAmount=¥3,200.00"};
        QTest::newRow("trade, 7 days") << tradeRoute << QJsonObject{{"bizType", 0}, {"dateType", 2}}
                                       << QStringList{"payAmount=¥901,230.00", "payOrders=7,110"};
        // Having no figures is a success with an empty list, not a refusal.
        QTest::newRow("trade, guide's own: none") << tradeRoute << QJsonObject{{"bizType", 1}} << QStringList{};
    }
    void indicatorsByViewAndOptions()
    {
        QFETCH(QString, route);
        QFETCH(QJsonObject, param);
        QFETCH(QStringList, indicators);
        const SandboxTradeFlow flow(SandboxGateway::defaultFixturesDir());
        const QJsonObject answer = flow.answerFor(route, tfBody("7020", param), kTfWid);
        QCOMPARE(answer.value("errcode").toString(), QStringLiteral("0"));
        QCOMPARE(tfIndicators(answer), indicators);
        // The description must be an array in each row, also in the one without indicators.
        QVERIFY(answer.value("data").toObject().value("description").isArray());
    }

    // The change against the earlier period comes twice: as signed text for display and as a
    // number for the direction, here "-3.2%" with -1.
    void indicatorsCarryRateAndDirection()
    {
        const SandboxTradeFlow flow(SandboxGateway::defaultFixturesDir());
        const QJsonObject answer = flow.answerFor("ec/data/queryClientFlowIndex", tfBody("7020", {{"bizType", 0}}), kTfWid);
        const QJsonObject first = answer.value("data").toObject().value("indexDataList").toArray().first().toObject();
        QCOMPARE(first.value("name").toString(), QStringLiteral("访客数"));
        QCOMPARE(first.value("rate").toString(), QStringLiteral("-3.2%"));
        QCOMPARE(first.value("flag").toInt(), -1);
        QCOMPARE(answer.value("data").toObject().value("description").toArray().size(), 2);
    }

    // The first entry of each expected list is the line's name and the rest are its points. Where
    // a line is given, its last point agrees with the matching indicator: 1280 for the day, 8960
    // for 7 days, 96 for the guide, 901230 for the trade amount.
    void chartsByIndicatorAndOptions_data()
    {
        QTest::addColumn<QString>("route");
        QTest::addColumn<QJsonObject>("param");
        QTest::addColumn<QStringList>("line");
        QTest::newRow("visitors, day") << "ec/data/queryClientFlowChart" << QJsonObject{{"bizType", 0}, {"indexId", "uv"}}
                                       << QStringList{"访客数", "0时:1480", "4时:1320", "8时:1510", "12时:1290",
                                                      "16时:1180", "20时:1402", "24时:1280"};
        QTest::newRow("visitors, 7 days") << "ec/data/queryClientFlowChart"
                                          << QJsonObject{{"bizType", 0}, {"dateType", 2}, {"indexId", "uv"}}
                                          << QStringList{"访客数", "11-23:8120", "11-30:8402", "12-07:8580", "12-14:8960"};
        QTest::newRow("visitors, guide") << "ec/data/queryClientFlowChart" << QJsonObject{{"bizType", 1}, {"indexId", "uv"}}
                                         << QStringList{"访客数", "0时:80", "4时:72", "8时:91", "12时:88",
                                                        "16时:95", "20时:79", "24时:96"};
        // An indicator without a chart still answers errcode "0", just without a line.
        QTest::newRow("unknown indicator") << "ec/data/queryClientFlowChart" << QJsonObject{{"bizType", 0}, {"indexId", "x"}}
                                           << QStringList{};
        QTest::newRow("trade amount") << "ec/data/queryTradeAnalyzeChart"
                                      << QJsonObject{{"bizType", 0}, {"dateType", 2}, {"indexId", "payAmount"}}
                                      << QStringList{"成交金额", "11-23:820000", "11-30:845000", "12-07:870500", "12-14:901230"};
    }
    void chartsByIndicatorAndOptions()
    {
        QFETCH(QString, route);
        QFETCH(QJsonObject, param);
        QFETCH(QStringList, line);
        const SandboxTradeFlow flow(SandboxGateway::defaultFixturesDir());
        const QJsonObject answer = flow.answerFor(route, tfBody("7020", param), kTfWid);
        QCOMPARE(answer.value("errcode").toString(), QStringLiteral("0"));
        QCOMPARE(tfLine(answer), line);
    }

    // Points of one rate line may differ in type: the first value is a number and the second is
    // text. The text form keeps the trailing zero of "37.10", which a JSON number would lose.
    void rateLineSendsRatesAsTextAndNumbers()
    {
        const SandboxTradeFlow flow(SandboxGateway::defaultFixturesDir());
        const QJsonObject answer =
            flow.answerFor("ec/data/queryClientFlowChart", tfBody("7020", {{"bizType", 0}, {"indexId", "bounceRate"}}), kTfWid);
        const QJsonObject line = answer.value("data").toObject().value("data").toArray().first().toObject();
        QVERIFY(line.value("isRate").toBool());
        const QJsonArray pairs = line.value("data").toArray();
        // One point every four hours from 0 to 24, both ends included: 24 / 4 + 1 = 7.
        QCOMPARE(pairs.size(), 7);
        QVERIFY(pairs.at(0).toArray().at(1).isDouble());
        QCOMPARE(pairs.at(1).toArray().at(1).toString(), QStringLiteral("37.10"));
    }

    // The funnel's visitor counts match the flow indicators of the same views, 1,280 for the store
    // and 96 for the guide. The guide's view is asked for another store, 7021.
    void funnelByView()
    {
        const SandboxTradeFlow flow(SandboxGateway::defaultFixturesDir());
        const QJsonObject store = flow.answerFor("ec/data/queryTradeTransform", tfBody("7020", {{"bizType", 0}}), kTfWid);
        QCOMPARE(store.value("data").toObject().value("userViewNumStr").toString(), QStringLiteral("1,280"));
        QCOMPARE(store.value("data").toObject().value("visitorPaymentRateStr").toString(), QStringLiteral("10.00%"));
        QCOMPARE(store.value("data").toObject().value("description").toArray().size(), 3);
        const QJsonObject guide = flow.answerFor("ec/data/queryTradeTransform", tfBody("7021", {{"bizType", 1}}), kTfWid);
        QCOMPARE(guide.value("data").toObject().value("userViewNumStr").toString(), QStringLiteral("96"));
    }

    // The rows spread the refusals over all five routes, as the check must not depend on which one
    // is asked. Store 7022 allows only the guide's own view, and 7001 allows neither view.
    void scopeAppliesToEveryRoute_data()
    {
        QTest::addColumn<QString>("route");
        QTest::addColumn<QString>("store");
        QTest::addColumn<int>("bizType");
        QTest::addColumn<QString>("session");
        QTest::addColumn<QString>("code");
        QTest::newRow("guide only, store funnel") << "ec/data/queryTradeTransform" << "7022" << 0 << kTfWid << "40301";
        // The counterpart of the row above: the same store passes once the view is the guide's
        // own. It is the only row that succeeds.
        QTest::newRow("guide only, own flow") << "ec/data/queryClientFlowIndex" << "7022" << 1 << kTfWid << "0";
        QTest::newRow("no statistics, flow chart") << "ec/data/queryClientFlowChart" << "7001" << 0 << kTfWid << "40301";
        QTest::newRow("no statistics, own trade") << "ec/data/queryTradeAnalyzeIndex" << "7001" << 1 << kTfWid << "40301";
        // An empty wid stands for nobody signed in and gives 40101, apart from the 40301 of a
        // missing right.
        QTest::newRow("no session") << "ec/data/queryTradeAnalyzeChart" << "7020" << 0 << QString() << "40101";
        QTest::newRow("unknown view") << "ec/data/queryClientFlowIndex" << "7020" << 5 << kTfWid << "40002";
    }
    void scopeAppliesToEveryRoute()
    {
        QFETCH(QString, route);
        QFETCH(QString, store);
        QFETCH(int, bizType);
        QFETCH(QString, session);
        QFETCH(QString, code);
        const SandboxTradeFlow flow(SandboxGateway::defaultFixturesDir());
        // The indexId goes to every route so that a chart row cannot fail for want of an
        // indicator.
        const QJsonObject answer = flow.answerFor(route, tfBody(store, {{"bizType", bizType}, {"indexId", "uv"}}), session);
        QCOMPARE(answer.value("errcode").toString(), code);
        // A refusal must not carry figures along with its error code.
        if (code != "0")
            QVERIFY(!answer.value("data").toObject().contains("indexDataList"));
    }

    // A param that is text instead of an object gets the same code as an unknown view, 40002,
    // although a session is given.
    void badParamIsRefused()
    {
        const SandboxTradeFlow flow(SandboxGateway::defaultFixturesDir());
        QCOMPARE(flow.answerFor("ec/data/queryClientFlowIndex", QJsonObject{{"param", "x"}}, kTfWid).value("errcode").toString(),
                 QStringLiteral("40002"));
    }

    void throughTheGateway()
    {
        SandboxGateway gateway;
        QVERIFY(gateway.start(0));
        // The session's first field is the wid whose figures the statistics read, so it is set
        // before the first signed post.
        gateway.setSession({kTfWid, QStringLiteral("tok-tf-1"), QStringLiteral("salt-tf-1"), QStringLiteral("refresh-tf-1"),
                            QStringLiteral("K1234567890ABCDE"), 7200});
        // The same view and days as the "30 days as text" row, now sent as numbers over a real
        // request; the figures must not differ.
        const QJsonObject answer = SandboxTestClient::signedPost(gateway, "/zodud/ec/data/queryClientFlowIndex",
                                                                 tfBody("7020", {{"bizType", 0}, {"dateType", 3}}));
        QCOMPARE(answer.value("errcode").toString(), QStringLiteral("0"));
        QCOMPARE(tfIndicators(answer), (QStringList{"uv=38,400", "pv=163,080", "newUv=9,360"}));
        // service() reaches the object the running gateway answers with, so the changed right
        // counts for the very next request: the store's view, answered a moment ago, now gives
        // 40301.
        gateway.service<SandboxTradeFlow>().scope().setStoreRights("7020", "App#work");
        QCOMPARE(SandboxTestClient::signedPost(gateway, "/zodud/ec/data/queryClientFlowIndex", tfBody("7020", {{"bizType", 0}}))
                     .value("errcode").toString(),
                 QStringLiteral("40301"));
        // reset() must bring back the rights of store 7020 that the test has just overwritten; the
        // same request then succeeds again.
        gateway.service<SandboxTradeFlow>().reset();
        QCOMPARE(SandboxTestClient::signedPost(gateway, "/zodud/ec/data/queryClientFlowIndex", tfBody("7020", {{"bizType", 0}}))
                     .value("errcode").toString(),
                 QStringLiteral("0"));
    }
};

QN_TEST_MAIN(tst_SandboxTradeFlow)
#include "tst_SandboxTradeFlow.moc"
