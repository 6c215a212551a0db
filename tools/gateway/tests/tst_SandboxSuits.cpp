// The promotion suits on their own: the detail (a suit for members only answers errorCode 10110
// without a customer), the price of a choice summed in cents from the chosen SKUs, and the
// refusals of a choice that is not the suit's; the suits take the SKU query only for their goods.

#include "QNTestMain.h"
#include "SandboxGateway.h"
#include "SandboxSuits.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QTest>

namespace {
const QString kSsDetail = QStringLiteral("ZODud.promotion.querySpecialInfo");
const QString kSsPrice = QStringLiteral("ZODud.promotion.interactCal");
const QString kSsSku = QStringLiteral("ZODud.billing.newQuerySkuDetailInfoForApp");

// Calls the static answer of the suits directly on the default fixtures, so no gateway and no
// session take part. The param is wrapped the way a request body carries it, under "param".
QJsonObject ssAsk(const QString &route, const QJsonObject &param)
{
    return SandboxSuits::answer(SandboxGateway::defaultFixturesDir(), route, QJsonObject{{"param", param}});
}

// Builds a choice with a single group that holds all the goods. A buyer of 0 means no customer.
QJsonObject ssChoice(qint64 activityId, const QJsonArray &goods, qint64 buyer = 0)
{
    QJsonObject param{{"activityId", activityId},
                      {"groupInfoList", QJsonArray{QJsonObject{{"goodsInfoList", goods}}}}};
    // Without a customer the key is left out altogether rather than sent as 0, so the rows test an
    // absent ecBizWid.
    if (buyer > 0)
        param.insert(QStringLiteral("ecBizWid"), buyer);
    return param;
}

QJsonObject ssGoods(qint64 goodsId, qint64 skuId, qint64 count)
{
    return {{"goodsId", goodsId}, {"skuId", skuId}, {"buyCount", count}};
}
} // namespace

class tst_SandboxSuits : public QObject
{
    Q_OBJECT

private slots:
    // An errorCode of -1 marks a row whose request is refused as a whole: such an answer is judged
    // by errcode alone. The other rows pass with errcode "0" and carry their verdict one level
    // deeper, in data.
    void detail_data()
    {
        QTest::addColumn<qint64>("activityId");
        QTest::addColumn<qint64>("buyer");
        QTest::addColumn<QString>("errcode");
        QTest::addColumn<int>("errorCode");
        QTest::newRow("combination suit") << qint64(9001) << qint64(0) << "0" << 0;
        QTest::newRow("fixed suit") << qint64(9002) << qint64(0) << "0" << 0;
        // This row and the next differ only in the buyer. The refusal is not an errcode: the
        // envelope still says "0" and data.errorCode says 10110.
        QTest::newRow("members only, no customer") << qint64(9004) << qint64(0) << "0" << 10110;
        QTest::newRow("members only, a customer") << qint64(9004) << qint64(5001001) << "0" << 0;
        QTest::newRow("unknown suit") << qint64(9999) << qint64(0) << "30101" << -1;
    }
    void detail()
    {
        QFETCH(qint64, activityId);
        QFETCH(qint64, buyer);
        QFETCH(QString, errcode);
        QFETCH(int, errorCode);
        QJsonObject param{{"activityId", activityId}};
        if (buyer > 0)
            param.insert(QStringLiteral("ecBizWid"), buyer);
        const QJsonObject answer = ssAsk(kSsDetail, param);
        QCOMPARE(answer.value("errcode").toString(), errcode);
        // A refused answer has no data to judge, and its errcode is already compared.
        if (errorCode < 0)
            return;
        const QJsonObject data = answer.value("data").toObject();
        QCOMPARE(data.value("errorCode").toInt(), errorCode);
        if (errorCode == 0) {
            // The SKUs come from the SKU query, not from the detail.
            for (const QJsonValue &group : data.value("groupInfoList").toArray()) {
                for (const QJsonValue &goods : group.toObject().value("goodsList").toArray())
                    QVERIFY(!goods.toObject().contains("skus"));
            }
        }
    }

