// The store data overview's sandbox answers on their own: which requests are the service's, the
// figures of a period by business view, the trend lines of a tab, the goods ranking by kind,
// the statistics scope and periods that do not read.

#include "QNTestMain.h"
#include "SandboxDataOverview.h"
#include "SandboxGateway.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QTest>

namespace {
const QString kSdotWid = QStringLiteral("10006");
const QString kSdotFigures = QStringLiteral("VAVIrezorir.data.queryIndexAndTradeConversionData");
const QString kSdotTrend = QStringLiteral("VAVIrezorir.data.queryIndexTrendList");
const QString kSdotGoods = QStringLiteral("VAVIrezorir.data.queryGoodsTopList");
// 2026-12-20 00:00 and 23:59:59.999 in UTC+8.
constexpr qint64 kSdotDayStart = 1797696000000;
// A period's end is written as begin + days * kSdotDayMs - 1, the last millisecond of its last
// day. Without the -1 the end would already lie in the following day.
constexpr qint64 kSdotDayMs = 86400000;

// The four fixed fields go in after extra and replace equal keys in it; extra is meant for a
// route's own choice, such as bizType, merchantDataTab or goodsTopTab. Store 7020 is the default
// because it is answered for the store's view as well as the guide's own.
QJsonObject sdotBody(qint64 dateType, qint64 begin, qint64 end, const QJsonObject &extra = {},
                     const QString &store = QStringLiteral("7020"))
{
    QJsonObject param = extra;
    param.insert("storeId", store);
    param.insert("dateType", dateType);
    param.insert("beginDate", begin);
    param.insert("endDate", end);
    return QJsonObject{{"param", param}};
}

// An answer without data gives an empty object, so a test that reads on fails in its comparisons
// and does not crash.
QJsonObject sdotData(const QJsonObject &answer) { return answer.value("data").toObject(); }

// Keeps the list's order, so one comparison covers the number, order and formatting of the
// indicators. A value sent as a JSON number would become an empty string here: "54" passes, 54
// does not.
QStringList sdotValues(const QJsonObject &figures)
{
    QStringList values;
    for (const QJsonValue &each : figures.value("indexList").toArray())
        values.append(each.toObject().value("indexValue").toString());
    return values;
}
} // namespace

// The tests call claims() and answerFor() directly, with no running gateway between; the session
// is just the last argument of answerFor().
class tst_SandboxDataOverview : public QObject
{
    Q_OBJECT

    SandboxDataOverview m_service{SandboxGateway::defaultFixturesDir()};

private slots:
    // Qt Test runs this before every test function and again before every data row. The service
    // object is shared by them all, so rights changed in one test would otherwise still hold in
    // the next.
    void init() { m_service.reset(); }

    void claimsOnlyItsOwnApiCalls_data()
    {
        QTest::addColumn<QString>("route");
        QTest::addColumn<bool>("isApi");
        QTest::addColumn<bool>("claimed");
        QTest::newRow("figures") << kSdotFigures << true << true;
        QTest::newRow("trend") << kSdotTrend << true << true;
        QTest::newRow("goods ranking") << kSdotGoods << true << true;
        // Same text as the first row, but not an API call: a claim by the route key alone would
        // take this request too.
        QTest::newRow("a path of the same text") << kSdotFigures << false << false;
        QTest::newRow("date intervals") << "VAVIrezorir.data.queryDateIntervalList" << true << false;
        QTest::newRow("selection page") << "ec/data/querySelectionPage" << false << false;
    }
    void claimsOnlyItsOwnApiCalls()
    {
        QFETCH(QString, route);
        QFETCH(bool, isApi);
        RequestContext request;
        request.routeKey = route;
        request.isApi = isApi;
        // QTEST compares with the current row's column of that name, which is why "claimed" is not
        // fetched above.
        QTEST(m_service.claims(request), "claimed");
    }

