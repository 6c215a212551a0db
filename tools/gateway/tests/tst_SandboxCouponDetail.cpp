// The sandbox's coupon detail on its own: the detail rows with their sections and the rows that
// lead on, the applicable goods paged and searched, the stores paged, the face-to-face codes, and
// the refusals for unknown templates, bad values, no store and no session.

#include "QNTestMain.h"
#include "SandboxCouponDetail.h"
#include "SandboxGateway.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

namespace {
// Calls the service directly with a hand-made RequestContext, without a server, and returns the
// parsed answer. The defaults describe a signed-in account at store 7001; refusals switches off
// one or the other. param is taken by value, so adding the store leaves the caller's object alone.
// A body that is no JSON object comes back as an empty object, which fails the errcode
// comparisons.
QJsonObject cdAsk(SandboxCouponDetail &detail, const QString &route, QJsonObject param,
                  const QString &session = QStringLiteral("13800000006"), bool withStore = true)
{
    // Without a store the key is left out altogether, not sent empty.
    if (withStore)
        param.insert(QStringLiteral("storeId"), QStringLiteral("7001"));
    RequestContext request;
    request.routeKey = route;
    request.json = QJsonObject{{"param", param}};
    request.sessionWid = session;
    // Nothing listens at this address. It is the prefix the tests expect at the front of image and
    // code links.
    request.gatewayAddress = QStringLiteral("http://127.0.0.1:1234");
    return QJsonDocument::fromJson(detail.answer(request).body).object();
}

// Collects one field of all rows as text, so that a single comparison checks values, order and row
// count. Going through QVariant turns numbers into text as well: style -8 becomes "-8". A row
// without the key gives an empty string and keeps its place.
QStringList cdTexts(const QJsonArray &rows, const char *key)
{
    QStringList texts;
    for (const QJsonValue &row : rows)
        texts << row[QLatin1String(key)].toVariant().toString();
    return texts;
}
} // namespace

// Unlike a service built per test, m_detail is shared by all tests for the whole run. That works
// as long as answers do not depend on earlier requests; a test that changes the service's state
// would need an instance of its own.
class tst_SandboxCouponDetail : public QObject
{
    Q_OBJECT

    SandboxCouponDetail m_detail{SandboxGateway::defaultFixturesDir()};

private slots:
    void registeredInTheGateway()
    {
        SandboxGateway gateway;
        QVERIFY(&gateway.service<SandboxCouponDetail>());
        // Two routes come with the /zodud prefix and two without, as both spellings must be
        // handled. The route doubles as the failure message, so a broken one is named.
        for (const char *route : {"/ec/guideCoupon/getCouponTemplateDetail", "/zodud/ec/guideCoupon/queryCouponGoodsList",
                                  "/ec/guideCoupon/queryCouponStoreList", "/zodud/ec/guideCoupon/getGuideSendCouponsQrCode"})
            QVERIFY2(m_detail.handles(QString::fromLatin1(route)), route);
        // A route in the same guideCoupon folder that this service must leave to others.
        QVERIFY(!m_detail.handles(QStringLiteral("/ec/guideCoupon/queryGuideCouponList")));
    }

    void detailRows()
    {
        // The id goes out as a number here, while pagedLists sends the same id as text; both forms
        // must be read.
        const QJsonObject answer = cdAsk(m_detail, "/zodud/ec/guideCoupon/getCouponTemplateDetail", {{"cardTemplateId", 60001}});
        QCOMPARE(answer.value("errcode").toString(), QStringLiteral("0"));
        const QJsonArray rows = answer.value("data").toObject().value("keyValues").toArray();
        // This list and the two below are columns of the same eight rows. Index 6, for example, is
        // 适用商品 with style -8 and spacing 0, so adding a row means changing all three.
        QCOMPARE(cdTexts(rows, "key"), QStringList({"券名称", "券类型", "面额", "使用门槛", "使用规则", "使用说明", "适用商品", "适用门店"}));
        QCOMPARE(cdTexts(rows, "style"), QStringList({"0", "0", "0", "0", "0", "3", "-8", "-9"}));
        // A spacing of 10 opens a section: rows 0 to 3 form the first, rows 4 to 7 the second.
        QCOMPARE(cdTexts(rows, "upSpacing"), QStringList({"10", "0", "0", "0", "10", "0", "0", "0"}));
        QCOMPARE(rows.at(0)["value"].toString(), QStringLiteral("满100减10元券"));
        // The 25 goods and 12 stores named here match the totalCount values pagedLists expects for
        // 60001.
        QCOMPARE(rows.at(6)["value"].toString(), QStringLiteral("25件商品"));
        QCOMPARE(rows.at(7)["value"].toString(), QStringLiteral("12家门店"));
    }