    // In the refused rows the prices and the count are fillers, which the test never compares.
    void priceOfAChoice_data()
    {
        QTest::addColumn<QJsonObject>("param");
        QTest::addColumn<QString>("errcode");
        QTest::addColumn<double>("price");
        QTest::addColumn<double>("salePrice");
        QTest::addColumn<int>("count");
        // Two pieces cost 48.0 together, so one piece of 800131 counts 24.0, and 30.0 at the sale
        // price.
        QTest::newRow("two of a multi-SKU goods") << ssChoice(9001, {ssGoods(80013, 800131, 2)}) << "0" << 48.0 << 60.0 << 2;
        QTest::newRow("single-spec goods at its low prices")
            << ssChoice(9001, {ssGoods(80015, 800151, 1)}, 5001001) << "0" << 8.0 << 10.0 << 1;
        // Two of 800151 at the 8.0 of the row above make 16.0, which leaves 26.0 for one 800132:
        // 42.0 in all. The sale price runs the same way, 20.0 + 32.0 = 52.0, and the count is 1 +
        // 2 = 3 pieces, not two lines.
        QTest::newRow("sum over goods") << ssChoice(9001, {ssGoods(80013, 800132, 1), ssGoods(80015, 800151, 2)}, 5001001)
                                        << "0" << 42.0 << 52.0 << 3;
        QTest::newRow("unknown suit") << ssChoice(9999, {ssGoods(80013, 800131, 1)}) << "30101" << 0.0 << 0.0 << 0;
        // From here four different faults in the choice share the code 30102, while an unknown
        // suit has its own, 30101.
        QTest::newRow("goods not in the suit") << ssChoice(9001, {ssGoods(80002, 800021, 1)}) << "30102" << 0.0 << 0.0 << 0;
        QTest::newRow("SKU not in the suit") << ssChoice(9001, {ssGoods(80013, 800133, 1)}) << "30102" << 0.0 << 0.0 << 0;
        QTest::newRow("count below 1") << ssChoice(9001, {ssGoods(80013, 800131, 0)}) << "30102" << 0.0 << 0.0 << 0;
        // The group is still sent, with an empty goods list inside it.
        QTest::newRow("empty choice") << ssChoice(9001, {}) << "30102" << 0.0 << 0.0 << 0;
        // The same goods as in the second row, now without the buyer: the missing customer has its
        // own code, 30103.
        QTest::newRow("limited goods without customer") << ssChoice(9001, {ssGoods(80015, 800151, 1)}) << "30103" << 0.0
                                                        << 0.0 << 0;
    }
    void priceOfAChoice()
    {
        QFETCH(QJsonObject, param);
        QFETCH(QString, errcode);
        QFETCH(double, price);
        QFETCH(double, salePrice);
        QFETCH(int, count);
        const QJsonObject answer = ssAsk(kSsPrice, param);
        QCOMPARE(answer.value("errcode").toString(), errcode);
        if (errcode != QLatin1String("0"))
            return;
        const QJsonObject data = answer.value("data").toObject();
        // QCOMPARE compares doubles with a small relative tolerance, so the sums need not match to
        // the last bit.
        QCOMPARE(data.value("price").toDouble(), price);
        QCOMPARE(data.value("salePrice").toDouble(), salePrice);
        QCOMPARE(data.value("totalBuyCount").toInt(), count);
    }

    // The SKU route is shared with the billing, so the route alone cannot decide who answers; the
    // rows vary only the param.
    void skuQueryOnlyForASuitsGoods_data()
    {
        QTest::addColumn<QJsonObject>("param");
        QTest::addColumn<bool>("claimed");
        QTest::newRow("a suit's goods") << QJsonObject{{"activityId", 9001}, {"goodsId", 80013}} << true;
        QTest::newRow("unknown suit") << QJsonObject{{"activityId", 9999}, {"goodsId", 80013}} << false;
        QTest::newRow("no activity: the billing's") << QJsonObject{{"goodsId", 80013}} << false;
    }
    void skuQueryOnlyForASuitsGoods()
    {
        QFETCH(QJsonObject, param);
        QFETCH(bool, claimed);
        const SandboxSuits suits(SandboxGateway::defaultFixturesDir());
        // The request is filled by hand, with just the route, the API flag and the body set.
        RequestContext request;
        request.routeKey = kSsSku;
        request.isApi = true;
        request.json = QJsonObject{{"param", param}};
        // The route is handled in every row, even where the request is not claimed: handles looks
        // at the route key, claims at the whole request.
        QVERIFY(suits.handles(kSsSku));
        QCOMPARE(suits.claims(request), claimed);
    }
};

QN_TEST_MAIN(tst_SandboxSuits)
#include "tst_SandboxSuits.moc"
