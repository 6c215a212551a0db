// The sandbox's content material library on its own: groups, the paged and screened list, the
// share answers, the per-user collections, the watermark posters with their switches, and the
// signed and failing downloads; one round trip through the running gateway shows the downloads
// reach the service before the plain file route.

#include "QNTestMain.h"
#include "SandboxContentMaterial.h"
#include "SandboxGateway.h"
#include "SandboxTestService.h"

#include <QEventLoop>
#include <QJsonArray>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTest>

namespace {
const QString kCmGroups = QStringLiteral("ZODud.guide.queryMaterialGroup");
const QString kCmList = QStringLiteral("ZODud.guide.queryCustomMaterialListForApp");
const QString kCmShare = QStringLiteral("ZODud.guide.getCustomMaterialShareInfo");
const QString kCmCollect = QStringLiteral("ZODud.guide.collectOrUncollectCustomMaterial");
const QString kCmPoster = QStringLiteral("ZODud.Nav.Ext.getWaterMark");
// The service's clock is fixed at this time, in milliseconds, so activity dates and link expiries
// can be compared exactly.
constexpr qint64 kCmNow = 1798000000000;
constexpr qint64 kCmDay = 86400000;

// Reads the ids in the order served. A missing level gives an empty list instead of an error, so
// the tests check errcode first to tell a refusal from an empty page.
QStringList idsOf(const QJsonObject &answer)
{
    QStringList ids;
    for (const QJsonValue &row : answer["data"]["pageList"]["pageList"].toArray())
        ids << row["id"].toString();
    return ids;
}

// A download is a plain GET with neither session nor param, so it is built directly here and not
// through SandboxTestService. The query carries expires and sign where a test needs them.
RequestContext cmDownload(const QString &name, const QMap<QString, QString> &query = {})
{
    RequestContext request;
    request.method = QStringLiteral("GET");
    request.path = QStringLiteral("/download/") + name;
    request.routeKey = request.path;
    request.query = query;
    return request;
}
} // namespace

// One service object is shared by the tests and asked directly, without a network; the last test
// alone starts a real gateway, which has a service of its own. init() puts the shared one back
// before each test and each row.
class tst_SandboxContentMaterial : public QObject
{
    Q_OBJECT

    SandboxContentMaterial m_material{SandboxGateway::defaultFixturesDir()};

    // The result is const so that [] picks the reading overload; on a non-const QJsonObject it
    // could insert a missing key.
    const QJsonObject page(const QJsonObject &query, qint64 index = 1, const QString &session = SandboxTestService::kSessionWid)
    {
        return SandboxTestService::askApi(m_material, kCmList, {{"pageSize", 10}, {"pageIndex", index}, {"queryParameter", query}},
                                          SandboxTestService::kStoreId, session);
    }
    // Looks through pages 1 to 3 of ten rows each, which holds the 24 materials of the fixtures.
    // With more than 30 the bound has to grow. An id that is not found gives an empty object.
    const QJsonObject material(const QString &id, const QString &session = SandboxTestService::kSessionWid)
    {
        for (qint64 index = 1; index <= 3; ++index) {
            for (const QJsonValue &row : page({}, index, session)["data"]["pageList"]["pageList"].toArray()) {
                if (row["id"].toString() == id)
                    return row.toObject();
            }
        }
        return {};
    }
    // The state is a QJsonValue so that a test can send the boolean true or the text "true".
    const QJsonObject collect(const QString &id, const QJsonValue &state, const QString &session)
    {
        return SandboxTestService::askApi(m_material, kCmCollect, {{"materialId", id}, {"isCollected", state}},
                                          SandboxTestService::kStoreId, session);
    }

private slots:
    void init()
    {
        // Reset drops the collections and the failure switches of the row before. The posters rows
        // depend on it: after "all posters fail" the next rows expect other posters to work.
        m_material.reset();
        m_material.setNow(kCmNow);
    }

    void registeredInTheGateway()
    {
        SandboxGateway gateway;
        // The gateway does not have to run for this; it is just asked whether it holds a service
        // of this type.
        QVERIFY(&gateway.service<SandboxContentMaterial>());
        for (const QString &route : {kCmGroups, kCmList, kCmShare, kCmCollect, kCmPoster})
            QVERIFY2(m_material.handles(route), qPrintable(route));
        // A route with a similar name in the same family is not taken, so the service matches more
        // than the common prefix.
        QVERIFY(!m_material.handles(QStringLiteral("ZODud.guide.queryMaterialList")));
    }

