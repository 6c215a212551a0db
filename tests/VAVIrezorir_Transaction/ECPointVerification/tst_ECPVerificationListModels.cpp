// The self-pickup list's records and view models: the times and derived stock-up rows of an
// order, amounts held exactly, paging of a tab against the sandbox gateway (the body, page
// indices, the last page, a refresh that empties, failures that keep the rows), the reload of
// one order, row heights, the row operations' dispatch, and the detail's grouping of
// information rows and logistics number.

#include "QNTestMain.h"
#include "ECPVerificationDetailViewModel.h"
#include "ECPVerificationListModel.h"
#include "ECPVerificationListViewModel.h"
#include "ECPVersionOpListViewModel.h"
#include "QNModelMapper.h"
#include "QNPageHarness.h"
#include "QNString.h"
#include "QNTestSession.h"
#include "QNTestToast.h"
#include "SandboxGateway.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

namespace {
const QString kPVMListRoute = QStringLiteral("/zodud/ec/selfPickup/queryOrderList");
const QString kPVMSingleRoute = QStringLiteral("/zodud/ec/selfPickup/getOrderInfo");
const QString kPVMDetailRoute = QStringLiteral("/zodud/ec/selfPickup/queryOrderDetail");

QJsonObject pvmOk(const QJsonValue &data)
{
    return QJsonObject{{"errcode", "0"}, {"errmsg", "ok"}, {"data", data}};
}

QJsonArray pvmOrders(int count, int first = 1)
{
    QJsonArray orders;
    for (int i = first; i < first + count; ++i)
        orders.append(QJsonObject{{"orderNo", QStringLiteral("SP%1").arg(i)}, {"orderStatus", 2}});
    return orders;
}

QString pvmLocal(qint64 seconds)
{
    return QDateTime::fromSecsSinceEpoch(seconds).toString(QStringLiteral("yyyy.MM.dd HH:mm:ss"));
}

struct PVMLoad
{
    int completions = 0;
    int errors = 0;
    bool more = false;
};
} // namespace

using PVMSpacings = QList<double>;
using PVMGroups = QList<QList<int>>;

