#pragma once

#include "SandboxService.h"

#include <QJsonObject>
#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <utility>

// The sandbox's order state: orders by number with their store, status, delivery flag and the
// operations offered, loaded from fixtures "orders.json". It answers the order lists, the
// single-order re-read, and the operations that move an order on, so a re-read shows the move.
// Every operation is checked as the platform does: the request acts at the store of its
// "storeId" parameter (ECService adds it at scene types 1, 2 and 6), that store must hold the
// operation's right in the permission table of fixtures
// "paths/manage/user/getWorkbenchAuthKey.json", and the order must belong to a store the acting
// store covers (store 7001, the merchant's, covers 7001 and 7002; 7002 only itself).
//
// Rights: stock-up and charge-off need "zoDud#work.ztorder" (store 7002 lacks it); reading,
// shipping, cancelling logistics and scan-code-buy verification need "zoDud#work.order#all".
// Shipping itself ("ec/order/deliveryOrder", the handover 18 included) and the ship detail are
// SandboxOrderShipping's, over this state: SandboxOrderShipping.h.
//
// Fixture orders (status: 10 待付款, 20 待发货/待备货/待核销, 25 待自提, 30 已发货, 40 已完成):
//   2026121800000001  7001 express, 20; five operations (more than a footer shows); a line id
//                     beyond 2^53 as a number, ids and amounts as text and as numbers; three
//                     lines to ship (units 2, 1, 3), split allowed
//   2026121800000002  7001 self-pickup, 20 待备货; stock-up (14) moves it to 25
//   2026121800000003  7001 self-pickup, 25 待自提; charge-off (15) moves it to 40
//   2026121800000004  7001 self-pickup, 25, a line under after-sale; checkOrderRange has a notice
//   2026121800000005  7001 virtual goods (goodsType 3), no delivery; handover (18) moves it to 30
//   2026121800000006  7001 express, 30 with one logistics order; cancelling (21) moves it to 20
//   2026121800000007  7001 express, 30 without logistics orders (offers 21)
//   2026121800000008  7001 pre-sale (goodsSellMode 2) not yet due (shipping starts 2100-01-01)
//   2026121800000009  7001 scan-code-buy (orderType 99), 20; verification (29) moves it to 40
//   2026121800000010  7001 scan-code-buy whose verification fails ("商品未出库，无法核销")
//   2026121800000011  7001 10 待付款: a combination line (productType 2) and a gift line
//   2026121800000012  7001 cycle purchase (promotionType 2), 20; periods 3, 1, 2, 4 listed in
//                     that order, one package each
//   2026121800000031  7001 express, 20: ordinary, distribution and after-sale lines, one package
//                     sent, an exchange after-sale waiting for re-shipment
//   2026121800000032  7001 express, 20, orderSource 201, no split
//   2026121800000033  7001 express, 30 with a failed e-waybill package (offers 22)
//   2026121800000034  7001 cycle purchase by self-pickup, 20: periods waiting for stock-up (1)
//                     and verification (2); stock-up and charge-off move one period by the
//                     referId of its package, never without one
//   2026121800000035  7001 self-pickup, 20 待备货, lines of 2 and 3 units: a stock-up by
//                     "deliveryOrderItemList" quantities keeps it 待备货 until every unit is in
//   2026121800000013  7001 city delivery (deliveryType 2), 20
//   2026121800000021  7002 self-pickup, 25 (offers 15, which store 7002 has no right for)
//   2026121800000022  7002 express, 20
//   2026121800000041 to ...048  7001 packages after the ship: express packages in every
//                     logistics state, city deliveries, split self-pickup and cycle purchases by
//                     city delivery; SandboxPackages.h lists them
//   2026121800000101 to ...123  7001 completed (40): with the above, the 已完成 tab has three
//                     pages and 全部 (status 0) at store 7001 six.
//
// "VAVIrezorir.order.cancelLogisticsOrder" {orderNo, deliveryId, deliveryNo?, referId?} cancels
// one package of an order that is shipped or partly shipped: its units go back to the lines to
// ship and the order is to ship again (20) with operation 3, keeping its package and trace
// operations while other packages remain; a package holding goods under after-sale or
// distribution goods is refused with data {success: false} and no reason, an unknown one with a
// failReason. "ec/selfPickup/batchChargeOff" verifies the packages named by
// selfPickupOrderIdList of an order collected in several packages, one by one. A charge-off
// cancels the after-sales in progress (rightsStatus 1) of an order whose "enableHandle" is true
// and is refused (AfterSaleCode) for any other order with one; a stock-up of such an order's
// lines is allowed only with "enableHandle". An order entry's "chargeOffFails" text is the
// refusal (ChargeOffFailedCode) of every charge-off of that order, a stock-up still succeeds:
// the test switch for a stock-up followed by a failing charge-off. The self-pickup views of
// these orders (pickup codes, batch codes, the pickup customer's orders, the pickup point's
// orders 7010...) are SandboxSelfPickup's: SandboxSelfPickup.h.
//
// Lists ("ec/order/queryOrderList"): pages of "pageSize" (10) from "pageIndex" 1; body
// "ecBizStoreId" "0" (or none) lists every store the acting store covers, another id that store;
// "queryParameter" conditions: "orderStatuses" (0 is every status), "deliveryTypes",
// "orderTypes" (-1 is every type), "channelTypes", "searchType" with "keyword" (4 order number,
// 1 goods title, 5 receiver, 6 phone, 19 waybill; any other type matches the order number),
// "wid" (buyer), "guiderWid" (the guide an order belongs to: store 7002's orders are guide
// 10006's, the sandbox e-commerce account; no other order has a guide). Operations answer
// errcode "0", or a refusal with one of the codes below.
//
// The order detail ("ec/order/queryOrderDetail") and the merchant's receipt confirmation
// ("ec/order/merchantConfirmReceived") answer from this state too: SandboxOrderDetail.h.
//
// An answer set at run time with SandboxGateway::setFixture answers a route instead, and the
// gateway's injected behaviours apply as on every route.
//
// Thread-safe: the gateway's worker threads call it concurrently.
class SandboxOrders : public SandboxService
{
public:
    static constexpr const char *NoStoreCode = "40001";      // "请先选择门店"
    static constexpr const char *BadRequestCode = "40002";   // a parameter is missing
    static constexpr const char *NoRightCode = "40301";      // the acting store lacks the right
    static constexpr const char *OtherStoreCode = "40302";   // the order is another store's
    static constexpr const char *NoOrderCode = "30001";      // "订单不存在"
    static constexpr const char *StateChangedCode = "30002"; // the order is not in a state for it
    static constexpr const char *SweepCodeFailedCode = "30003";
    static constexpr const char *AfterSaleCode = "30004";       // a goods line is being refunded
    static constexpr const char *ChargeOffFailedCode = "30005"; // the order's "chargeOffFails"

