// The sandbox's material promotion on its own: the material lists by type, search, filter list,
// task and page; the share information; the filter sections and material groups; a guide task's
// materials; the posters of the materials' own watermark codes and their failure switch; and the
// refusal of requests made for another guide than the signed-in one.

#include "QNTestMain.h"
#include "SandboxGateway.h"
#include "SandboxMaterialPromotion.h"
#include "SandboxTestService.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QTest>

namespace {
// The two paths are sent with isApi false and the dotted names with isApi true; the request helper
// does not derive this, so each caller of ask() has to pass the matching flag.
const QString kMpList = QStringLiteral("/zodud/ec/guideCommon/queryMaterialRecommendInfo");
const QString kMpShare = QStringLiteral("/zodud/ec/guideCommon/shareMaterialInfo");
const QString kMpFilters = QStringLiteral("VAVIrezorir.guide.queryActivityTypeAndTime");
const QString kMpGroups = QStringLiteral("VAVIrezorir.guide.queryFeatureArticleTypeAndTime");
const QString kMpTask = QStringLiteral("VAVIrezorir.guiderTask.getMaterialCyclicQuestList");
const QString kMpPoster = QStringLiteral("ZODud.Nav.Ext.getWaterMark");
// The guide the requests are signed in as. Some requests send it as text and others as the number
// 10006, and both forms have to be accepted.
const QString kMpGuide = QStringLiteral("10006");

// Goes through QVariant so that numeric and text ids compare alike. An error answer has no
// pageList and gives an empty list, so tests check the errcode before they trust an empty result.
QStringList mpIds(const QJsonObject &answer)
{
    QStringList ids;
    for (const QJsonValue &row : answer["data"]["pageList"].toArray())
        ids << row["materialId"].toVariant().toString();
    return ids;
}

// One entry of queryFilterList. The values are text even where they look like numbers, as in the
// filter sections the service itself offers.
QJsonObject mpFilter(const QString &field, const QStringList &values)
{
    return {{"fieldName", field}, {"valueList", QJsonArray::fromStringList(values)}};
}
} // namespace

// The tests share one service object, unlike the requests, which are built anew for each call.
// init() resets it before every test and data row, so a failure switch left on by a failed check
// cannot reach the next one.
class tst_SandboxMaterialPromotion : public QObject
{
    Q_OBJECT

    SandboxMaterialPromotion m_service{SandboxGateway::defaultFixturesDir()};

    // The result is const so that [] on the returned temporary picks the reading overload, whose
    // QJsonValue can be indexed further without inserting keys. The gateway address is the start
    // of the links the service builds, and the expected links below repeat it.
    const QJsonObject ask(const QString &route, QJsonObject param, bool api = false)
    {
        RequestContext request = SandboxTestService::request(route, param, QString());
        request.isApi = api;
        request.gatewayAddress = QStringLiteral("http://127.0.0.1:1");
        return SandboxTestService::answerOf(m_service, request);
    }
    // Fills in page 1 of size 10 where the row gives no paging, but sets the guide in any case. A
    // request for another guide therefore has to go through ask() directly.
    const QJsonObject list(QJsonObject param)
    {
        param.insert("guiderWid", 10006);
        if (!param.contains("pageSize"))
            param.insert("pageSize", 10);
        if (!param.contains("pageIndex"))
            param.insert("pageIndex", 1);
        return ask(kMpList, param);
    }
    // Adds what a material's poster request needs besides the code. The guide is not added,
    // because for posters it is optional; a test that wants it passes it in extra.
    const QJsonObject poster(const QString &code, QJsonObject extra = {})
    {
        extra.insert("source", 9);
        extra.insert("posterScene", "app");
        extra.insert("waterMarkCode", code);
        return ask(kMpPoster, extra, true);
    }

private slots:
    void init() { m_service.reset(); }

