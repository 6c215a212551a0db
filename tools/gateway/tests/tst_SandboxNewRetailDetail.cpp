// The new-retail goods detail and its activities on their own: the record from the catalogue
// with the detail figures over it (a shelf change in the catalogue shows at once), the goods' own
// page on the gateway except for the goods without one, the store check, and the activities of
// one goods by trade channel.

#include "QNTestMain.h"
#include "SandboxGateway.h"
#include "SandboxNewRetailDetail.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QTest>

namespace {
// The host handed to the service, from which it builds the goods page address. The tests just
// compare the resulting text.
const QString kNrDetailHost = QStringLiteral("http://127.0.0.1:9");

// Puts the business fields under "param" and adds the store there. An undefined storeId leaves the
// key out, which is how a row asks without a store; a null one would still be sent as null. The
// param is taken by value, so the caller's object stays as it was.
QJsonObject nrDetailAsk(const SandboxNewRetailDetail &service, const char *api, QJsonObject param,
                        const QJsonValue &storeId = QJsonValue(QStringLiteral("7006")))
{
    if (!storeId.isUndefined())
        param.insert(QStringLiteral("storeId"), storeId);
    return service.answer(QString::fromLatin1(api), QJsonObject{{"param", param}}, kNrDetailHost);
}
} // namespace

// Checks the detail service first on fixtures alone, then with a catalogue and a figures hook
// plugged in, and last as a member of the gateway. The tests that call answer() build their own
// service, so a hook set in one cannot reach another.
class tst_SandboxNewRetailDetail : public QObject
{
    Q_OBJECT

private slots:
    void detailOfFixtureGoods_data()
    {
        // No catalogue is set in this test, so these rows describe what the service answers from
        // its fixtures alone.
        QTest::addColumn<qint64>("goodsId");
        QTest::addColumn<bool>("isPutAway");
        QTest::addColumn<bool>("isCanSell");
        QTest::addColumn<qint64>("saleChannelType");
        // Stock figures travel as text, so "0" and the empty string are different answers: sold
        // out against no figure.
        QTest::addColumn<QString>("online");
        QTest::addColumn<QString>("offline");
        QTest::addColumn<bool>("hasPage");
        QTest::newRow("main goods") << qint64(560001) << false << true << qint64(0) << "235" << "142" << true;
        QTest::newRow("off the shelf") << qint64(560002) << true << true << qint64(0) << "240" << "140" << true;
        // The one row where the goods may not be sold. Its sale channel type is 2 and both stock
        // figures read as empty text, which a missing key would give as well.
        QTest::newRow("barred, not sold online") << qint64(560003) << false << false << qint64(2) << "" << "" << true;
        QTest::newRow("no page of its own") << qint64(560004) << false << true << qint64(0) << "0" << "0" << false;
        QTest::newRow("sold out") << qint64(560006) << false << true << qint64(0) << "0" << "0" << true;
        // This goods comes from the generated part of the range and must still answer with a
        // complete detail, page address included.
        QTest::newRow("generated goods") << qint64(560200) << false << true << qint64(0) << "0" << "0" << true;
    }
    void detailOfFixtureGoods()
    {
        QFETCH(qint64, goodsId);
        QFETCH(bool, isPutAway);
        QFETCH(bool, isCanSell);
        QFETCH(qint64, saleChannelType);
        QFETCH(QString, online);
        QFETCH(QString, offline);
        QFETCH(bool, hasPage);
        SandboxNewRetailDetail service(SandboxGateway::defaultFixturesDir());
        const QJsonObject answer = nrDetailAsk(service, SandboxNewRetailDetail::DetailApi, {{"goodsId", goodsId}});
        QCOMPARE(answer.value("errcode").toString(), QStringLiteral("0"));
        const QJsonObject data = answer.value("data").toObject();
        QCOMPARE(data.value("goodsId").toInteger(), goodsId);
        QCOMPARE(data.value("isPutAway").toBool(), isPutAway);
        QCOMPARE(data.value("isCanSell").toBool(), isCanSell);
        QCOMPARE(data.value("saleChannelType").toInteger(), saleChannelType);
        QCOMPARE(data.value("onlineStockNum").toString(), online);
        QCOMPARE(data.value("offlineStockNum").toString(), offline);
        QCOMPARE(data.contains("goodsOriginalUrl"), hasPage);
        if (hasPage)
            QCOMPARE(data.value("goodsOriginalUrl").toString(),
                     kNrDetailHost + QStringLiteral("/web/nr_goods_page.html?goodsId=%1").arg(goodsId));
        // The store id serves the ownership check and must not leak into the answered record.
        QVERIFY(!data.contains("storeId"));
    }