    // Indicators and funnel of a period, for the store and for the guide's own view.
    void figuresByPeriodAndView_data()
    {
        QTest::addColumn<qint64>("dateType");
        QTest::addColumn<qint64>("days");
        QTest::addColumn<qint64>("bizType");
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<QStringList>("funnel"); // visitors, placers, payers
        // The figures hang together: 3,703.50 / 45 gives the 82.30 in fourth place, and the third
        // value is also the funnel's last step. The store's view is three times the guide's row
        // below: 3 * 1,234.50 = 3,703.50.
        QTest::newRow("today") << qint64(0) << qint64(1) << qint64(-1)
                               << QStringList{"3,703.50", "54", "45", "82.30", "300", "1260", "170.40"}
                               << QStringList{"300", "60", "45"};
        // The dates sent are the same as in today's row, so dateType 1 and not the dates doubles
        // the figures: 2 * 3,703.50 = 7,407.00. The average stays 82.30 because both sides of its
        // division double.
        QTest::newRow("yesterday") << qint64(1) << qint64(1) << qint64(0)
                                   << QStringList{"7,407.00", "108", "90", "82.30", "600", "2520", "340.80"}
                                   << QStringList{"600", "120", "90"};
        // Nine times today's figures, not seven: 9 * 3,703.50 = 33,331.50. Amounts take a comma at
        // the thousands, as in 1,533.60, while counts such as 11340 do not.
        QTest::newRow("seven days") << qint64(5) << qint64(7) << qint64(-1)
                                    << QStringList{"33,331.50", "486", "405", "82.30", "2700", "11340", "1,533.60"}
                                    << QStringList{"2700", "540", "405"};
        // The other rows are multiples of this one, by 3, 6 and 27: 15 payers here, 45, 90 and 405
        // above. A changed base figure therefore has to be followed through the whole table.
        QTest::newRow("the guide's own, today") << qint64(0) << qint64(1) << qint64(1)
                                                << QStringList{"1,234.50", "18", "15", "82.30", "100", "420", "56.80"}
                                                << QStringList{"100", "20", "15"};
    }
    void figuresByPeriodAndView()
    {
        QFETCH(qint64, dateType);
        QFETCH(qint64, days);
        QFETCH(qint64, bizType);
        QFETCH(QStringList, funnel);
        // The odd 42 seconds matter to the last check: with a clock on the full minute it could
        // not show that dataEndTime is cut down, here from 10:05:42 to 10:05:00.
        const qint64 now = kSdotDayStart + 10 * 3600000 + 5 * 60000 + 42000; // 10:05:42
        m_service.setNow(now);
        const QJsonObject answer = m_service.answerFor(
            kSdotFigures, sdotBody(dateType, kSdotDayStart, kSdotDayStart + days * kSdotDayMs - 1, {{"bizType", bizType}}),
            kSdotWid);
        QCOMPARE(answer.value("errcode").toString(), QStringLiteral("0"));
        const QJsonObject data = sdotData(answer);
        QTEST(sdotValues(data), "values");
        const QJsonArray indicators = data.value("indexList").toArray();
        // Names, ratios and flags are the same whatever the period and view, so they are checked
        // here and have no columns in the table.
        QCOMPARE(indicators.at(0).toObject().value("indexName").toString(), QStringLiteral("支付金额"));
        QCOMPARE(indicators.at(0).toObject().value("indexRatio").toString(), QStringLiteral("+12.50%"));
        QCOMPARE(indicators.at(1).toObject().value("indexFlag").toInteger(), 2);
        QCOMPARE(indicators.at(2).toObject().value("indexRatio").toString(), QStringLiteral("0.00%"));
        QCOMPARE(indicators.at(4).toObject().value("indexFlag").toInteger(), -1);
        QCOMPARE((QStringList{data.value("userViewNum").toString(), data.value("placeOrderPeopleNum").toString(),
                              data.value("paymentOrderPeopleNum").toString()}),
                 funnel);
        // These hold for each row because both sides of a ratio grow by the same factor: 60 / 300,
        // 45 / 60 and 45 / 300 for the store today, 20 / 100, 15 / 20 and 15 / 100 for the guide.
        QCOMPARE(data.value("viewPlaceRatio").toString(), QStringLiteral("20.00%"));
        QCOMPARE(data.value("placePaymentRatio").toString(), QStringLiteral("75.00%"));
        QCOMPARE(data.value("viewPaymentRatio").toString(), QStringLiteral("15.00%"));
        const QJsonArray tabs = data.value("indexTabList").toArray();
        QCOMPARE(tabs.size(), 4);
        QCOMPARE(tabs.at(1).toObject().value("indexTabName").toString(), QStringLiteral("访客数"));
        QCOMPARE(tabs.at(1).toObject().value("indexTabType").toInteger(), 2);
        QCOMPARE(data.value("indexDescList").toArray().size(), 2);
        QCOMPARE(data.value("tradeConversionDescList").toArray().size(), 2);
        // Only today's figures carry their update time: the clock down to the minute.
        if (dateType == 0)
            QCOMPARE(data.value("dataEndTime").toInteger(), kSdotDayStart + 10 * 3600000 + 5 * 60000);
        else
            QVERIFY(!data.contains("dataEndTime"));
    }