    void groups()
    {
        const QJsonObject answer = SandboxTestService::askApi(m_material, kCmGroups, {});
        QCOMPARE(SandboxTestService::errcode(answer), QStringLiteral("0"));
        const QJsonArray groups = answer["data"].toArray();
        QCOMPARE(groups.size(), 6);
        QCOMPARE(groups[0]["id"].toString(), QStringLiteral("3001"));
        QCOMPARE(groups[0]["title"].toString(), QStringLiteral("新品推荐"));
    }

    void paging_data()
    {
        QTest::addColumn<QString>("indexKey");
        QTest::addColumn<qint64>("index");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QString>("first");
        // With 24 materials and ten to a page, the pages hold 10, 10 and 4 rows, then none. The
        // ids run on from 5001, so page 2 begins with 5011 and page 3 with 5021.
        QTest::newRow("first page") << "pageIndex" << qint64(1) << 10 << "5001";
        // The index is accepted under pageNum too when pageIndex is missing.
        QTest::newRow("second page by pageNum alone") << "pageNum" << qint64(2) << 10 << "5011";
        QTest::newRow("last page") << "pageIndex" << qint64(3) << 4 << "5021";
        // A page past the end is no error: errcode stays "0" and the total is still 24.
        QTest::newRow("past the end") << "pageIndex" << qint64(4) << 0 << "";
    }
    void paging()
    {
        QFETCH(QString, indexKey);
        QFETCH(qint64, index);
        QFETCH(int, rows);
        QFETCH(QString, first);
        const QJsonObject answer = SandboxTestService::askApi(m_material, kCmList, {{"pageSize", 10}, {indexKey, index}});
        QCOMPARE(SandboxTestService::errcode(answer), QStringLiteral("0"));
        const QStringList ids = idsOf(answer);
        QCOMPARE(ids.size(), rows);
        // value(0) gives an empty string for an empty list, where [0] would be out of range; the
        // row past the end needs this.
        QCOMPARE(ids.value(0), first);
        QCOMPARE(answer["data"]["pageList"]["totalCount"].toInt(), 24);
        QCOMPARE(answer["data"]["mediaList"].toArray().size(), 2);
        QCOMPARE(answer["data"]["orderByList"][0]["code"].toInt(), 1);
    }

    void screening_data()
    {
        // Each query is sent as the queryParameter of a first page of ten rows. Where total equals
        // the number of ids the row lists the whole result; otherwise it lists just the beginning.
        QTest::addColumn<QJsonObject>("query");
        QTest::addColumn<QStringList>("ids"); // the first page
        QTest::addColumn<int>("total");
        QTest::newRow("group") << QJsonObject{{"customClassifyId", "3002"}}
                               << QStringList{"5003", "5008", "5012", "5018", "5024"} << 5;
        // The group id may come as a number or as text.
        QTest::newRow("group as a number") << QJsonObject{{"customClassifyId", 3004}} << QStringList{"5007", "5014", "5020"} << 3;
        QTest::newRow("videos") << QJsonObject{{"mediaTypeList", QJsonArray{"2"}}}
                                << QStringList{"5004", "5009", "5015", "5020"} << 4;
        QTest::newRow("keyword in the title") << QJsonObject{{"search", "秒杀"}} << QStringList{"5008"} << 1;
        QTest::newRow("keyword in the text") << QJsonObject{{"search", "顾客回访"}} << QStringList{"5006"} << 1;
        // A keyword of spaces screens nothing out, so all 24 remain. The empty id list leaves the
        // order unchecked and the total does the work.
        QTest::newRow("blank keyword") << QJsonObject{{"search", "   "}} << QStringList{} << 24;
        // The period runs from 5.5 to 1.5 days before the fixed now and catches four materials,
        // 5003 to 5006.
        QTest::newRow("publish period") << QJsonObject{{"startTime", double(kCmNow - 5.5 * kCmDay)}, {"endTime", double(kCmNow - 1.5 * kCmDay)}}
                                        << QStringList{"5003", "5004", "5005", "5006"} << 4;
        QTest::newRow("opening share page's goods") << QJsonObject{{"relatedType", "1"}, {"relatedDataCategory", "1"}, {"relatedDataId", "80001"}}
                                                    << QStringList{"5001"} << 1;
        // Conditions are combined with "and": of the four videos 5004, 5009, 5015 and 5020, just
        // 5004 is in group 3003.
        QTest::newRow("group and videos") << QJsonObject{{"customClassifyId", "3003"}, {"mediaTypeList", QJsonArray{"2"}}}
                                          << QStringList{"5004"} << 1;
        // Sorting leaves the total at 24. The three leading ids are enough to tell the two orders
        // apart: both begin with 5003 and 5005 and differ at the third.
        QTest::newRow("most shared") << QJsonObject{{"orderBy", 2}} << QStringList{"5003", "5005", "5001"} << 24;
        QTest::newRow("most collected") << QJsonObject{{"orderBy", 3}} << QStringList{"5003", "5005", "5010"} << 24;
    }
    void screening()
    {
        QFETCH(QJsonObject, query);
        QFETCH(QStringList, ids);
        QFETCH(int, total);
        const QJsonObject answer = page(query);
        QCOMPARE(SandboxTestService::errcode(answer), QStringLiteral("0"));
        QCOMPARE(answer["data"]["pageList"]["totalCount"].toInt(), total);
        const QStringList shown = idsOf(answer);
        // Compares as many leading ids as the row names. Surplus rows would not be noticed here,
        // but they would show in the total above.
        QCOMPARE(shown.mid(0, ids.size()), ids);
    }

