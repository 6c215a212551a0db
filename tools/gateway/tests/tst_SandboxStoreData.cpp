// The store data hub's answers and the statistics scope every data service applies: which
// routes are the service's, the filter groups by business view, the fiscal periods by store and
// guide, refusals without a session or the right, a forged guide ignored, and the whole trip
// through a running gateway.

#include "QNTestMain.h"
#include "SandboxDataScope.h"
#include "SandboxGateway.h"
#include "SandboxStoreData.h"
#include "SandboxTestClient.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QTest>

namespace {
// Session account used by most cases. The expected guide years and trend lines belong to this wid
// in the fixtures, so changing it means changing those rows too.
const QString kSsdWid = QStringLiteral("10006");

// Builds the request envelope. storeId goes in last, so the store argument wins over a storeId in
// extra. For example, ssdBody("7022", {{"bizType", 1}}) gives {"param": {"bizType": 1, "storeId":
// "7022"}}.
QJsonObject ssdBody(const QString &store, const QJsonObject &extra = {})
{
    QJsonObject param = extra;
    param.insert("storeId", store);
    return QJsonObject{{"param", param}};
}

// "<filterName>:<option names joined by ,>" per group.
QStringList ssdGroups(const QJsonObject &answer)
{
    // A missing key reads as an empty object or array in Qt's JSON classes, so a refusal without
    // data gives an empty list here rather than a failure. The same holds for the two helpers
    // below.
    QStringList groups;
    for (const QJsonValue &group : answer.value("data").toObject().value("filterList").toArray()) {
        QStringList names;
        for (const QJsonValue &option : group.toObject().value("filterValueList").toArray())
            names.append(option.toObject().value("name").toString());
        groups.append(group.toObject().value("filterName").toString() + ":" + names.join(','));
    }
    return groups;
}

// "name rate? default? (points): label=value ..." per line, its first three points.
QStringList ssdLines(const QJsonObject &answer)
{
    // Flattens each trend line to one string, so that a failed compare shows name, flags, point
    // count and values together.
    QStringList lines;
    for (const QJsonValue &value : answer.value("data").toObject().value("data").toArray()) {
        const QJsonObject line = value.toObject();
        QStringList points;
        const QJsonArray data = line.value("data").toArray();
        // qMin needs the explicit type because the literal 3 is an int and size() is a qsizetype.
        // Points after the third are not compared, but they still count in the "(31)" part, which
        // uses the full size.
        for (qsizetype i = 0; i < qMin<qsizetype>(3, data.size()); ++i)
            points << data.at(i).toArray().at(0).toString() + "=" + data.at(i).toArray().at(1).toVariant().toString();
        // The three-argument arg() fills %1 to %3 in one pass, then each later arg() takes the
        // lowest marker left. Values pass through QVariant, so numbers and strings both print: the
        // number 12280 gives "12280", while "13561.00" keeps its zeros only if the answer holds it
        // as text.
        lines << QStringLiteral("%1%2%3 (%4): %5").arg(line.value("name").toString(),
                                                        line.value("isRate").toBool() ? " rate" : "",
                                                        line.value("isDefault").toBool() ? " on" : "")
                         .arg(data.size())
                         .arg(points.join(' '));
    }
    return lines;
}

// Keeps the order of the answer, so the comparisons below check the order of the years as well as
// their names.
QStringList ssdYears(const QJsonObject &answer)
{
    QStringList years;
    for (const QJsonValue &year : answer.value("data").toObject().value("fiscalYearList").toArray())
        years.append(year.toObject().value("fiscalYear").toString());
    return years;
}
} // namespace