    void registeredAndClaimedNarrowly_data()
    {
        QTest::addColumn<QString>("route");
        QTest::addColumn<QJsonObject>("param");
        QTest::addColumn<bool>("api");
        QTest::addColumn<bool>("claimed");
        QTest::newRow("list under the business prefix") << kMpList << QJsonObject{} << false << true;
        // The same operation is claimed with and without the leading business prefix.
        QTest::newRow("share without the prefix") << QStringLiteral("ec/guideCommon/shareMaterialInfo")
                                                  << QJsonObject{} << false << true;
        QTest::newRow("task list") << kMpTask << QJsonObject{} << true << true;
        QTest::newRow("a material's poster") << kMpPoster << QJsonObject{{"waterMarkCode", "MPWM2003"}} << true << true;
        // The poster route is shared with other kinds of poster, so the route alone does not
        // decide: the waterMarkCode must be of this service's own kind. A foreign code or none at
        // all leaves the request to others.
        QTest::newRow("a content material's poster") << kMpPoster << QJsonObject{{"waterMarkCode", "CMWM5001"}} << true
                                                     << false;
        QTest::newRow("a goods share's poster") << kMpPoster << QJsonObject{{"waterMarkCode", "guide_goods_detail"}}
                                                << true << false;
        QTest::newRow("a poster without code") << kMpPoster << QJsonObject{} << true << false;
        QTest::newRow("another guide path") << QStringLiteral("/zodud/ec/guideCommon/sendMsgToCustomer")
                                            << QJsonObject{} << false << false;
    }
    void registeredAndClaimedNarrowly()
    {
        QFETCH(QString, route);
        QFETCH(QJsonObject, param);
        QFETCH(bool, api);
        QFETCH(bool, claimed);
        SandboxGateway gateway;
        // Looks the service up in a complete gateway, which proves it is registered there; the
        // claims themselves are asked of the test's own object.
        QVERIFY(&gateway.service<SandboxMaterialPromotion>());
        RequestContext request = SandboxTestService::request(route, param, QString());
        request.isApi = api;
        QCOMPARE(m_service.claims(request), claimed);
    }

    void listsByTypeSearchFilterAndTask_data()
    {
        QTest::addColumn<QJsonObject>("param");
        QTest::addColumn<QStringList>("ids");
        QTest::addColumn<int>("total");
        QTest::newRow("activity subjects") << QJsonObject{{"type", 1}} << QStringList{"1001", "1002", "1003", "1004"} << 4;
        QTest::newRow("shop pages, first page")
            << QJsonObject{{"type", 2}}
            << QStringList{"2001", "2002", "2003", "2004", "2005", "2006", "2007", "2008", "2009", "2010"} << 12;
        // The type is sent as text here and as a number in the other rows. With 12 shop pages and
        // 10 to a page, the second page holds the remaining two.
        QTest::newRow("shop pages, second page") << QJsonObject{{"type", "2"}, {"pageIndex", 2}}
                                                 << QStringList{"2011", "2012"} << 12;
        // A page past the end is a success with no rows, and the total still counts all 12.
        QTest::newRow("past the end") << QJsonObject{{"type", 2}, {"pageIndex", 3}} << QStringList{} << 12;
        QTest::newRow("interactive marketing") << QJsonObject{{"type", 5}} << QStringList{"5001", "5002"} << 2;
        QTest::newRow("unknown type") << QJsonObject{{"type", 4}} << QStringList{} << 0;
        QTest::newRow("search in titles") << QJsonObject{{"type", 3}, {"search", "图文"}}
                                          << QStringList{"3002", "3003"} << 2;
        QTest::newRow("single-choice filter")
            << QJsonObject{{"type", 1}, {"queryFilterList", QJsonArray{mpFilter("activityStatus", {"1"})}}}
            << QStringList{"1001", "1004"} << 2;
        // Values within one filter are alternatives, while separate filters must all match. Status
        // 1 alone gives 1001 and 1004; allowing 3 as well lets 1003 in, and type 12 then drops
        // 1001.
        QTest::newRow("two filters together")
            << QJsonObject{{"type", 1},
                           {"queryFilterList", QJsonArray{mpFilter("activityStatus", {"1", "3"}),
                                                          mpFilter("activityType", {"12"})}}}
            << QStringList{"1003", "1004"} << 2;
        QTest::newRow("material groups")
            << QJsonObject{{"type", 3}, {"queryFilterList", QJsonArray{mpFilter("featureArticleType", {"601", "603"})}}}
            << QStringList{"3001", "3003", "3004"} << 3;
        // The task narrows the list but the type still applies: task 880001 also holds 2001 and
        // 3001, as the task test shows, and those stay out of a list of type 1.
        QTest::newRow("for a task") << QJsonObject{{"type", 1}, {"cyclicQuestId", 880001}}
                                    << QStringList{"1001", "1002"} << 2;
        // An unknown task only empties this list, whereas the task's own route answers it with
        // error 34002.
        QTest::newRow("for an unknown task") << QJsonObject{{"type", 1}, {"cyclicQuestId", "1"}} << QStringList{} << 0;
    }
    void listsByTypeSearchFilterAndTask()
    {
        QFETCH(QJsonObject, param);
        QFETCH(QStringList, ids);
        QFETCH(int, total);
        const QJsonObject answer = list(param);
        QCOMPARE(SandboxTestService::errcode(answer), QStringLiteral("0"));
        QCOMPARE(mpIds(answer), ids);
        // The total counts the matches after search and filters but before paging, so it can
        // exceed the number of ids returned.
        QCOMPARE(answer["data"]["totalCount"].toInt(), total);
    }

