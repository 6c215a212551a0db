// The ship request as the sandbox gateway receives it: the exact business body of a whole ship,
// a split ship with an edited quantity, a ship without logistics, each bill type, one period's
// package, the handover of an order that needs no delivery and the exchange re-ship. Then what
// the blocks get: chosen lines that cannot ship are refused before anything is sent, and an
// exchange counts as shipped only when the server says so. Last, real ships against the
// sandbox's order state: the order moves on, quotas are used, refusals come back as failures.

#include "QNTestMain.h"
#include "ECStoreContext.h"
#include "ECOrderSendGoodsViewModel.h"
#include "ECQueryDeliveryDetailViewModel.h"
#include "ECTestStore.h"
#include "PZAnimationClock.h"
#include "PZToastPresenter.h"
#include "QNModelMapper.h"
#include "QNPageHarness.h"
#include "QNTestSession.h"
#include "SandboxOrderShipping.h"
#include "SandboxOrders.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

namespace {

using OSGRSetUp = std::function<void(ECOrderSendGoodsViewModel &)>;

const QString kOSGRShipRoute = QStringLiteral("/zodud/ec/order/deliveryOrder");
const QString kOSGRExchangeRoute = QStringLiteral("VAVIrezorir.rights.deliveryExchange");
const QString kOSGRDetailRoute = QStringLiteral("/zodud/ec/order/queryDeliveryDetail");
const QString kOSGROrderRight = QStringLiteral("zoDud#work.order#all");

struct OSGROutcome
{
    int successes = 0;
    int failures = 0;
    QString text;
    bool done() const { return successes + failures > 0; }
};

QJsonObject osgrJson(const char *text)
{
    QJsonParseError error{};
    const QJsonObject object = QJsonDocument::fromJson(QByteArray(text), &error).object();
    if (error.error != QJsonParseError::NoError)
        qFatal("bad expected JSON: %s", qPrintable(error.errorString()));
    return object;
}

// The e-commerce context and the session's identity, which every request carries.
QJsonObject osgrBusinessKeys(QJsonObject param)
{
    for (const char *common : {"currencySign", "currencyUnit", "sceneType", "ua", "wid", "storeId", "siteId", "communityId"})
        param.remove(QLatin1String(common));
    return param;
}

ECOrderGoodsModel osgrLine(const QString &itemId, qint64 unDelivered, qint64 edited = 0, qint64 rights = 0, qint64 source = 1)
{
    ECOrderGoodsModel line;
    line.itemId = itemId;
    line.skuId = QStringLiteral("S") + itemId;
    line.goodsTitle = QStringLiteral("商品") + itemId;
    line.unDeliverySkuNum = unDelivered;
    line.rightsStatus = rights;
    line.goodsSourceType = source;
    line.isSelect = true;
    if (edited)
        line.setEditDeliverySkuNum(edited);
    return line;
}

ECExpressesModel osgrCompany(const QString &code, const QString &name, qint64 billType, qint64 account = 0)
{
    ECExpressesModel company;
    company.companyCode = code;
    company.companyName = name;
    company.billTypeId = billType;
    company.accountId = account;
    return company;
}

ECShippAddressModel osgrSender()
{
    return QNModelMapper::map<ECShippAddressModel>(osgrJson(
        "{\"id\": \"501\", \"address\": \"浙江省杭州市西湖区文三路 100 号\", \"province\": \"浙江省\", \"city\": \"杭州市\","
        " \"area\": \"西湖区\", \"county\": \"西湖区\", \"mobile\": \"13900000001\", \"name\": \"王发货\","
        " \"postCode\": \"310012\", \"isDefaultReleaseGoods\": true}"));
}

ECExpressServiceModel osgrService(const QString &bizId, const QString &type, const QString &typeName)
{
    ECExpressServiceModel service;
    service.expressCashBizId = bizId;
    service.selServiceType.expressServiceType = type;
    service.selServiceType.expressServiceName = typeName;
    return service;
}

// The three lines of order 2026121800000001 still to ship, units 2, 1 and 3.
QList<ECOrderGoodsModel> osgrThreeLines()
{
    return {osgrLine("A", 2), osgrLine("B", 1), osgrLine("C", 3)};
}

} // namespace