// Checks the store data service mostly by calling answerFor() directly, with the session's wid as
// a plain argument, so rights, views and periods are tested without signing or a server. Qt Test
// runs each private slot once per row of the _data slot of the same name. Every case builds its
// own service or gateway from the default fixtures, so no state passes between cases and their
// order does not matter. The last case sends signed requests through a started gateway to show
// that the same rules hold there.
class tst_SandboxStoreData : public QObject
{
    Q_OBJECT

private slots:
    void claimsOnlyItsOwnRoutes_data()
    {
        // The rows settle two points: the leading "/zodud/" is optional, and sharing a folder is
        // not enough. queryTradeTransform sits under the same ec/data/ as querySelectionPage and
        // still must not be claimed, so matching by folder would fail here.
        QTest::addColumn<QString>("route");
        QTest::addColumn<bool>("handled");
        QTest::newRow("selection page") << "/zodud/ec/data/querySelectionPage" << true;
        QTest::newRow("selection, no prefix") << "ec/data/querySelectionPage" << true;
        QTest::newRow("fiscal periods") << "/zodud/ec/guideData/queryGuideFiscalYearDetailList" << true;
        QTest::newRow("store trend") << "/zodud/ec/guideData/queryGuideStoreDataTrend" << true;
        QTest::newRow("guide trend") << "ec/guideData/queryGuideAchievementTrend" << true;
        QTest::newRow("trade analysis") << "/zodud/ec/data/queryTradeTransform" << false;
        QTest::newRow("customer groups") << "/zodud/ec/data/queryClientGroupAnalyze" << false;
        QTest::newRow("date intervals") << "VAVIrezorir.data.queryDateIntervalList" << false;
    }
    void claimsOnlyItsOwnRoutes()
    {
        QFETCH(QString, route);
        const SandboxStoreData data(SandboxGateway::defaultFixturesDir());
        // QTEST compares with the column named by its second argument, which is why "handled" is
        // not fetched first.
        QTEST(data.handles(route), "handled");
    }

    // Who sees which business view, from the acting store's rights alone.
    void scopeByRightsAndView_data()
    {
        QTest::addColumn<QString>("store");
        // Held as a QJsonValue so that one column can carry a number, text or null; a null row
        // means the key is left out of the request.
        QTest::addColumn<QJsonValue>("bizType");
        QTest::addColumn<QString>("code"); // "0" allowed
        QTest::newRow("manager, store data") << "7020" << QJsonValue(0) << "0";
        QTest::newRow("manager, date range") << "7020" << QJsonValue(-1) << "0";
        QTest::newRow("manager, guide data") << "7020" << QJsonValue(1) << "0";
        // A view sent as text is accepted when it reads as a number; compare "all" in the last
        // row, which gives 40002.
        QTest::newRow("view as text") << "7020" << QJsonValue("-1") << "0";
        // Uses 7022 because it may see view 1 but not view 0. A request without a view gives 40301
        // like view 0; had view 1 been the default, the answer would be "0".
        QTest::newRow("no view is store data") << "7022" << QJsonValue() << "40301";
        QTest::newRow("guide with both, store data") << "7021" << QJsonValue(0) << "0";
        QTest::newRow("guide only, store data") << "7022" << QJsonValue(0) << "40301";
        QTest::newRow("guide only, date range") << "7022" << QJsonValue(-1) << "40301";
        QTest::newRow("guide only, own data") << "7022" << QJsonValue(1) << "0";
        QTest::newRow("no statistics, own data") << "7001" << QJsonValue(1) << "40301";
        QTest::newRow("no statistics, store data") << "7001" << QJsonValue(0) << "40301";
        // 7020 passes for all three known views, so 40002 here comes from the view itself and not
        // from a missing right.
        QTest::newRow("unknown view") << "7020" << QJsonValue(2) << "40002";
        QTest::newRow("view no number") << "7020" << QJsonValue("all") << "40002";
    }
    void scopeByRightsAndView()
    {
        QFETCH(QString, store);
        QFETCH(QJsonValue, bizType);
        QFETCH(QString, code);
        const SandboxStoreData data(SandboxGateway::defaultFixturesDir());
        QJsonObject extra;
        // Sending a JSON null would test something else than sending no bizType at all, so the key
        // is added only when the row has a value.
        if (!bizType.isNull())
            extra.insert("bizType", bizType);
        const QJsonObject answer = data.answerFor("ec/data/querySelectionPage", ssdBody(store, extra), kSsdWid);
        QCOMPARE(answer.value("errcode").toString(), code);
        if (code != "0")
            QVERIFY(!answer.value("errmsg").toString().isEmpty());
    }

    void refusesWithoutSessionOrWithBadParam()
    {
        const SandboxStoreData data(SandboxGateway::defaultFixturesDir());
        QCOMPARE(data.answerFor("ec/data/querySelectionPage", ssdBody("7020"), QString()).value("errcode").toString(), "40101");
        // The session is valid here, so the 40002 is due to param being a string instead of an
        // object.
        QCOMPARE(data.answerFor("ec/data/querySelectionPage", QJsonObject{{"param", "x"}}, kSsdWid).value("errcode").toString(),
                 "40002");
        QCOMPARE(data.answerFor("ec/guideData/queryGuideFiscalYearDetailList", ssdBody("7020", {{"queryType", 3}}), kSsdWid)
                     .value("errcode").toString(), "40002");
        // The reverse of the case above: queryType 1 is valid and 7020 has the right to it, which
        // leaves the empty session as the only reason for 40101.
        QCOMPARE(data.answerFor("ec/guideData/queryGuideFiscalYearDetailList", ssdBody("7020", {{"queryType", 1}}), QString())
                     .value("errcode").toString(), "40101");
    }