    void rowAndShareShapes()
    {
        const QJsonObject row = list({{"type", 2}})["data"]["pageList"][0].toObject();
        QCOMPARE(row["urlId"].toInteger(), 72001);
        QCOMPARE(row["title"].toString(), QStringLiteral("首页装修"));
        QCOMPARE(row["h5Url"].toString(), QStringLiteral("http://127.0.0.1:1/web/mp_detail.html?material=2001"));
        // These entries serve the service's own work of filtering, sharing and making posters, and
        // must not show up in a list row. The field name is the failure message.
        for (const char *hidden : {"filters", "share", "servicePosters"})
            QVERIFY2(!row.contains(QLatin1String(hidden)), hidden);
        // The second row of page 2 is material 2012. A deleted material stays in the list and is
        // only flagged.
        QVERIFY(list({{"type", 2}, {"pageIndex", 2}})["data"]["pageList"][1]["isDeleted"].toBool());

        const QJsonObject answer = ask(kMpShare, {{"guiderWid", "10006"}, {"materialId", 2001}, {"needPoster", false}});
        QCOMPARE(SandboxTestService::errcode(answer), QStringLiteral("0"));
        const QJsonObject share = answer["data"].toObject();
        QCOMPARE(share["urlCategory"].toString(), QStringLiteral("c2"));
        QCOMPARE(share["urlSubCategory"].toString(), QStringLiteral("s2001"));
        QCOMPARE(share["officialAccountBillUrl"].toString(), QStringLiteral("http://127.0.0.1:1/download/mp_bill_h5.png"));
        QCOMPARE(share["miniAppsQrcodeUrl"].toString(), QStringLiteral("http://127.0.0.1:1/download/mp_qr_xcx.png"));
        // This code links sharing to posters: it is the waterMarkCode a later poster request has
        // to send.
        QCOMPARE(share["waterMarkCode"].toString(), QStringLiteral("MPWM2001"));

        // The guide is right here, so the error is about the material and not about the identity.
        const QJsonObject unknown = ask(kMpShare, {{"guiderWid", "10006"}, {"materialId", 9999}});
        QCOMPARE(SandboxTestService::errcode(unknown), QStringLiteral("34001"));
        QCOMPARE(unknown["errmsg"].toString(), QStringLiteral("素材不存在"));
    }

    void filterSectionsAndGroups()
    {
        const QJsonArray sections = ask(kMpFilters, {{"pageType", 1}}, true)["data"]["filterList"].toArray();
        QCOMPARE(sections.size(), 2);
        QCOMPARE(sections[0]["fieldName"].toString(), QStringLiteral("activityStatus"));
        // 0 marks a section where one value can be chosen and 1 a section that takes several, in
        // line with the single-choice and two-filter rows of the list test.
        QCOMPARE(sections[0]["isMultSelected"].toInt(), 0);
        QCOMPARE(sections[1]["isMultSelected"].toInt(), 1);
        QCOMPARE(sections[1]["filterValueList"][2]["value"].toString(), QStringLiteral("12"));
        // A page type without filters is answered with an empty list, not with an error.
        QVERIFY(ask(kMpFilters, {{"pageType", 4}}, true)["data"]["filterList"].toArray().isEmpty());

        // There are 25 groups, so with 20 to a page the first is full and the second holds five,
        // the last of which has id 625. The total is the same whichever page is asked for.
        const QJsonObject first = ask(kMpGroups, {{"pageType", 3}, {"pageIndex", 1}, {"pageSize", 20}}, true);
        QCOMPARE(first["data"]["pageList"].toArray().size(), 20);
        QCOMPARE(first["data"]["totalCount"].toInt(), 25);
        QCOMPARE(first["data"]["pageList"][0]["name"].toString(), QStringLiteral("穿搭"));
        const QJsonObject second = ask(kMpGroups, {{"pageType", 3}, {"pageIndex", 2}, {"pageSize", 20}}, true);
        QCOMPARE(second["data"]["pageList"].toArray().size(), 5);
        QCOMPARE(second["data"]["pageList"][4]["id"].toInt(), 625);
        QVERIFY(ask(kMpGroups, {{"pageType", 2}, {"pageIndex", 1}, {"pageSize", 20}}, true)["data"]["pageList"]
                    .toArray()
                    .isEmpty());
    }