    // 60001 applies to 25 goods: pages of 10, 10, 5; a name narrows them; stores page the same way.
    void pagedLists_data()
    {
        QTest::addColumn<QString>("route");
        QTest::addColumn<qint64>("coupon");
        QTest::addColumn<int>("pageIndex");
        QTest::addColumn<QString>("search");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("total");
        QTest::addColumn<QString>("first");
        const QString goods = QStringLiteral("/ec/guideCoupon/queryCouponGoodsList");
        const QString stores = QStringLiteral("/ec/guideCoupon/queryCouponStoreList");
        QTest::newRow("goods page 1") << goods << qint64(60001) << 1 << "" << 10 << 25 << "经典白T恤";
        // With 25 goods in pages of 10, page 3 holds goods 21 to 25, hence 5 rows while the total
        // stays 25.
        QTest::newRow("goods page 3") << goods << qint64(60001) << 3 << "" << 5 << 25 << "马克杯";
        QTest::newRow("goods past the end") << goods << qint64(60001) << 4 << "" << 0 << 25 << "";
        // The search applies before paging, so the total falls to the 3 matches as well and is not
        // the 25 of the whole list.
        QTest::newRow("goods searched") << goods << qint64(60001) << 1 << "咖啡" << 3 << 3 << "拿铁咖啡豆";
        QTest::newRow("goods searched, none") << goods << qint64(60001) << 1 << "手机" << 0 << 0 << "";
        QTest::newRow("no goods listed") << goods << qint64(60003) << 1 << "" << 0 << 0 << "";
        // Of 12 stores, page 1 takes 10 and leaves 2.
        QTest::newRow("stores page 2") << stores << qint64(60001) << 2 << "" << 2 << 12 << "临平店";
        QTest::newRow("stores of 60002") << stores << qint64(60002) << 1 << "" << 1 << 1 << "旗舰店";
    }
    void pagedLists()
    {
        QFETCH(QString, route);
        QFETCH(qint64, coupon);
        QFETCH(int, pageIndex);
        QFETCH(QString, search);
        QFETCH(int, rows);
        QFETCH(int, total);
        QFETCH(QString, first);
        QJsonObject param{{"cardTemplateId", QString::number(coupon)}, {"pageIndex", pageIndex}, {"pageSize", 10}};
        // Rows without a search send no searchName at all, so the lists must also work when the
        // key is missing.
        if (!search.isEmpty())
            param.insert("searchName", search);
        const QJsonObject data = cdAsk(m_detail, route, param).value("data").toObject();
        const QJsonArray list = data.value("pageList").toArray();
        QCOMPARE(list.size(), rows);
        QCOMPARE(data.value("totalCount").toInt(), total);
        if (rows) {
            // Goods and stores name their rows by different keys, and the route tells which one to
            // read.
            QCOMPARE(list.at(0)[route.contains("Goods") ? "title" : "storeName"].toString(), first);
            // The key is spelled as the answer carries it. With another spelling the value would
            // be undefined and the prefix check would fail.
            if (route.contains("Goods"))
                QVERIFY(list.at(0)["defultImageUrl"].toString().startsWith("http://127.0.0.1:1234/download/"));
        }
    }