    void groupsByView_data()
    {
        QTest::addColumn<int>("bizType");
        QTest::addColumn<QStringList>("groups");
        // Views 0 and -1 must give the same three groups. The guide view drops the channel group
        // and also the 会员 option of the visitor group, so both levels of filtering are covered.
        const QStringList store{"统计周期:今日,昨日,近7天,近30天", "访客类型:不限,新访客,老访客,会员", "渠道:全部渠道,线上,线下"};
        QTest::newRow("store") << 0 << store;
        QTest::newRow("date range") << -1 << store;
        QTest::newRow("guide") << 1 << QStringList{"统计周期:今日,昨日,近7天,近30天", "访客类型:不限,新访客,老访客"};
    }
    void groupsByView()
    {
        QFETCH(int, bizType);
        const SandboxStoreData data(SandboxGateway::defaultFixturesDir());
        const QJsonObject answer = data.answerFor("ec/data/querySelectionPage", ssdBody("7020", {{"bizType", bizType}}), kSsdWid);
        QTEST(ssdGroups(answer), "groups");
        // Each group names its request key; the unlimited and unusable options are marked.
        const QJsonArray groups = answer.value("data").toObject().value("filterList").toArray();
        // Index 1 is the visitor group because groupsByView_data expects the period group first;
        // the QTEST above has already fixed that order.
        QCOMPARE(groups.at(1).toObject().value("fieldName").toString(), "visitorType");
        const QJsonObject unlimited = groups.at(1).toObject().value("filterValueList").toArray().at(0).toObject();
        QVERIFY(unlimited.value("isUnlimited").toBool());
        QCOMPARE(unlimited.value("value").toString(), QString());
    }

    // The guide is the session's account, whatever the request names.
    void guideFromTheSession_data()
    {
        // The sessions are picked so that a mix-up shows: 10006 has only 2026财年 and 10099 only
        // 2024财年, and each names the other in its request. An answer built from the request would
        // return the other guide's year.
        QTest::addColumn<QString>("session");
        QTest::addColumn<QString>("forged");
        QTest::addColumn<QStringList>("years");
        QTest::newRow("own, no name") << "10006" << QString() << QStringList{"2026财年"};
        QTest::newRow("own, another guide named") << "10006" << "10099" << QStringList{"2026财年"};
        QTest::newRow("another session") << "10099" << "10006" << QStringList{"2024财年"};
        // Having no periods is not a refusal: the errcode stays "0" with an empty list, even
        // though the guide named in the request does have periods.
        QTest::newRow("guide without periods") << "10042" << "10006" << QStringList();
    }
    void guideFromTheSession()
    {
        QFETCH(QString, session);
        QFETCH(QString, forged);
        const SandboxStoreData data(SandboxGateway::defaultFixturesDir());
        QJsonObject extra{{"queryType", 2}};
        if (!forged.isEmpty())
            extra.insert("guiderWid", forged);
        const QJsonObject answer = data.answerFor("ec/guideData/queryGuideFiscalYearDetailList", ssdBody("7022", extra), session);
        QCOMPARE(answer.value("errcode").toString(), "0");
        QTEST(ssdYears(answer), "years");
        // The scope hands the services the session's guide too.
        SandboxDataScope scope(SandboxGateway::defaultFixturesDir());
        // The other guide is named under guideWid here and under guiderWid in the request above,
        // so neither spelling may replace the session's account.
        const SandboxDataScope::Scope checked = scope.check(ssdBody("7022", {{"bizType", 1}, {"guideWid", forged}}), session);
        QVERIFY(checked.allowed);
        QCOMPARE(checked.guideWid, session);
        // QCOMPARE wants the same type on both sides, hence the qint64 around the literal.
        QCOMPARE(checked.bizType, qint64(1));
    }