    void materialShapes()
    {
        const QJsonObject one = material(QStringLiteral("5001"));
        QCOMPARE(one["mediaList"].toArray().size(), 1);
        QCOMPARE(one["mediaList"][0]["width"].toInt(), 600);
        QCOMPARE(one["mediaList"][0]["height"].toInt(), 800);
        // Picture addresses are complete: they begin with the gateway address that the test
        // request carries.
        QCOMPARE(one["mediaList"][0]["coverPicUrl"].toString(), QStringLiteral("http://127.0.0.1:1/download/cm_pic_portrait.png"));
        QCOMPARE(one["linkDataVo"]["minPrice"].toDouble(), 9.9);
        QCOMPARE(one["linkDataVo"]["maxPrice"].toDouble(), 19.9);
        QCOMPARE(one["linkDataVo"]["tag"].toString(), QStringLiteral("新品"));
        QCOMPARE(one["isCollected"].toBool(), false);
        QCOMPARE(one["relatedGoodsType"].toInt(), 1);

        QCOMPARE(material(QStringLiteral("5003"))["mediaList"].toArray().size(), 10);
        const QJsonObject activity = material(QStringLiteral("5003"))["linkDataVo"].toObject();
        // Activity dates are relative to the service's clock: the activity began two days ago and
        // ends in five. JSON numbers are read as doubles, which hold millisecond times of this
        // size exactly, so the cast loses nothing.
        QCOMPARE(qint64(activity["startDate"].toDouble()), kCmNow - 2 * kCmDay);
        QCOMPARE(qint64(activity["endDate"].toDouble()), kCmNow + 5 * kCmDay);
        // Optional fields are left out altogether, not sent as null or 0. contains() checks that,
        // while toInt() would give 0 in either case. The same holds for the missing goods card and
        // the missing picture width below.
        QVERIFY(!material(QStringLiteral("5008"))["linkDataVo"].toObject().contains(QStringLiteral("startDate")));
        QVERIFY(!material(QStringLiteral("5006")).contains(QStringLiteral("linkDataVo")));
        QVERIFY(!material(QStringLiteral("5007"))["mediaList"][0].toObject().contains(QStringLiteral("width")));

        const QJsonObject video = material(QStringLiteral("5004"));
        QCOMPARE(video["mediaType"].toInt(), 2);
        QCOMPARE(video["mediaList"][0]["duration"].toInt(), 75);
        // The expected address comes from the service itself, for the same gateway address as the
        // test requests, so expiry and sign need not be spelled out here.
        QCOMPARE(video["mediaList"][0]["url"].toString(), m_material.signedVideoAddress(QStringLiteral("http://127.0.0.1:1")));

        const QJsonObject goods = material(QStringLiteral("5005"));
        // A material on several goods has type 2 and carries them in linkDataList; 5001, with its
        // single goods, has type 1 and uses linkDataVo.
        QCOMPARE(goods["relatedGoodsType"].toInt(), 2);
        QCOMPARE(goods["linkDataList"].toArray().size(), 3);
        QCOMPARE(goods["linkDataList"][1]["bizId"].toString(), QStringLiteral("80052"));
    }