class tst_ECOrderSendGoodsRequest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_harness;

    SandboxGateway *gateway() const { return m_harness.gateway(); }

    template<class Send>
    OSGROutcome run(Send send)
    {
        OSGROutcome outcome;
        send([&](const QString &text) { ++outcome.successes; outcome.text = text; },
             [&](const QString &text) { ++outcome.failures; outcome.text = text; });
        [&] { QTRY_VERIFY_WITH_TIMEOUT(outcome.done(), QNTestRunner::kPatienceMs); }();
        return outcome;
    }

    OSGROutcome ship(ECOrderSendGoodsViewModel &model)
    {
        return run([&](auto ok, auto fail) { model.sendGoodsSuccess(ok, fail); });
    }

    // The order's ship detail as the server has it now.
    ECOrderBeatchSendModel detailOf(const QString &orderNo)
    {
        auto query = QNBaseViewModel::viewModelWithVC<ECQueryDeliveryDetailViewModel>(this);
        query->orderNo = orderNo;
        bool done = false;
        query->loadDeliveryDetailSuccess([&] { done = true; }, [&](const QString &) { done = true; });
        [&] { QTRY_VERIFY_WITH_TIMEOUT(done, QNTestRunner::kPatienceMs); }();
        return query->deliveryDetailModel;
    }

    QList<ECOrderGoodsModel> chosenLinesOf(const QString &orderNo)
    {
        QList<ECOrderGoodsModel> lines = detailOf(orderNo).unDeliveryGoodsList;
        for (ECOrderGoodsModel &line : lines)
            line.isSelect = true;
        return lines;
    }

    qint64 statusOf(const QString &orderNo) const
    {
        const std::optional<QJsonObject> order = gateway()->service<SandboxOrders>().order(orderNo);
        return order ? order->value("orderStatus").toInteger() : -1;
    }