    void storeFiscalPeriodsNeedStoreStatistics()
    {
        // Not const, unlike in the other cases, because the rights are changed and reset on this
        // object.
        SandboxStoreData data(SandboxGateway::defaultFixturesDir());
        const QJsonObject store = data.answerFor("ec/guideData/queryGuideFiscalYearDetailList",
                                                 ssdBody("7020", {{"queryType", 1}}), kSsdWid);
        // The parentheses keep the commas inside the braces from being read as separate macro
        // arguments.
        QCOMPARE(ssdYears(store), (QStringList{"2025财年", "2026财年", "2027财年"}));
        QCOMPARE(store.value("data").toObject().value("selectCycleModel").toObject().value("cycleName").toString(), "第四季度");
        QCOMPARE(data.answerFor("ec/guideData/queryGuideFiscalYearDetailList", ssdBody("7022", {{"queryType", 1}}), kSsdWid)
                     .value("errcode").toString(), "40301");
        // A store's rights changed at run time apply until reset().
        data.scope().setStoreRights("7022", "zoDud#work.statistics#all");
        // The same request runs three times with the codes 40301, "0" and 40301: the new right
        // must count on the very next call, and reset() must take it away again.
        QCOMPARE(data.answerFor("ec/guideData/queryGuideFiscalYearDetailList", ssdBody("7022", {{"queryType", 1}}), kSsdWid)
                     .value("errcode").toString(), "0");
        data.reset();
        QCOMPARE(data.answerFor("ec/guideData/queryGuideFiscalYearDetailList", ssdBody("7022", {{"queryType", 1}}), kSsdWid)
                     .value("errcode").toString(), "40301");
    }

    // The trend lines: store or the session's guide, by the acting store's rights, by cycle.
    void trendLines_data()
    {
        QTest::addColumn<QString>("route");
        QTest::addColumn<QString>("store");
        QTest::addColumn<QString>("session");
        QTest::addColumn<QJsonObject>("extra");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QStringList>("lines");
        const QString store = "ec/guideData/queryGuideStoreDataTrend";
        const QString guide = "ec/guideData/queryGuideAchievementTrend";
        // The rate line is expected as data of its own, not as the quotient of the two lines above
        // it: 12280 / 14000 would be 87.71, while the row expects 86.43. The target line has no
        // "on" because it is not shown as a default line.
        QTest::newRow("store, 2026Q4") << store << "7020" << kSsdWid << QJsonObject{{"trendType", 1}, {"cycleId", "2026Q4"}} << "0"
                                       << QStringList{"销售额 on (31): 03-01=12280 03-02=12920.5 03-03=13561.00",
                                                      "目标额 (31): 03-01=14000 03-02=14100 03-03=14200",
                                                      "完成率 rate on (31): 03-01=86.43 03-02=92.53 03-03=98.63"};
        QTest::newRow("store, another cycle") << store << "7021" << kSsdWid << QJsonObject{{"trendType", 3}, {"cycleId", "2026Q3"}}
                                              << "0"
                                              << QStringList{"销售额 on (31): 12-01=9179 12-02=9880 12-03=10581",
                                                             "完成率 rate on (31): 12-01=63.6 12-02=70.9 12-03=78.2"};
        // A cycle with no lines answers "0" and an empty list, so callers must not take an empty
        // trend for an error.
        QTest::newRow("store, a cycle without lines") << store << "7020" << kSsdWid
                                                      << QJsonObject{{"trendType", 1}, {"cycleId", "2025Q3"}} << "0" << QStringList();
        QTest::newRow("store needs store statistics") << store << "7022" << kSsdWid
                                                      << QJsonObject{{"trendType", 1}, {"cycleId", "2026Q4"}} << "40301" << QStringList();
        // Store and cycle are those of the first row, so trendType 5 alone causes the 40002.
        QTest::newRow("unknown kind") << store << "7020" << kSsdWid << QJsonObject{{"trendType", 5}, {"cycleId", "2026Q4"}}
                                      << "40002" << QStringList();
        QTest::newRow("no session") << store << "7020" << QString() << QJsonObject{{"trendType", 1}} << "40101" << QStringList();
        // 7022 holds only the guide right, which is enough on this route, while the store route
        // refuses it above. The lines expected are those of the session's 10006, although the
        // request names 10099.
        QTest::newRow("guide's own, forged guide ignored")
            << guide << "7022" << kSsdWid << QJsonObject{{"trendType", 4}, {"cycleId", "2026M12"}, {"guiderWid", "10099"}} << "0"
            << QStringList{"个人销售额 on (31): 12-01=699 12-02=845 12-03=991", "个人目标 (31): 12-01=1000 12-02=1020 12-03=1040",
                           "目标完成率 rate on (31): 12-01=73 12-02=83.2 12-03=93.4"};
        QTest::newRow("another guide has none") << guide << "7022" << "10042" << QJsonObject{{"trendType", 1}, {"cycleId", "2026M12"}}
                                                << "0" << QStringList();
        QTest::newRow("guide's own needs guide statistics") << guide << "7001" << kSsdWid
                                                            << QJsonObject{{"trendType", 1}, {"cycleId", "2026M12"}} << "40301"
                                                            << QStringList();
    }
    void trendLines()
    {
        QFETCH(QString, route);
        QFETCH(QString, store);
        QFETCH(QString, session);
        QFETCH(QJsonObject, extra);
        QFETCH(QString, code);
        const SandboxStoreData data(SandboxGateway::defaultFixturesDir());
        const QJsonObject answer = data.answerFor(route, ssdBody(store, extra), session);
        QCOMPARE(answer.value("errcode").toString(), code);
        // Refused rows are compared as well, with an empty list: an answer with an error code must
        // not carry any trend lines.
        QTEST(ssdLines(answer), "lines");
    }

