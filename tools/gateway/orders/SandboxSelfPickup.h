#pragma once

#include "SandboxService.h"

#include <QJsonObject>
#include <QString>

class SandboxOrders;

// The self-pickup views of the sandbox's order state (SandboxOrders): what a pickup point sees
// of its self-pickup orders (delivery type 3) and what a pickup code, a batch code or a pickup
// person's phone finds. It keeps no state of its own: the stock-up ("ec/selfPickup/batchStockUp")
// and charge-off ("ec/selfPickup/batchChargeOff") stay SandboxOrders' routes, so every view here
// shows their moves at once. An order's self-pickup status follows its order status:
//   20 (to ship)    -> 1 "待备货" (awaiting stock-up), offers 14
//   25 (to collect) -> 2 "待核销" (awaiting verification), offers 15
//   40 (completed)  -> 3 "已核销" (verified)
// Other orders have no self-pickup status and appear in none of these views.
//
// Every route reads at the acting store ("storeId", which ECService adds): it must hold
// "zoDud#work.order#all" and sees only the orders of the stores it covers; a code of another
// store's order finds nothing. Routes (paths also under "/zodud"):
//   "ec/selfPickup/queryOrderList"   {queryParameter: {orderStatuses: [1|2|3], deliveryTypes,
//        searchType "6" + keyword: the pickup phone (whole number), any other searchType: order
//        number contains keyword}, pageSize, pageIndex} -> {pageList, totalCount, pageIndex,
//        pageSize}; orders in fixture order.
//   "ec/selfPickup/getOrderInfo"     {orderNo} -> one list record.
//   "ec/selfPickup/queryOrderDetail" {orderNo, selfPickupOrderId?} -> the order (as the order
//        detail reads it) with its self-pickup status and "keyValues" rows.
//   "ec/selfPickup/querySelfPickupOrderDetail" {selfPickupCode} -> the verification record of
//        the first open order (status 1 or 2, else any) carrying the code.
//   "VAVIrezorir.order.querySelfPickupOrderDetailByBatchCode" {batchCode} -> the verification
//        record of the order with that batch code; "selfPickupOrderIdList" lists its packages.
//   "VAVIrezorir.order.querySelfPickupOrderList" {searchType "9" + selfPickupCode | "6" +
//        selfPickupMobile} -> [list records]: every order awaiting verification (2) of the
//        pickup person(s) who hold an open order with the code, or of the phone. An order whose
//        fixture says "listsEachPackage" gives one record per package awaiting verification,
//        the package's referId as its selfPickupOrderId and the package's lines as its own.
//   "VAVIrezorir.trading.querySweepCodeOrderDetail" {orderNo: the leave-the-store code} -> the
//        scan-code-buy order (orderType 99) with that number or "sweepCode", with "keyValues";
//        its orderStatus is the leave code's: 2 awaiting verification (an order at 20), 3
//        verified (at 40).
// A list record carries orderStatus/orderStatusName and selfPickupOrderStatus as the self-pickup
// status, selfPickupCode, selfPickupOrderId (its first package's referId), enableHandle,
// isSpitDelivery, selfPickupStartTime/EndTime, the pickup detail under deliveryDetail, and its
// lines with "id" = the order line id ("itemId") and unDeliveryItemNum/hadDeliveryItemNum.
// Refusals: 40001 no store, 40301 no right, 40002 a parameter missing, 30001 nothing found.
//
// Fixture orders of the pickup point, store 7010 (rights: order#all, ztorder, ztdestroy; store
// 7001 holds ztorder but does not cover 7010, store 7002 lacks ztorder), in
// tests/fixtures/gateway/orders.json:
//   李明 13900000201:
//     2026122000000201  2 待核销, code ZT0201, one line
//     2026122000000202  2 待核销, code ZT0202, one line (2 units)
//     2026122000000203  1 待备货, code ZT0203, split delivery (isSpitDelivery), lines of 2 and 1
//     2026122000000204  2 待核销, code ZT0201 as well (two orders of one code)
//     2026122000000205  2 待核销, code ZT0205, a line being refunded that may be cancelled
//                       (enableHandle: the charge-off cancels it)
//     2026122000000206  2 待核销, code ZT0206, a line being refunded that may not be cancelled
//                       (the charge-off is refused, AfterSaleCode)
//     2026122000000207  1 待备货, code ZT0207: its stock-up succeeds, every charge-off fails
//                       ("chargeOffFails": "核销失败：该自提点今日已停止核销")
//     2026122000000208  1 待备货, code ZT0208, one line
//     2026122000000209  3 已核销, code ZT0209
//   王芳 13900000301:
//     2026122000000301  2 待核销, code ZT0301: the person's only order awaiting verification
//     2026122000000302  1 待备货, code ZT0302, a refund that may be cancelled
//     2026122000000303  1 待备货, code ZT0303, a refund that may not be cancelled
//   赵强 13900000401:
//     2026122000000401  2 待核销, code ZT0401, batch code "HB2026122000401" over its three
//                       self-pickup orders SP2026122000000401-1, -2 and -3
//   周洋 13900000601:
//     2026122000000601  2 待核销, code ZT0601, two packages SP2026122000000601-1 and -2 of one
//                       line each, verified apart and listed apart ("listsEachPackage")
//   孙丽 13900000501:
//     2026122000000501 to ...512  1 待备货, code ZT0501: twelve orders, two pages of stock-up
//
// Thread-safe (it holds no state; SandboxOrders locks its own).
class SandboxSelfPickup : public SandboxService
{
public:
    explicit SandboxSelfPickup(SandboxOrders &orders);

    bool handles(const QString &routeKey) const override;
    // Also the workbench's counters "ec/selfPickup/statSelfPickupOrderNum" of the pickup point
    // 7010 (awaiting verification, verified), counted from the order state.
    bool claims(const RequestContext &request) const override;
    SandboxAnswer answer(const RequestContext &request) override
    {
        return SandboxAnswer::json(answer(request.routeKey, request.json));
    }
    // The whole answer envelope for a request body ({"param": {...}}).
    QJsonObject answer(const QString &routeKey, const QJsonObject &body) const;

    // The self-pickup status of an order record (0: none).
    static qint64 selfPickupStatus(const QJsonObject &record);
    // The record as the self-pickup lists carry it.
    static QJsonObject listRecord(const QJsonObject &record);

private:
    SandboxOrders &m_orders;
};
