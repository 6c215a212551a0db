#pragma once

#include "SandboxService.h"

#include <QJsonObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class SandboxOrders;

// The sandbox's order shipping over the order state of SandboxOrders: what is left to ship of an
// order, the ship itself (whole, split by line quantities, without logistics, with a typed
// waybill number or an electronic waybill, one period of a cycle purchase), the re-ship of an
// exchange after-sale, the repair of a failed electronic-waybill package, and what the logistics
// form asks for (companies, default company, services, quotas, sender addresses). A ship takes
// the units from the order's lines, adds a package to the order, and moves the order on to
// 30 已发货 once nothing is left to ship, so the list and detail routes read the move.
//
// Every route acts at the store of the request's "storeId", which must hold
// "zoDud#work.order#all" and cover the order's store (SandboxOrders: 7001 covers 7001 and 7002,
// 7002 only itself), so a store-7002 session shipping 7001's order is refused.
//
// Fixture orders it ships (tests/fixtures/gateway/orders.json, store 7001 unless told):
//   2026121800000001  express 待发货, split allowed: three ordinary lines, units 2, 1 and 3
//   2026121800000031  express 待发货, split allowed: two ordinary lines (units 2 of 3 and 1),
//                     one distribution line (goodsSourceType 2, the supplier's), one under
//                     after-sale (rightsStatus 1 "售后中"); package 1 already sent. Its exchange
//                     after-sale 9001 (rightsNo 8001) waits for re-shipment
//   2026121800000032  express 待发货, orderSource 201 (distribution channel: logistics required),
//                     no split: a ship must take every unit
//   2026121800000033  express 已发货: package D203300001 is a failed e-waybill (logisticsStatus 2,
//                     logisticsMessage, logisticsSender 502); the order offers operation 22
//   2026121800000012  cycle purchase (promotionType 2): periods 3, 1, 2, 4 in that order, one
//                     package each (D201200003 ...); 1 shipped, 2 and 3 waiting (packageStatus
//                     1), 4 not yet due (0). A ship names the period's package as deliveryOrderId
//   2026121800000034  cycle purchase by self-pickup: period 2 waits for stock-up (packageStatus
//                     1, referId SP203400002), 1 for verification (2, SP203400001), 3 not due
//   2026121800000035  self-pickup 待备货, split allowed: lines of 2 and 3 units
//   2026121800000005  virtual goods: the handover (operation 18) ships it with nothing but its
//                     number
//   2026121800000022  store 7002 express 待发货
//
// Routes (paths with or without "/zodud"):
//   "ec/order/queryDeliveryDetail" {orderNo, packageStatus?}: orderNo, orderSource,
//       canSplitPackage, logisticsOrderList (the packages, only those of packageStatus when
//       given), unDeliveryGoodsList (lines with units left, unDeliverySkuNum each), keyValues,
//       expectDeliveryTime and the receiver
//   "VAVIrezorir.order.queryPackageInfo" {orderNo, packageStatus?}: data as above (canSplitPackage
//       0 or 1) and keyvalueData {keyValues: the stock-up rows, style -1 the count, -2 the remark}
//   "ec/order/deliveryOrder": the ship. Empty deliveryOrderItemList without isSplitPackage ships
//       all that is left (the handover of operation 18 included); a split ship needs lines.
//       With isNeedLogistics a company of the company list is needed, and either a typed waybill
//       number (letters, digits and "-", at most 32) or expressExtraInfo for bill types 2 and 3
//       (account, the service type where the company offers some, a sender address of the
//       three); bill type 2 consumes one unit of the company's quota and is refused at 0. The
//       package gets a made-up waybill number for an electronic waybill
//   "VAVIrezorir.rights.deliveryExchange" {exchangeNo, deliveryMethod "1" with deliveryExchangeVo,
//       or "2"}: data {success: true} once; then, and for an unknown exchange, a refusal
//   "VAVIrezorir.order.retryExpressOrder" {orderNo, deliveryId, ...}: a failed package (states
//       2, 6, 7) or a shipped cycle period is sent again with the logistics checked as a ship's;
//       the package's logisticsStatus becomes 1 and operation 22 leaves package and order
//   "ec/basicMsg/expressCompany" {pageIndex, pageSize}: 23 companies: SF with bill types 1 and 2
//       (quota 50, channel SF_EWB, account 1001), ZTO bill type 2 with quota 0, YTO bill type 3,
//       KYSY with the unknown bill type 9, 18 companies of bill type 1
//   "VAVIrezorir.order.queryDefaultExpress": companyInfo SF bill type 2, addressInfo 501
//   "VAVIrezorir.order.queryExpressService" {companyCode, billTypeId}: SF two service types, ZTO
//       one, any other none
//   "VAVIrezorir.order.queryExpressQuantity" {channelCode, accountId}: the quota left (0 unknown)
//   "VAVIrezorir.order.queryMerchantDeliveryAddress" {pageIndex, pageSize}: addresses 501-503
// Stock-up and charge-off of self-pickup orders and periods are SandboxOrders' routes.
//
// Refusals carry a Chinese errmsg and one of the codes below or of SandboxOrders. Thread-safe:
// the state lock is taken inside SandboxOrders' lock, never the other way round.
class SandboxOrderShipping : public SandboxService
{
public:
    static constexpr const char *BadShipCode = "30010";     // lines or quantities that cannot ship
    static constexpr const char *AfterSaleCode = "30011";   // a line under after-sale
    static constexpr const char *LogisticsCode = "30012";   // missing or wrong logistics data
    static constexpr const char *NoQuotaCode = "30013";     // e-waybill quota used up
    static constexpr const char *ExchangeCode = "30014";    // unknown or already shipped exchange
    static constexpr const char *PackageCode = "30015";     // unknown package or one not to retry

    explicit SandboxOrderShipping(SandboxOrders &orders);
    ~SandboxOrderShipping();
    SandboxOrderShipping(const SandboxOrderShipping &) = delete;
    SandboxOrderShipping &operator=(const SandboxOrderShipping &) = delete;

    bool handles(const QString &routeKey) const override;
    SandboxAnswer answer(const RequestContext &request) override { return SandboxAnswer::json(answer(request.routeKey, request.json)); }
    // The whole answer envelope for a request body ({"param": {...}}).
    QJsonObject answer(const QString &routeKey, const QJsonObject &body);

    // Quotas and exchanges back to the fixtures (the orders are SandboxOrders').
    void reset() override;
    bool changesState() const override { return true; }
    QString stateKey() const override { return QStringLiteral("orderShipping"); }
    QJsonObject state() const override;
    void restoreState(const QJsonObject &state) override;

    // Where the exchange after-sales live when the gateway keeps them in a service of their own
    // (SandboxExchangeRights): the re-ship then finds the exchange's order there, is refused
    // with its reason once the exchange no longer waits for one, and tells it after a re-ship.
    // Unset, the fixtures' own exchanges answer. Called under this service's lock.
    struct ExchangeKeeper
    {
        std::function<std::optional<QString>(const QString &id)> orderOf;
        std::function<QString(const QString &id)> refusal; // empty: may be re-shipped
        std::function<void(const QString &id)> reshipped;
    };
    void setExchangeKeeper(ExchangeKeeper keeper);

    // The e-waybill quota left on a channel's account.
    int quantity(const QString &channelCode, qint64 accountId) const;

private:
    struct Private;
    std::unique_ptr<Private> d;
};