class tst_ECPVerificationListModels : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_harness;

    SandboxGateway *gateway() const { return m_harness.gateway(); }

    PVMLoad load(ECPVerificationListViewModel &model, bool isHeader)
    {
        PVMLoad outcome;
        model.loadDatas(
            isHeader, [&](bool more) { ++outcome.completions; outcome.more = more; }, [&] { ++outcome.errors; });
        [&] { QTRY_VERIFY_WITH_TIMEOUT(outcome.completions + outcome.errors > 0, QNTestRunner::kPatienceMs); }();
        return outcome;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_harness.start(m_dir));
        QNTestSession::registerBusiness(*gateway(), QStringLiteral("zodud"), QStringLiteral("/zodud"));
    }
    void cleanupTestCase() { m_harness.finish(); }
    void init()
    {
        QVERIFY(m_harness.reset());
        gateway()->clearFixtures();
        gateway()->clearBehaviours();
        gateway()->clearReceived();
        QNTestToast::clearAll();
    }

    void times_data()
    {
        QTest::addColumn<QJsonValue>("stamp");
        QTest::addColumn<QString>("created");
        QTest::addColumn<QString>("verified");
        const QString shown = pvmLocal(1600000000);
        QTest::newRow("seconds") << QJsonValue("1600000000") << shown << shown;
        QTest::newRow("milliseconds") << QJsonValue("1600000000000") << shown << shown;
        QTest::newRow("a number") << QJsonValue(1600000000000.0) << shown << shown;
        QTest::newRow("empty") << QJsonValue("") << QString() << QStringLiteral("--");
        QTest::newRow("null") << QJsonValue(QJsonValue::Null) << QString() << QStringLiteral("--");
    }
    void times()
    {
        QFETCH(QJsonValue, stamp);
        QFETCH(QString, created);
        QFETCH(QString, verified);
        const auto order = QNModelMapper::map<ECPVerificationListModel>(
            QJsonObject{{"createTime", stamp}, {"deliveryTime", stamp}, {"confirmReceivedTime", stamp}});
        QCOMPARE(order.createTime(), created);
        QCOMPARE(order.deliveryTime(), created);
        QCOMPARE(order.confirmReceivedTime(), verified);
        // Absent altogether: the verification time still reads "--".
        QCOMPARE(QNModelMapper::map<ECPVerificationListModel>(QJsonObject{}).confirmReceivedTime(), QStringLiteral("--"));
    }

    // Amounts beyond what a 32-bit float holds stay exact.
    void amountsAreExact()
    {
        const auto order = QNModelMapper::map<ECPVerificationListModel>(
            QJsonObject{{"paymentAmount", "1234567.89"}, {"deliveryAmount", 16777217.01}});
        QCOMPARE(QNString::decimalNumberWithDouble(order.paymentAmount), QStringLiteral("1234567.89"));
        QCOMPARE(QNString::decimalNumberWithDouble(order.deliveryAmount), QStringLiteral("16777217.01"));
    }

    void cycleStockUpRows()
    {
        auto order = QNModelMapper::map<ECPVerificationListModel>(QJsonObject{
            {"goodsPromotionInfo", QJsonObject{{"promotionType", 2}, {"cycleOrderInfo", QJsonObject{{"cycleTypeName", "每周一期"}}}}},
            {"selfPickupSiteName", "南山自提点"},
            {"receiverAddress", "深圳市南山区科技园 1 号"}});
        const QList<QNCommonCellModelPtr> rows = order.scyclePrepareVericationKeyValues();
        QCOMPARE(rows.size(), 5);
        const QStringList keys{"配送周期", "当前期数", "提货时间", "自提点", "提货地址"};
        const QStringList values{"每周一期", "", "", "南山自提点", "深圳市南山区科技园 1 号"};
        for (int i = 0; i < 5; ++i) {
            QCOMPARE(rows.at(i)->key(), keys.at(i));
            QCOMPARE(rows.at(i)->value, values.at(i));
            QCOMPARE(rows.at(i)->type(), QStringLiteral("show"));
            QCOMPARE(rows.at(i)->showUnderLine, i != 4);
        }
        // Built anew from the current fields on every read.
        order.selfPickupSiteName = QStringLiteral("福田自提点");
        const QList<QNCommonCellModelPtr> again = order.scyclePrepareVericationKeyValues();
        QVERIFY(again.at(3) != rows.at(3));
        QCOMPARE(again.at(3)->value, QStringLiteral("福田自提点"));
    }

    void rowHeights_data()
    {
        QTest::addColumn<int>("lines");
        QTest::addColumn<QList<double>>("heights");
        QTest::newRow("three lines") << 3 << QList<double>{82, 82, 80};
        QTest::newRow("one line") << 1 << QList<double>{80};
    }
    void rowHeights()
    {
        QFETCH(int, lines);
        QFETCH(QList<double>, heights);
        ECPVerificationListViewModel model;
        auto order = std::make_shared<ECPVerificationListModel>();
        for (int i = 0; i < lines; ++i)
            order->itemList.append(std::make_shared<ECPVericationGoodModel>());
        model.dataList() = {order};
        for (int row = 0; row < lines; ++row)
            QCOMPARE(model.heightForRowAtIndexPath(QNIndexPath::indexPathForRow(row, 0)), heights.at(row));
    }

    // 25 orders: pages 1, 2 and 3, the last one reporting no more.
    void pagesThroughATab()
    {
        auto model = QNBaseViewModel::viewModelWithVC<ECPVerificationListViewModel>(this);
        model->pVerificationType = 2;
        const QList<int> sizes{10, 10, 5};
        for (int page = 0; page < 3; ++page) {
            gateway()->setFixture(kPVMListRoute, pvmOk(QJsonObject{{"pageList", pvmOrders(sizes.at(page), page * 10 + 1)},
                                                                  {"totalCount", 25}}));
            const PVMLoad outcome = load(*model, page == 0);
            QCOMPARE(outcome.completions, 1);
            QCOMPARE(outcome.more, page < 2);
            const QJsonObject sent = gateway()->lastParam(kPVMListRoute);
            QCOMPARE(sent.value("pageIndex").toInt(), page + 1);
            QCOMPARE(sent.value("pageSize").toInt(), 10);
            QCOMPARE(sent.value("bizSceneType").toInt(), 2);
            QCOMPARE(sent.value("queryParameter").toObject().value("orderStatuses").toArray(), QJsonArray{2});
            QCOMPARE(sent.value("queryParameter").toObject().value("deliveryTypes").toArray(), QJsonArray{3});
        }
        QCOMPARE(model->dataList().size(), 25);
        QCOMPARE(model->totalCount, qint64(25));
        QCOMPARE(model->orderAt(24)->orderNo, QStringLiteral("SP25"));

        // A refresh that finds nothing empties the tab and offers no further page.
        gateway()->setFixture(kPVMListRoute, pvmOk(QJsonObject{{"pageList", QJsonArray{}}, {"totalCount", 0}}));
        const PVMLoad empty = load(*model, true);
        QCOMPARE(empty.more, false);
        QVERIFY(model->dataList().isEmpty());
    }

    void failedLoadKeepsTheRows_data()
    {
        QTest::addColumn<QJsonObject>("answer");
        QTest::addColumn<QString>("toast");
        QTest::newRow("server error") << QJsonObject{{"errcode", "5001"}, {"errmsg", "门店不存在"}} << "门店不存在";
        QTest::newRow("success false")
            << QJsonObject{{"errcode", "0"}, {"errmsg", "查询失败"}, {"success", false}, {"data", QJsonObject{}}} << "查询失败";
    }
    void failedLoadKeepsTheRows()
    {
        QFETCH(QJsonObject, answer);
        QFETCH(QString, toast);
        auto model = QNBaseViewModel::viewModelWithVC<ECPVerificationListViewModel>(this);
        model->pVerificationType = 1;
        gateway()->setFixture(kPVMListRoute, pvmOk(QJsonObject{{"pageList", pvmOrders(3)}, {"totalCount", 3}}));
        QCOMPARE(load(*model, true).completions, 1);
        gateway()->setFixture(kPVMListRoute, answer);
        const PVMLoad outcome = load(*model, true);
        QCOMPARE(outcome.errors, 1);
        QCOMPARE(model->dataList().size(), 3);
        QCOMPARE(model->totalCount, qint64(3));
        QVERIFY(QNTestToast::appears(toast));
    }

    // Without "totalCount" no further page is offered; a page without "pageList" is no page of
    // orders: told, and the rows shown stay.
    void answerWithoutListOrCount()
    {
        auto model = QNBaseViewModel::viewModelWithVC<ECPVerificationListViewModel>(this);
        gateway()->setFixture(kPVMListRoute, pvmOk(QJsonObject{{"pageList", pvmOrders(2)}}));
        const PVMLoad outcome = load(*model, true);
        QCOMPARE(outcome.more, false);
        QCOMPARE(model->totalCount, qint64(0));
        gateway()->setFixture(kPVMListRoute, pvmOk(QJsonObject{{"totalCount", 9}}));
        QCOMPARE(load(*model, false).errors, 1);
        QVERIFY(QNTestToast::appears(QStringLiteral("自提订单数据有误，请稍后重试")));
        QCOMPARE(model->dataList().size(), 2);
    }

    void reloadsOneOrder_data()
    {
        QTest::addColumn<QJsonObject>("answer");
        QTest::addColumn<QString>("orderNo");
        QTest::addColumn<QString>("error");
        QTest::newRow("found") << pvmOk(QJsonObject{{"orderNo", "SP3"}, {"orderStatus", 3}}) << "SP3" << QString();
        QTest::newRow("server error") << QJsonObject{{"errcode", "4004"}, {"errmsg", "订单不存在"}} << QString()
                                      << "订单不存在";
    }
    void reloadsOneOrder()
    {
        QFETCH(QJsonObject, answer);
        QFETCH(QString, orderNo);
        QFETCH(QString, error);
        auto model = QNBaseViewModel::viewModelWithVC<ECPVerificationListViewModel>(this);
        model->orderNo = QStringLiteral("SP3");
        gateway()->setFixture(kPVMSingleRoute, answer);
        ECPVerificationListModelPtr reloaded;
        QString message;
        bool done = false;
        model->orderSingleInfoSuccessBlock([&](const ECPVerificationListModelPtr &order) { reloaded = order; done = true; },
                                           [&](const QString &text) { message = text; done = true; });
        QTRY_VERIFY(done);
        QCOMPARE(gateway()->lastParam(kPVMSingleRoute).value("orderNo").toString(), QStringLiteral("SP3"));
        QCOMPARE(gateway()->lastParam(kPVMSingleRoute).value("bizSceneType").toInt(), 2);
        QCOMPARE(reloaded ? reloaded->orderNo : QString(), orderNo);
        QCOMPARE(message, error);
    }

    void dispatchesOperations_data()
    {
        QTest::addColumn<qint64>("operationType");
        QTest::addColumn<qint64>("promotionType");
        QTest::addColumn<QString>("page");
        QTest::newRow("stock-up, ordinary order") << qint64(14) << qint64(0) << "ECOrderSelfPickPointBeachController";
        QTest::newRow("stock-up, cycle purchase") << qint64(14) << qint64(2) << "ECOrderCyclePrepareVericationController";
        QTest::newRow("charge-off") << qint64(15) << qint64(0) << QString();
        QTest::newRow("anything else") << qint64(3) << qint64(2) << QString();
    }
    void dispatchesOperations()
    {
        QFETCH(qint64, operationType);
        QFETCH(qint64, promotionType);
        QFETCH(QString, page);
        ECPVersionOpListViewModel dispatcher;
        dispatcher.filterType = 1;
        auto order = std::make_shared<ECPVerificationListModel>();
        order->orderNo = QStringLiteral("SP9");
        order->goodsPromotionInfo.promotionType = promotionType;
        ECOrderOpListModel operation;
        operation.operationType = operationType;
        operation.name = QStringLiteral("备货");
        QList<quint64> types;
        QString pushed;
        QVariantMap params;
        dispatcher.opAction(operation, order, 3,
                            [&](quint64 type, const QString &name, const QVariantMap &values, const ECOrderOpListModel &op) {
                                types << type;
                                pushed = name;
                                params = values;
                                QCOMPARE(op.name, QStringLiteral("备货"));
                            });
        QCOMPARE(pushed, page);
        if (page.isEmpty()) {
            QVERIFY(types.isEmpty());
            QVERIFY(QNTestToast::appears(QStringLiteral("暂不支持此功能")));
            return;
        }
        QCOMPARE(types, QList<quint64>{0});
        QCOMPARE(params.value("orderNo").toString(), QStringLiteral("SP9"));
        QCOMPARE(params.value("indexPath").value<QNIndexPath>(), QNIndexPath::indexPathForRow(0, 3));
        QCOMPARE(params.value("filterType").toInt(), 1);
        const bool cycle = promotionType == 2;
        QCOMPARE(params.contains("keyValues"), cycle);
        QCOMPARE(params.contains("goodsPromotionInfo"), cycle);
        QCOMPARE(params.value("title").toString(), cycle ? QStringLiteral("自提备货") : QString());
        QCOMPARE(params.value("prepareVericationType").toInt(), cycle ? 1 : 0);
        if (cycle)
            QCOMPARE(params.value("keyValues").value<QList<QNCommonCellModelPtr>>().size(), 5);
    }

    void detailGrouping_data()
    {
        QTest::addColumn<PVMSpacings>("spacings");
        QTest::addColumn<PVMGroups>("groups");
        QTest::newRow("opens with a spaced row") << PVMSpacings{10, 0, 0, 10, 0} << PVMGroups{{0, 1, 2}, {3, 4}};
        QTest::newRow("rows ahead of the first spaced row") << PVMSpacings{0, 0, 10} << PVMGroups{{0, 1}, {2}};
        QTest::newRow("nothing lost") << PVMSpacings{0, 0, 10, 0} << PVMGroups{{0, 1}, {2, 3}};
        QTest::newRow("one section") << PVMSpacings{0, 0} << PVMGroups{{0, 1}};
        QTest::newRow("no rows") << PVMSpacings{} << PVMGroups{};
    }
    void detailGrouping()
    {
        QFETCH(PVMSpacings, spacings);
        QFETCH(PVMGroups, groups);
        QList<QNCommonCellModelPtr> rows;
        for (double spacing : spacings) {
            auto row = std::make_shared<QNCommonCellModel>();
            row->upSpacing = spacing;
            rows.append(row);
        }
        const QList<QNCommonCellSection> sections = ECPVerificationDetailViewModel::sepdataBySpace(rows);
        QCOMPARE(sections.size(), groups.size());
        for (qsizetype s = 0; s < groups.size(); ++s) {
            QCOMPARE(sections.at(s).size(), groups.at(s).size());
            for (qsizetype r = 0; r < groups.at(s).size(); ++r)
                QCOMPARE(sections.at(s).at(r), rows.at(groups.at(s).at(r)));
        }
    }

    void detailRequestAndLogisticsNumber_data()
    {
        QTest::addColumn<QJsonObject>("delivery");
        QTest::addColumn<QString>("number");
        QTest::newRow("city delivery")
            << QJsonObject{{"deliveryType", 2}, {"cityDeliveryDetail", QJsonObject{{"logisticsOrder", QJsonObject{{"deliveryNo", "C100"}}}}}}
            << "C100";
        QTest::newRow("city delivery without logistics order") << QJsonObject{{"deliveryType", 2}} << "";
        QTest::newRow("express, two logistics orders")
            << QJsonObject{{"deliveryType", 1},
                           {"logisticsDeliveryDetail",
                            QJsonObject{{"logisticsOrderList", QJsonArray{QJsonObject{{"deliveryNo", "SF1"}}, QJsonObject{{"deliveryNo", "SF2"}}}}}}}
            << "SF1";
        QTest::newRow("express, none") << QJsonObject{{"deliveryType", 1}} << "";
    }
    void detailRequestAndLogisticsNumber()
    {
        QFETCH(QJsonObject, delivery);
        QFETCH(QString, number);
        gateway()->setFixture(kPVMDetailRoute,
                              pvmOk(QJsonObject{{"orderNo", "SP5"},
                                                {"deliveryDetail", delivery},
                                                {"keyValues", QJsonArray{QJsonObject{{"key", "订单号"}, {"value", "SP5"}},
                                                                         QJsonObject{{"key", "备注"}, {"upSpacing", 10}}}}}));
        auto model = QNBaseViewModel::viewModelWithVC<ECPVerificationDetailViewModel>(this);
        model->orderNo = QStringLiteral("SP5");
        bool done = false;
        model->loadOrderdetaiSuccessBlock([&](QObject *answer) { QVERIFY(!answer); done = true; }, {});
        QTRY_VERIFY(done);
        const QJsonObject sent = gateway()->lastParam(kPVMDetailRoute);
        QCOMPARE(sent.value("orderNo").toString(), QStringLiteral("SP5"));
        QCOMPARE(sent.value("bizSceneType").toInt(), 2);
        QVERIFY(!sent.contains("selfPickupOrderId"));
        QCOMPARE(model->sepArray.size(), 2);
        QCOMPARE(model->deliveryNo(), number);
        QVERIFY(!model->deliveryNo().isNull());

        // The pickup order id goes along only when it is set.
        model->selfPickupOrderId = QStringLiteral("ZT77");
        done = false;
        model->loadOrderdetaiSuccessBlock([&](QObject *) { done = true; }, {});
        QTRY_VERIFY(done);
        QCOMPARE(gateway()->lastParam(kPVMDetailRoute).value("selfPickupOrderId").toString(), QStringLiteral("ZT77"));
    }
};

QN_TEST_MAIN(tst_ECPVerificationListModels)
#include "tst_ECPVerificationListModels.moc"