    void wholeEntriesOnly_data()
    {
        // Rights come as one string with entries split by ";". Spaces around an entry are ignored,
        // but the entry must match in full: "zoDud#work.statistics#allx" contains the wanted code
        // as its beginning, so a plain substring search would wrongly hold.
        QTest::addColumn<QString>("rights");
        QTest::addColumn<bool>("holds");
        QTest::newRow("entry") << "App#work;zoDud#work.statistics#all" << true;
        QTest::newRow("spaced entry") << "App#work; zoDud#work.statistics#all " << true;
        QTest::newRow("longer code") << "zoDud#work.statistics#allx" << false;
        QTest::newRow("guide code only") << "zoDud#work.guiderstatistics#all" << false;
        QTest::newRow("empty") << "" << false;
    }
    void wholeEntriesOnly()
    {
        QFETCH(QString, rights);
        QTEST(SandboxDataScope::holds(rights, SandboxDataScope::StoreStatisticsRight), "holds");
    }

    void throughTheGateway()
    {
        SandboxGateway gateway;
        QVERIFY(gateway.start(0));
        // The session must be in place before the first post. The requests carry no account of
        // their own apart from the foreign guideWid below, so the guide has to come from here.
        gateway.setSession({kSsdWid, QStringLiteral("tok-sd-1"), QStringLiteral("salt-sd-1"), QStringLiteral("refresh-sd-1"),
                            QStringLiteral("K1234567890ABCDE"), 7200});
        const QJsonObject refused = SandboxTestClient::signedPost(gateway, "/zodud/ec/data/querySelectionPage",
                                                                  ssdBody("7022", {{"bizType", 0}}));
        QCOMPARE(refused.value("errcode").toString(), "40301");
        // Sent with the same session after a refusal, so this also shows that a 40301 does not end
        // the session.
        const QJsonObject own = SandboxTestClient::signedPost(gateway, "/zodud/ec/data/querySelectionPage",
                                                              ssdBody("7022", {{"bizType", 1}, {"guideWid", "10099"}}));
        QCOMPARE(own.value("errcode").toString(), "0");
        // Two groups mark the guide view; the store view would give three.
        QCOMPARE(ssdGroups(own).size(), 2);
        const QJsonObject trend = SandboxTestClient::signedPost(gateway, "/zodud/ec/guideData/queryGuideAchievementTrend",
                                                                ssdBody("7022", {{"trendType", 1}, {"cycleId", "2026Q3"}}));
        // A cycle id does not mean the same days everywhere: 2026Q3 begins at 11-01 in this
        // guide's lines, but at 12-01 in the store lines expected in trendLines_data.
        QCOMPARE(ssdLines(trend), (QStringList{"个人销售额 on (31): 11-01=2839.5 11-02=3050 11-03=3260.5",
                                               "目标完成率 rate on (31): 11-01=94.67 11-02=101.17 11-03=107.67"}));
    }
};

// The .moc include that follows is needed because the Q_OBJECT class is defined in a .cpp file, so
// its meta-object code has to be compiled together with it.
QN_TEST_MAIN(tst_SandboxStoreData)
#include "tst_SandboxStoreData.moc"