    void taskMaterials_data()
    {
        QTest::addColumn<QJsonObject>("query");
        QTest::addColumn<QStringList>("ids");
        QTest::addColumn<int>("range");
        QTest::newRow("activity materials") << QJsonObject{{"cyclicQuestId", "880001"},
                                                           {"queryFilterList", QJsonArray{mpFilter("materialType", {"1"})}}}
                                            << QStringList{"1001", "1002"} << 1;
        // Without a materialType filter the task's materials of all types come in one list, where
        // the row above keeps only type 1.
        QTest::newRow("all kinds") << QJsonObject{{"cyclicQuestId", "880001"}} << QStringList{"1001", "1002", "2001", "3001"}
                                   << 1;
        // Several material types in one filter add up: one material of type 2 and one of type 3
        // come back.
        QTest::newRow("appointed customers")
            << QJsonObject{{"cyclicQuestId", "880002"}, {"queryFilterList", QJsonArray{mpFilter("materialType", {"2", "3"})}}}
            << QStringList{"2003", "3002"} << 2;
    }
    void taskMaterials()
    {
        QFETCH(QJsonObject, query);
        QFETCH(QStringList, ids);
        QFETCH(int, range);
        // The guide has to be inside queryParameter; placed beside it, the request is refused, as
        // the identity test shows.
        query.insert("guiderWid", kMpGuide);
        const QJsonObject answer = ask(kMpTask, {{"pageSize", 10}, {"pageIndex", 1}, {"queryParameter", query}}, true);
        QCOMPARE(SandboxTestService::errcode(answer), QStringLiteral("0"));
        QCOMPARE(mpIds(answer), ids);
        const QJsonObject first = answer["data"]["pageList"][0].toObject();
        QCOMPARE(first["customerDataRange"].toInt(), range);
        QVERIFY(first.contains("type"));
        // Sent with the right guide, so that the unknown task is the only thing left to refuse.
        const QJsonObject unknown = ask(
            kMpTask, {{"pageSize", 10}, {"pageIndex", 1}, {"queryParameter", QJsonObject{{"cyclicQuestId", "7"}, {"guiderWid", kMpGuide}}}},
            true);
        QCOMPARE(SandboxTestService::errcode(unknown), QStringLiteral("34002"));
    }