    void trendLinesByTab_data()
    {
        QTest::addColumn<qint64>("dateType");
        QTest::addColumn<qint64>("days");
        QTest::addColumn<qint64>("tab");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QString>("firstLabel");
        QTest::addColumn<QString>("lastLabel");
        QTest::addColumn<double>("firstValue"); // of the first line
        QTest::addColumn<double>("lastValue");
        QTest::addColumn<bool>("isRate");
        // A single day is drawn by the hour, from 00:00 to 23:00, as two lines. The ends fit 2 for
        // each hour begun: 2 * 1 = 2 and 2 * 24 = 48.
        QTest::newRow("today, visitors") << qint64(0) << qint64(1) << qint64(2) << QStringList{"今日", "昨日"}
                                         << "00:00" << "23:00" << 2.0 << 48.0 << false;
        QTest::newRow("today, amount") << qint64(0) << qint64(1) << qint64(1) << QStringList{"今日", "昨日"} << "00:00"
                                       << "23:00" << 1.5 << 24.5 << false;
        QTest::newRow("yesterday, orders") << qint64(1) << qint64(1) << qint64(3) << QStringList{"今日", "昨日"}
                                           << "00:00" << "23:00" << 6.0 << 144.0 << false;
        // A longer period gives one line named after the tab, with days as labels: three days from
        // 12.20 end at 12.22. The ends are 40 * 1 and 40 * 3.
        QTest::newRow("three days, rate") << qint64(5) << qint64(3) << qint64(4) << QStringList{"支付转化率"} << "12.20"
                                          << "12.22" << 40.0 << 120.0 << true;
        // The figures offer four tabs, so 9 is none of them; it is answered with the amount's line
        // and not refused.
        QTest::newRow("unknown tab as the amount") << qint64(5) << qint64(2) << qint64(9) << QStringList{"支付金额"}
                                                   << "12.20" << "12.21" << 10.5 << 20.5 << false;
    }
    void trendLinesByTab()
    {
        QFETCH(qint64, dateType);
        QFETCH(qint64, days);
        QFETCH(qint64, tab);
        QFETCH(QStringList, names);
        const QJsonObject answer = m_service.answerFor(
            kSdotTrend, sdotBody(dateType, kSdotDayStart, kSdotDayStart + days * kSdotDayMs - 1, {{"merchantDataTab", tab}}),
            kSdotWid);
        const QJsonArray lines = sdotData(answer).value("data").toArray();
        QStringList shown;
        for (const QJsonValue &line : lines) {
            shown.append(line.toObject().value("innerSize").toString());
            QCOMPARE(line.toObject().value("name").toString(), shown.last());
        }
        // This comes before the lines are read by index: at(0), and at(1) when two names are
        // expected, rely on the number of lines being right.
        QCOMPARE(shown, names);
        const QJsonObject first = lines.at(0).toObject();
        QCOMPARE(first.value("colour").toString(), QStringLiteral("2589FF"));
        QTEST(first.value("isRate").toBool(), "isRate");
        // A point is a pair of label and value, such as "00:00" and 2, hence at(0) and at(1) on
        // each end of the line.
        const QJsonArray points = first.value("data").toArray();
        QTEST(points.first().toArray().at(0).toString(), "firstLabel");
        QTEST(points.last().toArray().at(0).toString(), "lastLabel");
        QTEST(points.first().toArray().at(1).toDouble(), "firstValue");
        QTEST(points.last().toArray().at(1).toDouble(), "lastValue");
        if (names.size() == 2)
            QCOMPARE(lines.at(1).toObject().value("colour").toString(), QStringLiteral("FF8A00"));
    }