    void collectionsArePerUser()
    {
        const QString a = QStringLiteral("10006");
        const QString b = QStringLiteral("10007");
        // The count of 5002 starts at 3. It goes to 4 with the first user and 5 with the second,
        // stays at 5 when the second repeats, falls to 4 when the first withdraws, and stays there
        // when that is repeated.
        QCOMPARE(collect(QStringLiteral("5002"), true, a)["data"]["collectNum"].toInt(), 4);
        QCOMPARE(material(QStringLiteral("5002"), a)["isCollected"].toBool(), true);
        QCOMPARE(material(QStringLiteral("5002"), b)["isCollected"].toBool(), false);
        // The count is shared by all users, while isCollected depends on who asks: the second user
        // sees 4 without having collected it.
        QCOMPARE(material(QStringLiteral("5002"), b)["collectNum"].toInt(), 4);
        QCOMPARE(collect(QStringLiteral("5002"), QStringLiteral("true"), b)["data"]["collectNum"].toInt(), 5);
        QCOMPARE(collect(QStringLiteral("5002"), true, b)["data"]["collectNum"].toInt(), 5); // twice: no change
        QCOMPARE(collect(QStringLiteral("5002"), false, a)["data"]["collectNum"].toInt(), 4);
        QCOMPARE(collect(QStringLiteral("5002"), false, a)["data"]["collectNum"].toInt(), 4);
        QVERIFY(!m_material.isCollected(a, QStringLiteral("5002")));
        QVERIFY(m_material.isCollected(b, QStringLiteral("5002")));
        m_material.reset();
        // Back to the count the fixtures give, with both users' collections gone.
        QCOMPARE(m_material.collectNum(QStringLiteral("5002")), 3);
    }