    void posters_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("xcx");
        QTest::addColumn<QString>("h5");
        const QString base = QStringLiteral("http://127.0.0.1:1/download/");
        QTest::newRow("both kinds") << "MPWM2003" << base + "mp_poster_xcx.png?code=MPWM2003"
                                    << base + "mp_poster_h5.png?code=MPWM2003";
        // Which posters exist depends on the material. A missing kind is an empty link in a
        // successful answer, even when, as in the next row, there is none of either kind.
        QTest::newRow("mini program only") << "MPWM3002" << base + "mp_poster_xcx.png?code=MPWM3002" << "";
        QTest::newRow("none") << "MPWM3003" << "" << "";
    }
    void posters()
    {
        QFETCH(QString, code);
        QFETCH(QString, xcx);
        QFETCH(QString, h5);
        const QJsonObject answer = poster(code, {{"guiderWid", 10006}});
        QCOMPARE(SandboxTestService::errcode(answer), QStringLiteral("0"));
        QCOMPARE(answer["data"]["xcxWaterMarkUrl"].toString(), xcx);
        QCOMPARE(answer["data"]["h5WaterMarkUrl"].toString(), h5);
        // A QR code must be present exactly when the poster of its kind is.
        QCOMPARE(answer["data"]["xcxQrCode"].toString().isEmpty(), xcx.isEmpty());
        QCOMPARE(answer["data"]["h5QrCode"].toString().isEmpty(), h5.isEmpty());

        // The switch makes every row fail, including the code that has no posters anyway, and
        // reset() turns it off again. The request after the reset names no guide and still
        // succeeds.
        m_service.setPosterFailure(true);
        const QJsonObject failed = poster(code);
        QCOMPARE(SandboxTestService::errcode(failed), QStringLiteral("34003"));
        QCOMPARE(failed["errmsg"].toString(), QStringLiteral("海报生成失败"));
        m_service.reset();
        QCOMPARE(SandboxTestService::errcode(poster(code)), QStringLiteral("0"));
    }

    // Every request that names a guide must name the signed-in one; the poster's guide is
    // optional, the others' are not.
    void anotherGuideIsRefused_data()
    {
        QTest::addColumn<QString>("route");
        QTest::addColumn<bool>("api");
        QTest::addColumn<QJsonObject>("param");
        const QJsonObject task{{"cyclicQuestId", "880001"}};
        QTest::newRow("list, another guide") << kMpList << false
                                             << QJsonObject{{"type", 2}, {"guiderWid", 10007}, {"pageSize", 10}, {"pageIndex", 1}};
        // A missing guide is refused with the same error as a wrong one; it is not filled in from
        // the session.
        QTest::newRow("list, no guide") << kMpList << false << QJsonObject{{"type", 2}, {"pageSize", 10}, {"pageIndex", 1}};
        QTest::newRow("share, another guide") << kMpShare << false << QJsonObject{{"materialId", 2001}, {"guiderWid", "1"}};
        QTest::newRow("task list, another guide")
            << kMpTask << true
            << QJsonObject{{"pageSize", 10}, {"pageIndex", 1}, {"queryParameter", QJsonObject{{"cyclicQuestId", "880001"}, {"guiderWid", "10008"}}}};
        // The right guide in the wrong place counts as no guide, because it is read from
        // queryParameter.
        QTest::newRow("task list, guide outside the query")
            << kMpTask << true
            << QJsonObject{{"pageSize", 10}, {"pageIndex", 1}, {"guiderWid", "10006"}, {"queryParameter", task}};
        QTest::newRow("poster, another guide") << kMpPoster << true
                                               << QJsonObject{{"source", 9}, {"waterMarkCode", "MPWM2003"}, {"guiderWid", 42}};
    }
    void anotherGuideIsRefused()
    {
        QFETCH(QString, route);
        QFETCH(bool, api);
        QFETCH(QJsonObject, param);
        const QJsonObject answer = ask(route, param, api);
        QCOMPARE(SandboxTestService::errcode(answer), QStringLiteral("40301"));
        QCOMPARE(answer["errmsg"].toString(), QStringLiteral("导购身份不符"));
        // The refusal must not carry the material data along with the error.
        QVERIFY(!answer.contains("data"));
    }

    // These rows give the whole body and the session, which ask() would otherwise fill in with
    // valid values.
    void badRequests_data()
    {
        QTest::addColumn<QString>("route");
        QTest::addColumn<QString>("session");
        QTest::addColumn<QJsonObject>("body");
        QTest::addColumn<QString>("code");
        QTest::newRow("no session") << kMpFilters << "" << QJsonObject{{"param", QJsonObject{{"pageType", 1}}}} << "40101";
        QTest::newRow("param not an object") << kMpFilters << "10006" << QJsonObject{{"param", "x"}} << "40002";
        // A page size of 0 is rejected and not replaced by a default.
        QTest::newRow("page size 0") << kMpList << "10006"
                                     << QJsonObject{{"param", QJsonObject{{"guiderWid", 10006}, {"type", 2}, {"pageSize", 0}}}}
                                     << "40002";
        QTest::newRow("poster from another source")
            << kMpPoster << "10006" << QJsonObject{{"param", QJsonObject{{"source", 3}, {"waterMarkCode", "MPWM2003"}}}}
            << "40002";
        // The code has the service's own prefix, so the request gets as far as looking up the
        // material and fails there with 34001.
        QTest::newRow("poster of an unknown material")
            << kMpPoster << "10006" << QJsonObject{{"param", QJsonObject{{"source", 9}, {"waterMarkCode", "MPWM9"}}}}
            << "34001";
    }
    void badRequests()
    {
        QFETCH(QString, route);
        QFETCH(QString, session);
        QFETCH(QJsonObject, body);
        QFETCH(QString, code);
        RequestContext request;
        request.routeKey = route;
        // Paths start with a slash and dotted names do not, which is enough to tell the two kinds
        // of request apart here.
        request.isApi = !route.startsWith('/');
        request.json = body;
        request.sessionWid = session;
        QCOMPARE(SandboxTestService::errcode(SandboxTestService::answerOf(m_service, request)), code);
    }
};

QN_TEST_MAIN(tst_SandboxMaterialPromotion)
#include "tst_SandboxMaterialPromotion.moc"