private slots:
    void initTestCase()
    {
        PZAnimationClock::setInstant(true);
        QVERIFY(m_harness.start(m_dir));
        QNTestSession::registerBusiness(*gateway(), QStringLiteral("lumexor"));
        QNTestSession::registerBusiness(*gateway(), QStringLiteral("zodud"), QStringLiteral("/zodud"));
    }
    void cleanupTestCase() { m_harness.finish(); }
    void init()
    {
        QVERIFY(m_harness.reset());
        // Every case ships from the fixture orders, quotas and exchanges.
        gateway()->service<SandboxOrders>().reset();
        gateway()->service<SandboxOrderShipping>().reset();
        ECTestStore::actAsStore(kOSGROrderRight);
        PZToastPresenter::clearRecentMessages();
    }

    // ---- Golden bodies

    void shipBody_data()
    {
        QTest::addColumn<OSGRSetUp>("setUp");
        QTest::addColumn<QJsonObject>("body");

        QTest::newRow("whole, typed waybill (bill type 1)")
            << OSGRSetUp([](ECOrderSendGoodsViewModel &m) {
                   m.orderNo = "2026121800000001";
                   m.isNeedLogistics = true;
                   m.expressesModel = osgrCompany("SF", "顺丰速运", 1);
                   m.deliveryNo = "SF1234567890";
                   m.deliveryOrderItemList = osgrThreeLines();
               })
            << osgrJson(R"({"orderNo": "2026121800000001", "isSplitPackage": false, "isNeedLogistics": true,
                            "deliveryCompanyCode": "SF", "deliveryCompanyName": "顺丰速运", "deliveryNo": "SF1234567890",
                            "deliveryOrderItemList": [{"itemId": "A", "skuId": "SA", "deliverySkuNum": 2},
                                                      {"itemId": "B", "skuId": "SB", "deliverySkuNum": 1},
                                                      {"itemId": "C", "skuId": "SC", "deliverySkuNum": 3}]})");

        QTest::newRow("split, one quantity edited")
            << OSGRSetUp([](ECOrderSendGoodsViewModel &m) {
                   m.orderNo = "2026121800000001";
                   m.isSplitPackage = true;
                   m.isNeedLogistics = true;
                   m.expressesModel = osgrCompany("YD", "韵达快递", 1);
                   m.deliveryNo = "YD-0001";
                   // Chosen in this order: C first, edited to 1 of 3; A as it is.
                   m.deliveryOrderItemList = {osgrLine("C", 3, 1), osgrLine("A", 2)};
               })
            << osgrJson(R"({"orderNo": "2026121800000001", "isSplitPackage": true, "isNeedLogistics": true,
                            "deliveryCompanyCode": "YD", "deliveryCompanyName": "韵达快递", "deliveryNo": "YD-0001",
                            "deliveryOrderItemList": [{"itemId": "C", "skuId": "SC", "deliverySkuNum": 1},
                                                      {"itemId": "A", "skuId": "SA", "deliverySkuNum": 2}]})");

        QTest::newRow("no logistics, a company still in the form")
            << OSGRSetUp([](ECOrderSendGoodsViewModel &m) {
                   m.orderNo = "2026121800000001";
                   m.isNeedLogistics = false;
                   m.expressesModel = osgrCompany("SF", "顺丰速运", 2, 1001);
                   m.serviceModel = osgrService("SF-BIZ-1001", "1", "顺丰标快");
                   m.shippAddressModel = osgrSender();
                   m.deliveryNo = "SF1";
                   m.deliveryOrderItemList = osgrThreeLines();
               })
            << osgrJson(R"({"orderNo": "2026121800000001", "isSplitPackage": false, "isNeedLogistics": false,
                            "deliveryOrderItemList": [{"itemId": "A", "skuId": "SA", "deliverySkuNum": 2},
                                                      {"itemId": "B", "skuId": "SB", "deliverySkuNum": 1},
                                                      {"itemId": "C", "skuId": "SC", "deliverySkuNum": 3}]})");

        QTest::newRow("electronic waybill from a quota (bill type 2)")
            << OSGRSetUp([](ECOrderSendGoodsViewModel &m) {
                   m.orderNo = "2026121800000001";
                   m.isNeedLogistics = true;
                   m.expressesModel = osgrCompany("SF", "顺丰速运", 2, 1001);
                   m.serviceModel = osgrService("SF-BIZ-1001", "1", "顺丰标快");
                   m.shippAddressModel = osgrSender();
                   m.deliveryOrderItemList = {osgrLine("B", 1)};
               })
            << osgrJson(R"({"orderNo": "2026121800000001", "isSplitPackage": false, "isNeedLogistics": true,
                            "deliveryCompanyCode": "SF", "deliveryCompanyName": "顺丰速运", "deliveryNo": "",
                            "expressExtraInfo": {"billTypeId": 2, "accountId": 1001, "expressServiceType": "1",
                                                 "expressServiceTypeName": "顺丰标快", "expressCashBizId": "SF-BIZ-1001",
                                                 "logisticsSender": {"id": "501", "address": "浙江省杭州市西湖区文三路 100 号",
                                                                     "province": "浙江省", "city": "杭州市", "area": "西湖区",
                                                                     "county": "西湖区", "mobile": "13900000001", "name": "王发货",
                                                                     "postCode": "310012", "isDefaultReleaseGoods": true}},
                            "deliveryOrderItemList": [{"itemId": "B", "skuId": "SB", "deliverySkuNum": 1}]})");

        QTest::newRow("electronic waybill (bill type 3), no service type offered")
            << OSGRSetUp([](ECOrderSendGoodsViewModel &m) {
                   m.orderNo = "2026121800000001";
                   m.isNeedLogistics = true;
                   m.expressesModel = osgrCompany("YTO", "圆通速递", 3, 1003);
                   m.serviceModel = osgrService("YTO-BIZ-1003", QString(), QString());
                   m.shippAddressModel = osgrSender();
                   m.deliveryOrderItemList = {osgrLine("A", 2)};
               })
            << osgrJson(R"({"orderNo": "2026121800000001", "isSplitPackage": false, "isNeedLogistics": true,
                            "deliveryCompanyCode": "YTO", "deliveryCompanyName": "圆通速递", "deliveryNo": "",
                            "expressExtraInfo": {"billTypeId": 3, "accountId": 1003, "expressCashBizId": "YTO-BIZ-1003",
                                                 "logisticsSender": {"id": "501", "address": "浙江省杭州市西湖区文三路 100 号",
                                                                     "province": "浙江省", "city": "杭州市", "area": "西湖区",
                                                                     "county": "西湖区", "mobile": "13900000001", "name": "王发货",
                                                                     "postCode": "310012", "isDefaultReleaseGoods": true}},
                            "deliveryOrderItemList": [{"itemId": "A", "skuId": "SA", "deliverySkuNum": 2}]})");

        QTest::newRow("unknown bill type sends no extra info")
            << OSGRSetUp([](ECOrderSendGoodsViewModel &m) {
                   m.orderNo = "2026121800000001";
                   m.isNeedLogistics = true;
                   m.expressesModel = osgrCompany("KYSY", "跨越速运", 9, 1004);
                   m.deliveryNo = "KY1";
                   m.deliveryOrderItemList = {osgrLine("A", 2)};
               })
            << osgrJson(R"({"orderNo": "2026121800000001", "isSplitPackage": false, "isNeedLogistics": true,
                            "deliveryCompanyCode": "KYSY", "deliveryCompanyName": "跨越速运", "deliveryNo": "KY1",
                            "deliveryOrderItemList": [{"itemId": "A", "skuId": "SA", "deliverySkuNum": 2}]})");

        QTest::newRow("one period's package")
            << OSGRSetUp([](ECOrderSendGoodsViewModel &m) {
                   m.orderNo = "2026121800000012";
                   m.deliveryOrderId = "D201200002";
                   m.isSplitPackage = true;
                   m.isNeedLogistics = true;
                   m.expressesModel = osgrCompany("SF", "顺丰速运", 1);
                   m.deliveryNo = "SF2";
               })
            << osgrJson(R"({"orderNo": "2026121800000012", "deliveryOrderId": "D201200002", "isSplitPackage": true,
                            "isNeedLogistics": true, "deliveryCompanyCode": "SF", "deliveryCompanyName": "顺丰速运",
                            "deliveryNo": "SF2", "deliveryOrderItemList": []})");

        QTest::newRow("handover of an order that needs no delivery")
            << OSGRSetUp([](ECOrderSendGoodsViewModel &m) { m.orderNo = "2026121800000005"; })
            << osgrJson(R"({"orderNo": "2026121800000005", "isSplitPackage": false, "isNeedLogistics": false,
                            "deliveryOrderItemList": []})");
    }
    void shipBody()
    {
        QFETCH(OSGRSetUp, setUp);
        QFETCH(QJsonObject, body);
        gateway()->setFixture(kOSGRShipRoute, osgrJson(R"({"errcode": "0", "errmsg": "ok", "data": {"success": true}})"));
        auto model = QNBaseViewModel::viewModelWithVC<ECOrderSendGoodsViewModel>(this);
        setUp(*model);
        const OSGROutcome outcome = ship(*model);
        QCOMPARE(outcome.successes, 1);
        QCOMPARE(outcome.text, QStringLiteral("发货成功"));
        QCOMPARE(gateway()->count(kOSGRShipRoute), 1);
        QCOMPARE(osgrBusinessKeys(gateway()->lastParam(kOSGRShipRoute)), body);
        // The fields stay: a second call sends the same shipment again.
        QCOMPARE(ship(*model).successes, 1);
        QCOMPARE(osgrBusinessKeys(gateway()->lastParam(kOSGRShipRoute)), body);
    }

    void exchangeBody_data()
    {
        QTest::addColumn<OSGRSetUp>("setUp");
        QTest::addColumn<QJsonObject>("body");
        QTest::newRow("with logistics")
            << OSGRSetUp([](ECOrderSendGoodsViewModel &m) {
                   m.orderNo = "2026121800000031";
                   m.exchangeNo = "9001";
                   m.isNeedLogistics = true;
                   m.expressesModel = osgrCompany("SF", "顺丰速运", 2, 1001);
                   m.serviceModel = osgrService("SF-BIZ-1001", "1", "顺丰标快");
                   m.shippAddressModel = osgrSender();
                   m.deliveryOrderItemList = osgrThreeLines();
               })
            << osgrJson(R"({"exchangeNo": "9001", "operationSource": "3", "deliveryStoreId": "7001",
                            "deliveryExchangeVo": {"deliveryCompanyCode": "SF", "deliveryCompanyName": "顺丰速运", "deliveryNo": ""},
                            "deliveryMethod": "1"})");
        QTest::newRow("without logistics")
            << OSGRSetUp([](ECOrderSendGoodsViewModel &m) {
                   m.exchangeNo = "9001";
                   m.expressesModel = osgrCompany("SF", "顺丰速运", 1);
                   m.deliveryNo = "SF9";
               })
            << osgrJson(R"({"exchangeNo": "9001", "operationSource": "3", "deliveryStoreId": "7001", "deliveryMethod": "2"})");
        QTest::newRow("with a delivery type and a typed number")
            << OSGRSetUp([](ECOrderSendGoodsViewModel &m) {
                   m.exchangeNo = "9001";
                   m.deliveryType = "1";
                   m.isNeedLogistics = true;
                   m.expressesModel = osgrCompany("YD", "韵达快递", 1);
                   m.deliveryNo = "YD9";
               })
            << osgrJson(R"({"exchangeNo": "9001", "operationSource": "3", "deliveryType": "1", "deliveryStoreId": "7001",
                            "deliveryExchangeVo": {"deliveryCompanyCode": "YD", "deliveryCompanyName": "韵达快递", "deliveryNo": "YD9"},
                            "deliveryMethod": "1"})");
    }
    void exchangeBody()
    {
        QFETCH(OSGRSetUp, setUp);
        QFETCH(QJsonObject, body);
        gateway()->setFixture(kOSGRExchangeRoute, osgrJson(R"({"errcode": "0", "errmsg": "ok", "data": {"success": true}})"));
        auto model = QNBaseViewModel::viewModelWithVC<ECOrderSendGoodsViewModel>(this);
        model->store = ECStoreContext::current(); // as the page hands it
        setUp(*model);
        const OSGROutcome outcome = run([&](auto ok, auto fail) { model->exchangeSendGoodsSuccess(ok, fail); });
        QCOMPARE(outcome.successes, 1);
        QCOMPARE(outcome.text, QStringLiteral("发货成功"));
        QCOMPARE(osgrBusinessKeys(gateway()->lastParam(kOSGRExchangeRoute)), body);
        QCOMPARE(gateway()->count(kOSGRShipRoute), 0);
    }

    // ---- What the blocks get

    void chosenLineThatCannotShip_data()
    {
        QTest::addColumn<QList<ECOrderGoodsModel>>("lines");
        QTest::addColumn<QString>("message");
        QTest::newRow("a line under after-sale")
            << QList<ECOrderGoodsModel>{osgrLine("A", 2), osgrLine("B", 1, 0, 1)} << "订单中存在售后商品，请前往售后列表处理";
        QTest::newRow("every line under after-sale")
            << QList<ECOrderGoodsModel>{osgrLine("A", 2, 0, 1), osgrLine("B", 1, 0, 2)} << "订单中存在售后商品，请前往售后列表处理";
        QTest::newRow("a distribution line")
            << QList<ECOrderGoodsModel>{osgrLine("A", 2), osgrLine("D", 1, 0, 0, 2)} << "分销市场的商品由供货商发货，请取消选择「商品D」";
        QTest::newRow("more than is left to ship")
            << QList<ECOrderGoodsModel>{osgrLine("A", 2, 3)} << "「商品A」的发货数量应为1至2件，请修改后再发货";
        QTest::newRow("nothing left to ship")
            << QList<ECOrderGoodsModel>{osgrLine("A", 0)} << "「商品A」已没有待发货的数量，请取消选择";
        QTest::newRow("a negative quantity")
            << QList<ECOrderGoodsModel>{osgrLine("A", 2, -1)} << "「商品A」的发货数量应为1至2件，请修改后再发货";
    }
    // Nothing is sent, and the merchant reads why, once.
    void chosenLineThatCannotShip()
    {
        QFETCH(QList<ECOrderGoodsModel>, lines);
        QFETCH(QString, message);
        auto model = QNBaseViewModel::viewModelWithVC<ECOrderSendGoodsViewModel>(this);
        model->orderNo = QStringLiteral("2026121800000001");
        model->isSplitPackage = true;
        model->deliveryOrderItemList = lines;
        const OSGROutcome outcome = ship(*model);
        QCOMPARE(outcome.successes, 0);
        QCOMPARE(outcome.failures, 1);
        QCOMPARE(outcome.text, message);
        QCOMPARE(gateway()->count(kOSGRShipRoute), 0);
        QCOMPARE(PZToastPresenter::recentMessages(), QStringList{message});
    }

    void hasActivistGoods_data()
    {
        QTest::addColumn<QList<qint64>>("rights");
        QTest::addColumn<bool>("answer");
        QTest::newRow("no lines") << QList<qint64>{} << false;
        QTest::newRow("none") << QList<qint64>{0, 0} << false;
        QTest::newRow("one in progress") << QList<qint64>{0, 1} << true;
        QTest::newRow("another state") << QList<qint64>{2} << false;
    }
    void hasActivistGoods()
    {
        QFETCH(QList<qint64>, rights);
        QFETCH(bool, answer);
        ECOrderSendGoodsViewModel model;
        for (qsizetype i = 0; i < rights.size(); ++i)
            model.deliveryOrderItemList.append(osgrLine(QString::number(i), 1, 0, rights.at(i)));
        QCOMPARE(model.hasActivistGoods(), answer);
    }

    void setKeyValues_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<QList<bool>>("underlines");
        QTest::newRow("empty") << 0 << QList<bool>{};
        QTest::newRow("one row") << 1 << QList<bool>{false};
        QTest::newRow("three rows") << 3 << QList<bool>{true, true, false};
    }
    void setKeyValues()
    {
        QFETCH(int, rows);
        QFETCH(QList<bool>, underlines);
        QList<QNCommonCellModelPtr> given;
        for (int i = 0; i < rows; ++i) {
            auto row = std::make_shared<QNCommonCellModel>();
            row->showUnderLine = true;
            given.append(row);
        }
        ECOrderSendGoodsViewModel model;
        model.setKeyValues(given);
        QList<bool> shown;
        for (const QNCommonCellModelPtr &row : model.keyValues())
            shown << row->showUnderLine;
        QCOMPARE(shown, underlines);
    }

    void exchangeAnswer_data()
    {
        QTest::addColumn<QJsonObject>("answer");
        QTest::addColumn<bool>("succeeds");
        QTest::addColumn<QString>("text");
        QTest::newRow("shipped") << osgrJson(R"({"errcode": "0", "errmsg": "ok", "data": {"success": true}})") << true << "发货成功";
        QTest::newRow("flag as text") << osgrJson(R"({"errcode": "0", "errmsg": "ok", "data": {"success": "true"}})") << true << "发货成功";
        // The server saying no inside a successful envelope is no shipment.
        QTest::newRow("success false") << osgrJson(R"({"errcode": "0", "errmsg": "ok", "data": {"success": false}})") << false
                                       << "发货失败，请稍后重试";
        QTest::newRow("refused with a reason")
            << osgrJson(R"({"errcode": "0", "errmsg": "ok", "data": {"success": false, "failReason": "换货单已关闭"}})") << false
            << "换货单已关闭";
        QTest::newRow("empty data") << osgrJson(R"({"errcode": "0", "errmsg": "ok", "data": {}})") << false << "发货失败，请稍后重试";
        QTest::newRow("no data") << osgrJson(R"({"errcode": "0", "errmsg": "ok"})") << false << "发货失败，请稍后重试";
        QTest::newRow("error answer") << osgrJson(R"({"errcode": "30014", "errmsg": "换货单不存在"})") << false << "换货单不存在";
    }
    void exchangeAnswer()
    {
        QFETCH(QJsonObject, answer);
        QFETCH(bool, succeeds);
        QFETCH(QString, text);
        gateway()->setFixture(kOSGRExchangeRoute, answer);
        auto model = QNBaseViewModel::viewModelWithVC<ECOrderSendGoodsViewModel>(this);
        model->exchangeNo = QStringLiteral("9001");
        const OSGROutcome outcome = run([&](auto ok, auto fail) { model->exchangeSendGoodsSuccess(ok, fail); });
        QCOMPARE(outcome.successes, succeeds ? 1 : 0);
        QCOMPARE(outcome.failures, succeeds ? 0 : 1);
        QCOMPARE(outcome.text, text);
        QCOMPARE(PZToastPresenter::recentMessages(), succeeds ? QStringList() : QStringList{text});
    }

    // ---- Real ships against the sandbox

    // The whole order with a typed waybill number: nothing is left to ship, one package holds
    // the number, the order is shipped.
    void wholeShipMovesTheOrder()
    {
        const QString orderNo = QStringLiteral("2026121800000001");
        QCOMPARE(statusOf(orderNo), qint64(20));
        auto model = QNBaseViewModel::viewModelWithVC<ECOrderSendGoodsViewModel>(this);
        model->orderNo = orderNo;
        model->isNeedLogistics = true;
        model->expressesModel = osgrCompany("SF", "顺丰速运", 1);
        model->deliveryNo = QStringLiteral("SF1234567890");
        model->deliveryOrderItemList = chosenLinesOf(orderNo);
        QCOMPARE(model->deliveryOrderItemList.size(), 3);
        const OSGROutcome outcome = ship(*model);
        QCOMPARE(outcome.text, QStringLiteral("发货成功"));
        QCOMPARE(outcome.successes, 1);
        const ECOrderBeatchSendModel after = detailOf(orderNo);
        QVERIFY(after.unDeliveryGoodsList.isEmpty());
        QCOMPARE(after.logisticsOrderList.size(), 1);
        QCOMPARE(after.logisticsOrderList.at(0).deliveryNo, QStringLiteral("SF1234567890"));
        QCOMPARE(statusOf(orderNo), qint64(30));
    }

    // A split ship of one unit of the three-unit line: two units stay, the order waits on.
    void splitShipTakesTheEditedUnits()
    {
        const QString orderNo = QStringLiteral("2026121800000001");
        QList<ECOrderGoodsModel> lines = chosenLinesOf(orderNo);
        QCOMPARE(lines.size(), 3);
        ECOrderGoodsModel third = lines.at(2);
        QCOMPARE(third.unDeliverySkuNum, qint64(3));
        third.setEditDeliverySkuNum(1);
        auto model = QNBaseViewModel::viewModelWithVC<ECOrderSendGoodsViewModel>(this);
        model->orderNo = orderNo;
        model->isSplitPackage = true;
        model->isNeedLogistics = false;
        model->deliveryOrderItemList = {third};
        QCOMPARE(ship(*model).successes, 1);
        const ECOrderBeatchSendModel after = detailOf(orderNo);
        QCOMPARE(after.unDeliveryGoodsList.size(), 3);
        QCOMPARE(after.unDeliveryGoodsList.at(2).unDeliverySkuNum, qint64(2));
        QCOMPARE(after.logisticsOrderList.size(), 1);
        QCOMPARE(statusOf(orderNo), qint64(20));
    }

    void electronicWaybill_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("name");
        QTest::addColumn<qint64>("billType");
        QTest::addColumn<qint64>("account");
        QTest::addColumn<QString>("channel");
        QTest::addColumn<QString>("serviceType");
        QTest::addColumn<bool>("ships");
        QTest::newRow("quota left") << "SF" << "顺丰速运" << qint64(2) << qint64(1001) << "SF_EWB" << "1" << true;
        QTest::newRow("quota used up") << "ZTO" << "中通快递" << qint64(2) << qint64(1002) << "ZTO_EWB" << "1" << false;
        QTest::newRow("no quota needed") << "YTO" << "圆通速递" << qint64(3) << qint64(1003) << "YTO_EWB" << "" << true;
    }
    void electronicWaybill()
    {
        QFETCH(QString, code);
        QFETCH(QString, name);
        QFETCH(qint64, billType);
        QFETCH(qint64, account);
        QFETCH(QString, channel);
        QFETCH(QString, serviceType);
        QFETCH(bool, ships);
        const QString orderNo = QStringLiteral("2026121800000001");
        SandboxOrderShipping &shipping = gateway()->service<SandboxOrderShipping>();
        const int quotaBefore = shipping.quantity(channel, account);
        auto model = QNBaseViewModel::viewModelWithVC<ECOrderSendGoodsViewModel>(this);
        model->orderNo = orderNo;
        model->isNeedLogistics = true;
        model->expressesModel = osgrCompany(code, name, billType, account);
        model->serviceModel = osgrService(code + QStringLiteral("-BIZ-") + QString::number(account), serviceType, QString());
        model->shippAddressModel = osgrSender();
        model->deliveryOrderItemList = chosenLinesOf(orderNo);
        const OSGROutcome outcome = ship(*model);
        QCOMPARE(outcome.successes, ships ? 1 : 0);
        QCOMPARE(statusOf(orderNo), ships ? qint64(30) : qint64(20));
        if (billType == 2)
            QCOMPARE(shipping.quantity(channel, account), ships ? quotaBefore - 1 : quotaBefore);
        if (!ships)
            QVERIFY(!outcome.text.isEmpty());
        else
            QVERIFY(!detailOf(orderNo).logisticsOrderList.constFirst().deliveryNo.isEmpty());
    }

    // The after-sale line of order 031 is refused here, before the server sees anything; the
    // other lines ship. (The distribution line is never chosen.)
    void afterSaleLineIsBlocked()
    {
        const QString orderNo = QStringLiteral("2026121800000031");
        QList<ECOrderGoodsModel> lines;
        QList<ECOrderGoodsModel> ordinary;
        for (const ECOrderGoodsModel &line : chosenLinesOf(orderNo)) {
            if (line.goodsSourceType == 2)
                continue;
            lines.append(line);
            if (line.rightsStatus == 0)
                ordinary.append(line);
        }
        QCOMPARE(lines.size(), 3);
        QCOMPARE(ordinary.size(), 2);
        auto model = QNBaseViewModel::viewModelWithVC<ECOrderSendGoodsViewModel>(this);
        model->orderNo = orderNo;
        model->isSplitPackage = true;
        model->isNeedLogistics = true;
        model->expressesModel = osgrCompany("SF", "顺丰速运", 1);
        model->deliveryNo = QStringLiteral("SF31");
        model->deliveryOrderItemList = lines;
        QVERIFY(model->hasActivistGoods());
        OSGROutcome outcome = ship(*model);
        QCOMPARE(outcome.failures, 1);
        QCOMPARE(outcome.text, QStringLiteral("订单中存在售后商品，请前往售后列表处理"));
        QCOMPARE(gateway()->count(kOSGRShipRoute), 0);
        model->deliveryOrderItemList = ordinary;
        outcome = ship(*model);
        QCOMPARE(outcome.successes, 1);
        QCOMPARE(detailOf(orderNo).logisticsOrderList.size(), 2);
    }

    // A store-7002 session may not ship store 7001's order, whatever its interface offered.
    void forgedShipOfAnotherStoreIsRefused()
    {
        const QString orderNo = QStringLiteral("2026121800000001");
        const QList<ECOrderGoodsModel> lines = chosenLinesOf(orderNo);
        QCOMPARE(lines.size(), 3);
        ECTestStore::actAsStoreOf(QStringLiteral("7002"), kOSGROrderRight);
        auto model = QNBaseViewModel::viewModelWithVC<ECOrderSendGoodsViewModel>(this);
        model->orderNo = orderNo;
        model->deliveryOrderItemList = lines;
        const OSGROutcome outcome = ship(*model);
        QCOMPARE(outcome.successes, 0);
        QCOMPARE(outcome.failures, 1);
        QVERIFY(!outcome.text.isEmpty());
        QCOMPARE(statusOf(orderNo), qint64(20));
        // Store 7001 covers 7002: it may ship 7002's order.
        ECTestStore::actAsStore(kOSGROrderRight);
        auto other = QNBaseViewModel::viewModelWithVC<ECOrderSendGoodsViewModel>(this);
        other->orderNo = QStringLiteral("2026121800000022");
        other->deliveryOrderItemList = chosenLinesOf(other->orderNo);
        QCOMPARE(ship(*other).successes, 1);
        QCOMPARE(statusOf(other->orderNo), qint64(30));
    }

    // The exchange of order 031 goes out once; the server refuses a second re-ship.
    void exchangeReShip()
    {
        auto model = QNBaseViewModel::viewModelWithVC<ECOrderSendGoodsViewModel>(this);
        model->orderNo = QStringLiteral("2026121800000031");
        model->exchangeNo = QStringLiteral("9001");
        model->isNeedLogistics = true;
        model->expressesModel = osgrCompany("SF", "顺丰速运", 1);
        model->deliveryNo = QStringLiteral("SF9001");
        OSGROutcome outcome = run([&](auto ok, auto fail) { model->exchangeSendGoodsSuccess(ok, fail); });
        QCOMPARE(outcome.successes, 1);
        QCOMPARE(outcome.text, QStringLiteral("发货成功"));
        outcome = run([&](auto ok, auto fail) { model->exchangeSendGoodsSuccess(ok, fail); });
        QCOMPARE(outcome.successes, 0);
        QCOMPARE(outcome.failures, 1);
        QVERIFY(!outcome.text.isEmpty());
    }
};

QN_TEST_MAIN(tst_ECOrderSendGoodsRequest)
#include "tst_ECOrderSendGoodsRequest.moc"