    void goodsRankedByKind_data()
    {
        QTest::addColumn<qint64>("kind");
        QTest::addColumn<QStringList>("firstThree");
        QTest::addColumn<QString>("firstFigure"); // the ranked figure of the first goods
        QTest::addColumn<QString>("figureKey");
        // Sales and visitors put the same three goods first, so it is the figure under figureKey
        // that tells these kinds apart: 100 in saleNum against 600 in pageViewNum.
        QTest::newRow("sales") << qint64(1) << QStringList{"纯净水整箱", "芒果干", "冻干水果拼盘"} << "100" << "saleNum";
        QTest::newRow("receivable amount") << qint64(2) << QStringList{"手作巧克力礼盒", "西湖龙井茶", "羊毛围巾"}
                                           << "4,300.00" << "paymentOrderAmount";
        QTest::newRow("visitors") << qint64(3) << QStringList{"纯净水整箱", "芒果干", "冻干水果拼盘"} << "600"
                                  << "pageViewNum";
        QTest::newRow("another kind as sales") << qint64(0) << QStringList{"纯净水整箱", "芒果干", "冻干水果拼盘"} << "100"
                                               << "saleNum";
    }
    void goodsRankedByKind()
    {
        QFETCH(qint64, kind);
        QFETCH(QString, figureKey);
        // Yesterday: every figure twice the base.
        const QJsonObject answer = m_service.answerFor(
            kSdotGoods, sdotBody(1, kSdotDayStart - kSdotDayMs, kSdotDayStart - 1, {{"goodsTopTab", kind}}), kSdotWid);
        // The table's figures are yesterday's, so the base is half of them: 100 sold stands for
        // 50, and 4,300.00 for 2,150.00.
        const QJsonArray goods = sdotData(answer).value("goodsRealTimeDataVos").toArray();
        QCOMPARE(goods.size(), 10);
        QStringList names;
        for (int i = 0; i < 3; ++i)
            names.append(goods.at(i).toObject().value("goodsName").toString());
        QTEST(names, "firstThree");
        QTEST(goods.at(0).toObject().value(figureKey).toString(), "firstFigure");
        // answerFor() leaves the address marker in the picture's address, so the test looks for
        // the marker and needs no host or port.
        QVERIFY(goods.at(0).toObject().value("goodsUrl").toString().startsWith(
            QLatin1String(SandboxGateway::GatewayAddressMarker)));
        QVERIFY(goods.at(0).toObject().value("goodsUrl").toString().endsWith(QLatin1String(".png")));
        QCOMPARE(sdotData(answer).value("goodsTopDescList").toArray().size(), 1);
    }

    void refusals_data()
    {
        QTest::addColumn<QJsonObject>("body");
        QTest::addColumn<QString>("session");
        QTest::addColumn<QString>("code");
        // A valid end, so that in the rows about session and rights the period cannot be the cause
        // of the refusal.
        const qint64 end = kSdotDayStart + kSdotDayMs - 1;
        QTest::newRow("no session") << sdotBody(0, kSdotDayStart, end) << QString() << "40101";
        QTest::newRow("store without statistics") << sdotBody(0, kSdotDayStart, end, {}, "7001") << kSdotWid << "40301";
        // No bizType is sent here, which asks for the store's data. The same store is answered
        // with bizType 1 in guideViewAndChangedRights.
        QTest::newRow("guide only, store data") << sdotBody(0, kSdotDayStart, end, {}, "7022") << kSdotWid << "40301";
        QTest::newRow("param no object") << QJsonObject{{"param", QJsonArray{1}}} << kSdotWid << "40002";
        QTest::newRow("no period") << QJsonObject{{"param", QJsonObject{{"storeId", "7020"}}}} << kSdotWid << "40002";
        QTest::newRow("end before begin") << sdotBody(5, end, kSdotDayStart) << kSdotWid << "40002";
        // Begin 1 and end 2 are numbers in the right order, which leaves the text in dateType as
        // the reason for 40002.
        QTest::newRow("date as words") << QJsonObject{{"param", QJsonObject{{"storeId", "7020"}, {"dateType", "今日"},
                                                                            {"beginDate", 1}, {"endDate", 2}}}}
                                       << kSdotWid << "40002";
    }
    void refusals()
    {
        QFETCH(QJsonObject, body);
        QFETCH(QString, session);
        // Each row has to hold for all three routes. toVariant() lets the code be read whether it
        // is sent as text or as a number.
        for (const QString &api : {kSdotFigures, kSdotTrend, kSdotGoods})
            QTEST(m_service.answerFor(api, body, session).value("errcode").toVariant().toString(), "code");
    }

    // The guide-only store reaches its own view; the stored rights decide, and reset() restores them.
    void guideViewAndChangedRights()
    {
        const QJsonObject own = sdotBody(0, kSdotDayStart, kSdotDayStart + kSdotDayMs - 1, {{"bizType", 1}}, "7022");
        QCOMPARE(m_service.answerFor(kSdotFigures, own, kSdotWid).value("errcode").toString(), QStringLiteral("0"));
        // With the rights emptied the very next request is refused, so an earlier successful
        // answer does not keep the view open.
        m_service.scope().setStoreRights("7022", QString());
        QCOMPARE(m_service.answerFor(kSdotFigures, own, kSdotWid).value("errcode").toString(), QStringLiteral("40301"));
        m_service.reset();
        QCOMPARE(m_service.answerFor(kSdotFigures, own, kSdotWid).value("errcode").toString(), QStringLiteral("0"));
    }
};

// The test class is declared with Q_OBJECT in a .cpp file, so moc's output has to be included
// after it; without that include the program does not link.
QN_TEST_MAIN(tst_SandboxDataOverview)
#include "tst_SandboxDataOverview.moc"
