#pragma once

#include "SandboxService.h"

#include <QJsonObject>
#include <QString>

#include <memory>
#include <optional>

class SandboxOrders;

// The sandbox's packages after the ship, over the order state of SandboxOrders: city delivery
// (the store's delivery settings, the hand-over of an order, a package or a cycle period to the
// store's delivery service or to the merchant's own rider, the rider's cancel and the tips), the
// change of a shipped package's logistics, and the traces of express waybills and city
// deliveries. Every change lands in the order's record, so the list, detail, ship-detail and
// package-info routes read it next.
//
// Every route acts at the store of the request's "storeId", which must hold
// "zoDud#work.order#all" and cover the order's store (SandboxOrders: 7001 covers 7001 and 7002,
// 7002 only itself), so a store-7002 session acting on a 7001 order is refused ("40302"); a store
// without the right (any store the permission table does not list, e.g. 7009) gets "40301".
//
// Fixture orders (tests/fixtures/gateway/orders.json, store 7001; the package side in
// tests/fixtures/gateway/packages.json):
//   2026121800000041  express 已发货, operations 10 包裹管理 and 12 查看物流 (deliveryNo
//                     SF1000000041); three packages:
//                     D204100001 SF "SF1000000041", operations 5 修改物流 and 21 取消物流; its
//                       trace has six steps, two holding phone numbers (13800138000, 95338)
//                     D204100002 failed e-waybill (logisticsStatus 2, logisticsMessage, sender
//                       502), operation 22; "VAVIrezorir.order.retryExpressOrder" repairs it
//                     D204100003 "赠品包裹" YTO "YT1000000041": a line under after-sale
//                       (rightsStatus 1) and a distribution line (goodsSourceType 2); it offers 5
//                       and 21, but its cancel is refused without a reason (success false, no
//                       failReason) and its logistics change is refused
//   2026121800000042  city delivery (deliveryType 2) 待发货, two lines, no package, operation 7
//   2026121800000043  city delivery 待发货, split: D204300001 and D204300002 wait for the city
//                     send (packageStatus 1), operation 7
//   2026121800000044  city delivery 配送中, operations 23, 12 (deliveryNo CD204400001) and 11:
//                     D204400001 CD204400001 by the store's service (达达秒送), rider 王师傅
//                       13900139000, fees 5~8 and tip 1, operations 11 确认送达, 27 取消配送, 28 加小费
//                     D204400002 CD204400002 waiting for a rider: no rider, no fees, operation 11
//   2026121800000045  city delivery whose rider cancelled: D204500001 CD204500001 is marked for
//                     re-send (needRepeatDelivery, logisticsStatus 5, logisticsMessage),
//                     operation 9; order operations 9 and 23
//   2026121800000046  self-pickup 待核销 (20), operation 26: packages D204600001 and D204600002
//                     (referId SP204600001 / SP204600002, packageStatus 2, rows in keyValues),
//                     each operation 15; "ec/selfPickup/batchChargeOff" with one referId verifies
//                     that package (packageStatus 3, no operations); both verified: 已完成
//   2026121800000047  cycle purchase by city delivery, currentCycleNum 2, operations 7 and 23;
//                     periods D204700001 delivered (logisticsStatus 3), D204700002 delivering
//                     (rider 13900139000; 11, 27, 28), D204700003 rider cancelled (operation 9,
//                     needRepeatDelivery), D204700004 waiting for its city send (packageStatus 1)
//   2026121800000048  cycle purchase by city delivery: period 1 delivered, 2 and 3 not yet due
//                     (packageStatus 0): no period can be sent; operation 7
// The packages of a city order are in its deliveryDetail's logisticsDeliveryDetail (what the
// ship-detail route lists) and, mirrored, in its cityDeliveryDetail (logisticsOrderList, and the
// first as logisticsOrder). City packages: deliveryMethod 3 the store's delivery service, 4 the
// own rider; logisticsStatus 1 delivering, 3 delivered, 5 rider cancelled (to send again).
//
// Routes (paths with or without "/zodud"):
//   "ec/basicMsg/deliveryCompany" {}: the acting store's settings: 7001 openThirdLogistics true
//       with 达达秒送 (DADA, default, 6.5) and 闪送; 7002 openThirdLogistics false, no company
//   "ec/order/createCityDeliveryOrder" {orderList [{orderNo, deliveryOrderId?}], remark?,
//       isRecreate, selfDelivery} (both flags JSON booleans): a whole order without packages
//       (one package is made of every unit left), one package waiting (packageStatus 1) or one
//       cycle period waiting; isRecreate only for a package marked for re-send (named, or every
//       marked package of the order). selfDelivery false needs the acting store's delivery
//       service (7002 has none). The package becomes delivering (deliveryMethod 3 with the
//       store's default company, a rider and operations 11, 27, 28; 4 for the own rider with
//       operation 11 only and the remark as deliveryRemark) under a new delivery order number;
//       the order moves to 配送中 (30) once nothing waits (a cycle order once no period waits)
//   "ec/order/queryCityDeliveryDetail" {deliveryOrderNo}: deliveryCompanyName,
//       deliveryStaffName, deliveryStaffPhoneNum, abnormalDesc, actionList (actionName, time,
//       actionTime), minDeliveryFee, maxDeliveryFee, minTipFee, maxTipFee (absent when none),
//       tipFee (the tips added); an unknown number is refused
//   "VAVIrezorir.order.operateCityDeliveryOrder" {deliveryOrderNo, operateType, tipFee}:
//       27 cancels the rider of a package offering 27: it is marked for re-send (operation 9
//       replaces 11, 27, 28); 28 adds "tipFee", a positive amount with at most two decimals
//       (text or number), to the tip fees of a package offering 28; anything else is refused
//   "ec/order/updateDeliveryOrder" {id, orderNo, isNeedLogistics, deliveryNo?,
//       deliveryCompanyCode?, deliveryCompanyName?}: a shipped express package gets the company
//       (one of the express companies of orderShipping.json) and waybill number (letters,
//       digits and "-", at most 32), or no logistics (deliveryMethod 2); a package holding
//       distribution goods is refused
//   "VAVIrezorir.order.queryExpressInfo" {deliveryNo, deliveryCompanyCode, isQueryLatest,
//       orderNo, phoneNo, channelCode} and "ec/order/queryLogisticsInfo" {deliveryNo,
//       deliveryCompanyCode, isQueryLastest}: data {itemList} (content, time, actionTime);
//       a body carrying the other interface's flag key is refused; an unknown waybill has no
//       steps
// Extended elsewhere over the same records: "VAVIrezorir.order.cancelLogisticsOrder"
// (SandboxOrders: the package's units go back to the lines to ship; the order goes back to
// 待发货 once no package is left), "ec/order/merchantConfirmReceived" with "deliveryOrderId"
// (SandboxOrderDetail through confirmCityPackage), "ec/selfPickup/batchChargeOff" (SandboxOrders).
//
// Refusals carry a Chinese errmsg and one of the codes below or of SandboxOrders. Thread-safe:
// this service's lock is taken inside SandboxOrders' lock, never the other way round.
class SandboxPackages : public SandboxService
{
public:
    static constexpr const char *CityCode = "30020";      // the order or package cannot go to city delivery
    static constexpr const char *NoServiceCode = "30021"; // the store has no delivery service
    static constexpr const char *DeliveryCode = "30022";  // unknown delivery order
    static constexpr const char *RiderCode = "30023";     // the delivery does not offer the rider operation
    static constexpr const char *TipCode = "30024";       // a tip that is not a positive amount of cents
    static constexpr const char *PackageCode = "30015";   // unknown package (as SandboxOrderShipping)
    static constexpr const char *LogisticsCode = "30012"; // missing or wrong logistics data

    explicit SandboxPackages(SandboxOrders &orders);
    ~SandboxPackages();
    SandboxPackages(const SandboxPackages &) = delete;
    SandboxPackages &operator=(const SandboxPackages &) = delete;

    bool handles(const QString &routeKey) const override;
    SandboxAnswer answer(const RequestContext &request) override { return SandboxAnswer::json(answer(request.routeKey, request.json)); }
    // The whole answer envelope for a request body ({"param": {...}}).
    QJsonObject answer(const QString &routeKey, const QJsonObject &body);

    void reset() override;
    bool changesState() const override { return true; }
    QString stateKey() const override { return QStringLiteral("packages"); }
    QJsonObject state() const override;
    void restoreState(const QJsonObject &state) override;

    // The merchant's confirmation that one city package arrived (the package offers 11): it is
    // delivered, and the order completes once every package is delivered and nothing waits.
    // The refusal envelope otherwise.
    static std::optional<QJsonObject> confirmCityPackage(QJsonObject &record, const QString &deliveryOrderId);
    // The operations and status of a city-delivery order as its packages now stand.
    static void refreshCityOrder(QJsonObject &record);

private:
    struct Private;
    std::unique_ptr<Private> d;
};