    // One code per chosen coupon in the request's order; the guide is the session's account.
    void faceToFaceCodes()
    {
        // 60002 is asked before 60001, so an answer sorted by id would fail the order checks. The
        // guiderWid of 99999 differs from the session on purpose, to show which of the two the
        // service uses.
        const QJsonObject answer = cdAsk(m_detail, "/ec/guideCoupon/getGuideSendCouponsQrCode",
                                         {{"couponBatchIssueNumVoList", QJsonArray{QJsonObject{{"cardTemplateId", 60002}, {"number", 1}},
                                                                                   QJsonObject{{"cardTemplateId", 60001}, {"number", 3}}}},
                                          {"operationSource", 3},
                                          {"guiderWid", 99999}});
        const QJsonArray codes = answer.value("data").toObject().value("qrCodes").toArray();
        QCOMPARE(codes.size(), 2);
        QCOMPARE(codes.at(0)["qrCodeUrl"].toString(), QStringLiteral("http://127.0.0.1:1234/download/print_qr.png"));
        // The text is put together from the coupon's name and the number asked for, here 1, and 3
        // for the second coupon.
        QCOMPARE(codes.at(0)["promptInfo"].toString(), QStringLiteral("请顾客使用微信扫码领取「8折优惠券」1张"));
        QCOMPARE(codes.at(1)["promptInfo"].toString(), QStringLiteral("请顾客使用微信扫码领取「满100减10元券」3张"));
        // The link joins the session's account, the template and the number with hyphens, ending
        // in 60001-3 for this coupon. The next check makes sure the guiderWid from the request did
        // not get in.
        QVERIFY(codes.at(1)["shortUrl"].toString().contains("13800000006-60001-3"));
        QVERIFY(!codes.at(1)["shortUrl"].toString().contains("99999"));
    }

    void refusals_data()
    {
        QTest::addColumn<QString>("route");
        QTest::addColumn<QJsonObject>("param");
        QTest::addColumn<QString>("session");
        QTest::addColumn<bool>("withStore");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("message");
        const QString detail = QStringLiteral("/ec/guideCoupon/getCouponTemplateDetail");
        const QString goods = QStringLiteral("/ec/guideCoupon/queryCouponGoodsList");
        const QString qr = QStringLiteral("/ec/guideCoupon/getGuideSendCouponsQrCode");
        const QString user = QStringLiteral("13800000006");
        QTest::newRow("unknown template") << detail << QJsonObject{{"cardTemplateId", 69999}} << user << true << "31001" << "优惠券不存在";
        // An id that cannot be read as a number is a bad value, 40002, whereas a readable id
        // without a coupon is 31001.
        QTest::newRow("id no number") << detail << QJsonObject{{"cardTemplateId", "abc"}} << user << true << "40002" << "优惠券编号不正确";
        QTest::newRow("no session") << detail << QJsonObject{{"cardTemplateId", 60001}} << "" << true << "40101" << "请先登录";
        QTest::newRow("no store") << detail << QJsonObject{{"cardTemplateId", 60001}} << user << false << "40001" << "请先选择门店";
        QTest::newRow("goods of an unknown template") << goods << QJsonObject{{"cardTemplateId", 1}, {"pageIndex", 1}} << user << true << "31001" << "优惠券不存在";
        // The coupon exists, so the refusal can only come from the missing paging values.
        QTest::newRow("goods without a page") << goods << QJsonObject{{"cardTemplateId", 60001}} << user << true << "40002" << "分页参数不正确";
        // Asking for codes of no coupon is refused, not answered with an empty list.
        QTest::newRow("codes of nothing") << qr << QJsonObject{{"couponBatchIssueNumVoList", QJsonArray{}}} << user << true << "40002" << "请选择优惠券";
        // The template is a known one, so this row tests the number alone: 0 is below the smallest
        // count accepted.
        QTest::newRow("codes of count 0")
            << qr << QJsonObject{{"couponBatchIssueNumVoList", QJsonArray{QJsonObject{{"cardTemplateId", 60001}, {"number", 0}}}}} << user
            << true << "40002" << "优惠券数量不正确";
        QTest::newRow("codes of an unknown coupon")
            << qr << QJsonObject{{"couponBatchIssueNumVoList", QJsonArray{QJsonObject{{"cardTemplateId", 69009}, {"number", 1}}}}} << user
            << true << "31001" << "优惠券不存在";
    }
    void refusals()
    {
        QFETCH(QString, route);
        QFETCH(QJsonObject, param);
        QFETCH(QString, session);
        QFETCH(bool, withStore);
        QFETCH(QString, code);
        QFETCH(QString, message);
        const QJsonObject answer = cdAsk(m_detail, route, param, session, withStore);
        // Reading through QVariant accepts an errcode sent as text or as a number.
        QCOMPARE(answer.value("errcode").toVariant().toString(), code);
        QCOMPARE(answer.value("errmsg").toString(), message);
        QVERIFY(answer.value("data").isNull() || answer.value("data").isUndefined() || answer.value("data").toObject().isEmpty());
    }
};

QN_TEST_MAIN(tst_SandboxCouponDetail)
#include "tst_SandboxCouponDetail.moc"