    void catalogueDecidesTitleAndShelfState()
    {
        SandboxNewRetailDetail service(SandboxGateway::defaultFixturesDir());
        // Captured by reference in the catalogue below, so flipping it changes the next answer
        // without setting the catalogue again. A service that kept a copy of the first record
        // would fail at the second read.
        bool offShelf = false;
        service.setCatalogue([&offShelf](qint64 goodsId) -> std::optional<QJsonObject> {
            // An empty optional is how a catalogue says that it does not hold the goods; the
            // service turns that into error 31001.
            if (goodsId != 560001)
                return std::nullopt;
            // The catalogue gives the shelf state as a number, 1 for off the shelf, and the detail
            // must answer a boolean. toBool() on a number returns its default, false, so the later
            // check for true also proves the conversion.
            return QJsonObject{{"storeId", 7006}, {"title", "鲜榨橙汁 330ml"}, {"isPutAway", offShelf ? 1 : 0},
                               {"defaultImageUrl", "http://127.0.0.1:9/download/orange.png"}};
        });
        QJsonObject data = nrDetailAsk(service, SandboxNewRetailDetail::DetailApi, {{"goodsId", 560001}}).value("data").toObject();
        QCOMPARE(data.value("title").toString(), QStringLiteral("鲜榨橙汁 330ml"));
        QCOMPARE(data.value("isPutAway").toBool(), false);
        QCOMPARE(data.value("defaultImageUrl").toString(), QStringLiteral("http://127.0.0.1:9/download/orange.png"));
        offShelf = true;
        // Same request as before, after the flag changed: the state has to be read from the
        // catalogue at the time of the request.
        data = nrDetailAsk(service, SandboxNewRetailDetail::DetailApi, {{"goodsId", 560001}}).value("data").toObject();
        QCOMPARE(data.value("isPutAway").toBool(), true);
        // A goods the catalogue does not hold is unknown, even inside the id range.
        QCOMPARE(nrDetailAsk(service, SandboxNewRetailDetail::DetailApi, {{"goodsId", 560002}}).value("errcode").toString(),
                 QStringLiteral("31001"));

        // The hook writes into the finished detail and its value wins. On the fixtures alone
        // 560001 shows an online stock of 235; with the hook it shows 7.
        service.setFigures([](qint64, QJsonObject &detail) { detail.insert("onlineStockNum", "7"); });
        data = nrDetailAsk(service, SandboxNewRetailDetail::DetailApi, {{"goodsId", 560001}}).value("data").toObject();
        QCOMPARE(data.value("onlineStockNum").toString(), QStringLiteral("7"));
    }

    void refusals_data()
    {
        QTest::addColumn<QByteArray>("api");
        QTest::addColumn<QJsonObject>("param");
        QTest::addColumn<QJsonValue>("storeId");
        QTest::addColumn<QString>("errcode");
        QTest::addColumn<QString>("message");
        // The column type is QByteArray, so the API constants are copied into one here and handed
        // on through constData() in refusals().
        const QByteArray detail = SandboxNewRetailDetail::DetailApi;
        const QByteArray activities = SandboxNewRetailDetail::ActivitiesApi;
        // The goods is a valid one, so the store alone causes the refusal. A missing store, in the
        // next row, gets the same code and message as a wrong one.
        QTest::newRow("another store") << detail << QJsonObject{{"goodsId", 560001}} << QJsonValue("7002") << "40302"
                                       << QStringLiteral("该商品不属于当前门店");
        QTest::newRow("no store") << detail << QJsonObject{{"goodsId", 560001}} << QJsonValue(QJsonValue::Undefined)
                                  << "40302" << QStringLiteral("该商品不属于当前门店");
        // An id outside the new-retail goods is unknown to this service even when the store is
        // right.
        QTest::newRow("micro-mall goods") << detail << QJsonObject{{"goodsId", 81001}} << QJsonValue("7006") << "31001"
                                          << QStringLiteral("商品不存在");
        // Without a goods id the request is malformed, which gives 40002 and not the 31001 of an
        // unknown goods.
        QTest::newRow("no goods id") << detail << QJsonObject{} << QJsonValue("7006") << "40002" << QStringLiteral("参数错误");
        QTest::newRow("activities of another store")
            << activities << QJsonObject{{"goodsId", 560005}, {"applyTradeChannel", 1}} << QJsonValue("7002") << "40302"
            << QStringLiteral("该商品不属于当前门店");
        // Trade channels 1 and 2 are answered in activitiesByChannel(); 3 is refused as a bad
        // parameter and not answered with an empty list.
        QTest::newRow("unknown channel") << activities << QJsonObject{{"goodsId", 560005}, {"applyTradeChannel", 3}}
                                         << QJsonValue("7006") << "40002" << QStringLiteral("参数错误");
    }
    void refusals()
    {
        QFETCH(QByteArray, api);
        QFETCH(QJsonObject, param);
        QFETCH(QJsonValue, storeId);
        QFETCH(QString, errcode);
        QFETCH(QString, message);
        SandboxNewRetailDetail service(SandboxGateway::defaultFixturesDir());
        const QJsonObject answer = nrDetailAsk(service, api.constData(), param, storeId);
        QCOMPARE(answer.value("errcode").toString(), errcode);
        QCOMPARE(answer.value("errmsg").toString(), message);
        // A refusal may leave data out or send it as null; anything else would let a client read a
        // record from a failed request.
        QVERIFY(!answer.contains("data") || answer.value("data").isNull());
    }