    void shareInfo_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<bool>("needPoster");
        QTest::addColumn<int>("mediaType");
        QTest::addColumn<int>("pictures");
        QTest::addColumn<int>("videos");
        QTest::addColumn<int>("goods");
        QTest::newRow("one picture on goods") << "5001" << true << 1 << 1 << 0 << 0;
        QTest::newRow("ten pictures on an activity") << "5003" << true << 1 << 10 << 0 << 0;
        QTest::newRow("video on goods") << "5004" << true << 2 << 0 << 1 << 0;
        // With several goods the pictures come with the goods in linkDataList, so picUrlList is
        // empty and no poster is needed.
        QTest::newRow("several goods") << "5005" << false << 1 << 0 << 0 << 3;
        // Without a goods card there is nothing to make a poster for: just the two pictures are
        // shared.
        QTest::newRow("no goods card") << "5006" << false << 1 << 2 << 0 << 0;
    }
    void shareInfo()
    {
        QFETCH(QString, id);
        QFETCH(bool, needPoster);
        QFETCH(int, mediaType);
        QFETCH(int, pictures);
        QFETCH(int, videos);
        QFETCH(int, goods);
        const QJsonObject answer = SandboxTestService::askApi(m_material, kCmShare, {{"materialId", id}, {"cyclicQuestId", 7}});
        QCOMPARE(SandboxTestService::errcode(answer), QStringLiteral("0"));
        const QJsonObject info = answer["data"].toObject();
        QCOMPARE(info["needPoster"].toBool(), needPoster);
        QCOMPARE(info["mediaType"].toInt(), mediaType);
        QCOMPARE(info["picUrlList"].toArray().size(), pictures);
        QCOMPARE(info["videoUrlList"].toArray().size(), videos);
        QCOMPARE(info["linkDataList"].toArray().size(), goods);
        // The code is the fixed prefix followed by the material id, so 5001 gives CMWM5001. This
        // is the form by which the service later recognises its own poster requests.
        QCOMPARE(info["waterMarkCode"].toString(), QStringLiteral("CMWM") + id);
        QVERIFY(!info["shareContent"].toString().isEmpty());
        QVERIFY(!info["extendMap"]["1st_classid"].toString().isEmpty());
        // The picture type differs within one list: the first goods has "1", the second "2".
        // Reading the second needs at least two goods, which the one row with goods has.
        if (goods > 0) {
            QCOMPARE(info["linkDataList"][0]["picType"].toString(), QStringLiteral("1"));
            QCOMPARE(info["linkDataList"][1]["picType"].toString(), QStringLiteral("2"));
        }
    }

    // The goods share pages ask the same poster API with their own codes: only a material's
    // code is this service's.
    void postersClaimedByCode_data()
    {
        QTest::addColumn<QJsonValue>("code");
        QTest::addColumn<bool>("claimed");
        QTest::newRow("a material's") << QJsonValue("CMWM5001") << true;
        QTest::newRow("a goods share's") << QJsonValue("guide_goods_detail") << false;
        // Undefined marks a request without the field: the test then does not insert waterMarkCode
        // at all.
        QTest::newRow("none") << QJsonValue(QJsonValue::Undefined) << false;
    }
    void postersClaimedByCode()
    {
        QFETCH(QJsonValue, code);
        QFETCH(bool, claimed);
        QJsonObject param{{"source", 9}, {"posterScene", "app"}, {"bizId", "80001"}};
        if (!code.isUndefined())
            param.insert("waterMarkCode", code);
        RequestContext poster = SandboxTestService::request(kCmPoster, param);
        // The request is built by hand and does not come through the gateway, so it has to be
        // marked as an API call before claims() is asked.
        poster.isApi = true;
        QCOMPARE(m_material.claims(poster), claimed);
    }

    void posters_data()
    {
        QTest::addColumn<QJsonObject>("param");
        QTest::addColumn<QString>("switchedOff"); // "all", a goods id, or ""
        QTest::addColumn<QString>("errcode");
        QTest::addColumn<QString>("xcx");
        QTest::addColumn<QJsonValue>("h5");
        // The valid request from which the other rows are copied. A refused row changes one field
        // of it or sets a failure switch, so its errcode has one cause.
        const QJsonObject record{{"source", 9}, {"posterScene", "app"}, {"guiderWid", 10006}, {"waterMarkCode", "CMWM5001"},
                                 {"bizId", "80001"}, {"scene", "goods_material"}};
        QJsonObject entry = record;
        entry.insert("bizId", "80052");
        entry.insert("posterModeType", "2");
        const QString base = QStringLiteral("http://127.0.0.1:1/download/");
        QTest::newRow("share record") << record << "" << "0" << base + "cm_poster_xcx.png?code=CMWM5001"
                                      << QJsonValue(base + "cm_poster_h5.png?code=CMWM5001");
        // A goods entry gets a poster of its own, with the goods id in the address, and no h5
        // poster. The comparison wants an explicit null there; a missing field would be undefined
        // and not equal to it.
        QTest::newRow("goods entry") << entry << "" << "0" << base + "cm_poster_goods.png?bizId=80052&code=CMWM5001"
                                     << QJsonValue(QJsonValue::Null);
        QTest::newRow("all posters fail") << record << "all" << "33002" << "" << QJsonValue();
        QTest::newRow("this goods fails") << entry << "80052" << "33002" << "" << QJsonValue();
        // The switch names goods 80053 while the request asks for 80052, so the poster is still
        // made: the failure holds for that one goods id.
        QTest::newRow("another goods fails") << entry << "80053" << "0" << base + "cm_poster_goods.png?bizId=80052&code=CMWM5001"
                                             << QJsonValue(QJsonValue::Null);
        QJsonObject other = record;
        other.insert("guiderWid", 10007);
        // A guiderWid that is not the session's user is refused, but a request without any
        // guiderWid is answered, as the next row shows.
        QTest::newRow("another guide's poster") << other << "" << "40301" << "" << QJsonValue();
        QJsonObject noGuide = record;
        noGuide.remove("guiderWid");
        QTest::newRow("no guide") << noGuide << "" << "0" << base + "cm_poster_xcx.png?code=CMWM5001"
                                  << QJsonValue(base + "cm_poster_h5.png?code=CMWM5001");
        QJsonObject wrongSource = record;
        wrongSource.insert("source", 8);
        QTest::newRow("wrong source") << wrongSource << "" << "40002" << "" << QJsonValue();
    }
    void posters()
    {
        QFETCH(QJsonObject, param);
        QFETCH(QString, switchedOff);
        QFETCH(QString, errcode);
        QFETCH(QString, xcx);
        QFETCH(QJsonValue, h5);
        // The switches are not turned off at the end, because init() resets the service before the
        // next row.
        if (switchedOff == QLatin1String("all"))
            m_material.setPosterFailure(true);
        else if (!switchedOff.isEmpty())
            m_material.setPosterFailureForBizId(switchedOff);
        const QJsonObject answer = SandboxTestService::askApi(m_material, kCmPoster, param);
        QCOMPARE(SandboxTestService::errcode(answer), errcode);
        // A refusal has no addresses to compare; its xcx and h5 columns are mere fillers.
        if (errcode != QLatin1String("0"))
            return;
        QCOMPARE(answer["data"]["xcxWaterMarkUrl"].toString(), xcx);
        QCOMPARE(answer["data"]["h5WaterMarkUrl"], h5);
    }

    void downloads_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("sign"); // "good", "wrong", "none"
        // Counted from the fixed now; a negative value lies in the past.
        QTest::addColumn<qint64>("expiresInMs");
        QTest::addColumn<QString>("suggested"); // the switch; "" keeps the default
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("disposition");
        QTest::newRow("signed video") << "cm_video_signed.mp4" << "good" << kCmDay << "" << 200
                                      << QByteArray("attachment; filename=\"素材视频.mp4\"");
        // The service puts the suggested name into the header unchanged, directory parts included,
        // so a client can be tested with it.
        QTest::newRow("hostile suggested name") << "cm_video_signed.mp4" << "good" << kCmDay << "../../evil.mp4" << 200
                                                << QByteArray("attachment; filename=\"../../evil.mp4\"");
        QTest::newRow("wrong sign") << "cm_video_signed.mp4" << "wrong" << kCmDay << "" << 403 << QByteArray();
        QTest::newRow("no sign") << "cm_video_signed.mp4" << "none" << kCmDay << "" << 403 << QByteArray();
        // The sign fits this expiry, so the refusal comes from the time alone, one second before
        // now.
        QTest::newRow("expired") << "cm_video_signed.mp4" << "good" << qint64(-1000) << "" << 403 << QByteArray();
    }
    void downloads()
    {
        QFETCH(QString, name);
        QFETCH(QString, sign);
        QFETCH(qint64, expiresInMs);
        QFETCH(QString, suggested);
        QFETCH(int, status);
        QFETCH(QByteArray, disposition);
        if (!suggested.isEmpty())
            m_material.setSignedVideoName(suggested);
        // The query counts in seconds while the clock counts in milliseconds. One day ahead gives
        // 1798086400, and the expired row gives 1797999999.
        const qint64 expires = (kCmNow + expiresInMs) / 1000;
        QMap<QString, QString> query{{"expires", QString::number(expires)}};
        if (sign == QLatin1String("good"))
            query.insert("sign", SandboxContentMaterial::signFor(name, expires));
        else if (sign == QLatin1String("wrong"))
            query.insert("sign", SandboxContentMaterial::signFor(name, expires + 1));
        const RequestContext request = cmDownload(name, query);
        // Badly signed and expired requests are claimed as well. Otherwise they would go on to the
        // plain file route and miss the 403.
        QVERIFY(m_material.claims(request));
        const SandboxAnswer answer = m_material.answer(request);
        QCOMPARE(answer.status, status);
        if (status != 200)
            return;
        // An MP4 begins with a four-byte length, here 32, and the letters ftyp. The explicit 8 is
        // needed because the text would otherwise end at the first zero byte, and the literal is
        // split because the f would be read as part of the hex escape.
        QVERIFY(answer.body.startsWith(QByteArray("\0\0\0\x20" "ftyp", 8)));
        QCOMPARE(answer.headers.value(0).second, disposition);
    }

    void failingDownload()
    {
        const RequestContext picture = cmDownload(QStringLiteral("cm_pic_portrait.png"));
        QVERIFY(!m_material.claims(picture)); // the plain file route serves it
        // The switch makes the service claim a file it normally leaves alone, and answer it with
        // 500. It holds for this one name, so the landscape picture is still not claimed; an empty
        // name turns it off.
        m_material.setFailingDownload(QStringLiteral("cm_pic_portrait.png"));
        QVERIFY(m_material.claims(picture));
        QCOMPARE(m_material.answer(picture).status, 500);
        QVERIFY(!m_material.claims(cmDownload(QStringLiteral("cm_pic_landscape.png"))));
        m_material.setFailingDownload(QString());
        QVERIFY(!m_material.claims(picture));
    }

    void refusals_data()
    {
        QTest::addColumn<QString>("route");
        // A QJsonValue and not an object, so a row can send an array as param.
        QTest::addColumn<QJsonValue>("param");
        QTest::addColumn<QString>("session");
        QTest::addColumn<QString>("errcode");
        // An empty param is enough for the groups, as groups() shows, so the refusal comes from
        // the missing session alone.
        QTest::newRow("no session") << kCmGroups << QJsonValue(QJsonObject{}) << "" << "40101";
        QTest::newRow("param no object") << kCmList << QJsonValue(QJsonArray{}) << "10006" << "40002";
        QTest::newRow("query no object") << kCmList << QJsonValue(QJsonObject{{"pageIndex", 1}, {"queryParameter", "x"}}) << "10006" << "40002";
        QTest::newRow("page size too big") << kCmList << QJsonValue(QJsonObject{{"pageIndex", 1}, {"pageSize", 500}}) << "10006" << "40002";
        QTest::newRow("unknown material share") << kCmShare << QJsonValue(QJsonObject{{"materialId", "9"}}) << "10006" << "33001";
        QTest::newRow("unknown material collect") << kCmCollect << QJsonValue(QJsonObject{{"materialId", "9"}, {"isCollected", true}})
                                                  << "10006" << "33001";
        // The material exists, so it is the missing isCollected that is refused; it is not taken
        // as false.
        QTest::newRow("collect without state") << kCmCollect << QJsonValue(QJsonObject{{"materialId", "5001"}}) << "10006" << "40002";
    }
    void refusals()
    {
        QFETCH(QString, route);
        QFETCH(QJsonValue, param);
        QFETCH(QString, session);
        QFETCH(QString, errcode);
        RequestContext request = SandboxTestService::request(route, {}, QString(), session);
        request.isApi = true;
        // Replaces the whole JSON, since the param of a row need not be an object. The request was
        // built with an empty one first.
        request.json = QJsonObject{{"param", param}};
        QCOMPARE(SandboxTestService::errcode(SandboxTestService::answerOf(m_material, request)), errcode);
    }

    // Through the running gateway: the signed video and a failing file reach this service before
    // the plain file route, without a session.
    void downloadsThroughTheGateway()
    {
        SandboxGateway gateway;
        QVERIFY(gateway.start());
        // Has to be a reference: the switch must reach the service that the running gateway asks,
        // and m_material plays no part here.
        auto &service = gateway.service<SandboxContentMaterial>();
        service.setFailingDownload(QStringLiteral("cm_pic_square_a.png"));
        QNetworkAccessManager network;
        // A proxy set on the machine could otherwise catch the calls to the local address.
        network.setProxy(QNetworkProxy::NoProxy);
        // Waits in a local event loop until the reply is finished, so the calls below run one
        // after the other. deleteLater() leaves the reply alive until control is back in an event
        // loop, so its status and header can still be read afterwards.
        const auto get = [&network](const QString &address) {
            QNetworkReply *reply = network.get(QNetworkRequest(QUrl(address)));
            QEventLoop loop;
            QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
            loop.exec();
            reply->deleteLater();
            return std::pair(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(),
                             reply->header(QNetworkRequest::ContentDispositionHeader).toString());
        };
        // The clock of this gateway's service is not set here, so the link is signed and checked
        // with the time that service goes by itself.
        const auto video = get(service.signedVideoAddress(gateway.baseUrl()));
        QCOMPARE(video.first, 200);
        QVERIFY(video.second.contains(QStringLiteral("filename=")));
        // The file with the switch fails while its neighbour is served, so the service takes just
        // the named file and leaves the other to the plain route.
        QCOMPARE(get(gateway.baseUrl() + QStringLiteral("/download/cm_pic_square_a.png")).first, 500);
        QCOMPARE(get(gateway.baseUrl() + QStringLiteral("/download/cm_pic_square_b.png")).first, 200);
        gateway.stop();
    }
};

QN_TEST_MAIN(tst_SandboxContentMaterial)
#include "tst_SandboxContentMaterial.moc"