    explicit SandboxOrders(const QString &fixturesDir);
    ~SandboxOrders();
    SandboxOrders(const SandboxOrders &) = delete;
    SandboxOrders &operator=(const SandboxOrders &) = delete;

    // Route keys it answers: the paths above (with or without the "/zodud" prefix) and the
    // gateway APIs "VAVIrezorir.order.cancelLogisticsOrder",
    // "VAVIrezorir.trading.checkOrderRangeSweepCode" and "VAVIrezorir.order.checkOrderRange".
    // The detail, receiver and edit routes are services of their own over this state.
    bool handles(const QString &routeKey) const override;
    SandboxAnswer answer(const RequestContext &request) override { return SandboxAnswer::json(answer(request.routeKey, request.json)); }
    bool changesState() const override { return true; }
    QString stateKey() const override { return QStringLiteral("orders"); }
    // The route key without the "/zodud" prefix.
    static QString route(const QString &routeKey);
    // The whole answer envelope for a request body ({"param": {...}}).
    QJsonObject answer(const QString &routeKey, const QJsonObject &body);

    // Back to the fixture's orders.
    void reset() override;
    // The order as a list answer would carry it now.
    std::optional<QJsonObject> order(const QString &orderNo) const;
    // The orders as the gateway's state file keeps them, and back (rights and coverage stay the
    // fixture's).
    QJsonObject state() const override;
    void restoreState(const QJsonObject &state) override;

    // For the routes of other order areas (their own files): runs `act` under the state's lock
    // on the record of the order "orderNo" of `param`, once the acting store holds `right` and
    // covers the order's store; `act` may change the record and returns the answer envelope.
    // The refusal envelope otherwise.
    using OrderAction = std::function<QJsonObject(QJsonObject &record)>;
    QJsonObject actOnOrder(const QJsonObject &param, const QString &right, const OrderAction &act);
    QString fixturesDir() const;
    // The orders (store id, record) of every store the acting store ("storeId" of `param`)
    // covers, in list order; no right is checked.
    QList<std::pair<QString, QJsonObject>> coveredOrders(const QJsonObject &param) const;
    // The acting store's refusal ("storeId" of `param` missing, or without `right`), or none.
    std::optional<QJsonObject> refuseRight(const QJsonObject &param, const QString &right) const;

private:
    struct Private;
    std::unique_ptr<Private> d;
};