    void activitiesByChannel_data()
    {
        QTest::addColumn<qint64>("goodsId");
        QTest::addColumn<int>("channel");
        // The activity levels in the order they must be answered, since the lists are compared
        // element by element.
        QTest::addColumn<QList<qint64>>("levels");
        QTest::newRow("online of 560005") << qint64(560005) << 1 << QList<qint64>{1, 2, 3};
        QTest::newRow("offline of 560005") << qint64(560005) << 2 << QList<qint64>{1};
        // A goods without activities is a success with an empty list, on either channel.
        QTest::newRow("online of 560001") << qint64(560001) << 1 << QList<qint64>{};
        QTest::newRow("offline of 560001") << qint64(560001) << 2 << QList<qint64>{};
    }
    void activitiesByChannel()
    {
        QFETCH(qint64, goodsId);
        QFETCH(int, channel);
        QFETCH(QList<qint64>, levels);
        SandboxNewRetailDetail service(SandboxGateway::defaultFixturesDir());
        const QJsonObject answer = nrDetailAsk(service, SandboxNewRetailDetail::ActivitiesApi,
                                               {{"goodsId", goodsId}, {"applyTradeChannel", channel}});
        QCOMPARE(answer.value("errcode").toString(), QStringLiteral("0"));
        const QJsonObject data = answer.value("data").toObject();
        QCOMPARE(data.value("goodsId").toInteger(), goodsId);
        // The answer repeats the channel it was asked for, so a client can tell the online list
        // from the offline one.
        QCOMPARE(data.value("tradeChannel").toInteger(), qint64(channel));
        QList<qint64> got;
        // The names and ids are fixture details, so they are just checked for being present and
        // positive; the levels are collected for the exact comparison below.
        for (const QJsonValue &each : data.value("activityList").toArray()) {
            QVERIFY(!each.toObject().value("name").toString().isEmpty());
            QVERIFY(each.toObject().value("activityId").toInteger() > 0);
            got.append(each.toObject().value("activityLevel").toInteger());
        }
        QCOMPARE(got, levels);
    }

    // Asked before the micro-mall goods store, the detail API is this service's in the gateway.
    void claimedByTheGateway()
    {
        SandboxGateway gateway;
        // Stays false when the gateway's table holds no such service, so a lost registration fails
        // the same check as an unhandled route.
        bool found = false;
        for (SandboxService *each : gateway.services()) {
            if (dynamic_cast<SandboxNewRetailDetail *>(each)) {
                // Both routes must be handled by the one service, because the detail and the
                // activities are asked for separately.
                found = each->handles(QString::fromLatin1(SandboxNewRetailDetail::DetailApi))
                        && each->handles(QString::fromLatin1(SandboxNewRetailDetail::ActivitiesApi));
                break;
            }
        }
        QVERIFY(found);
    }
};

QN_TEST_MAIN(tst_SandboxNewRetailDetail)
#include "tst_SandboxNewRetailDetail.moc"
