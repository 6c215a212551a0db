#pragma once

#include "SandboxService.h"

#include <QJsonObject>
#include <QString>

#include <memory>
#include <optional>

class SandboxOrders;

// The sandbox's exchange after-sales (fixtures tests/fixtures/gateway/exchangeRights.json): the
// paged list by status with its search, one exchange's detail, and the cancel of an exchange's
// re-shipment; the re-ship itself ("VAVIrezorir.rights.deliveryExchange") stays the route of
// SandboxOrderShipping, which finds the exchange here and tells this state once it has shipped,
// so every later read shows the change.
//
// Every route acts at the store of the request's "storeId", which must hold
// "zoDud#work.rights#all" and cover the store of the exchange's order (SandboxOrders: 7001 covers
// 7001 and 7002, 7002 only itself and lacks the right), so a forged request is refused.
//
// Fixture exchanges, in list order (ids 9001 to 9025):
//   status 1 待商家发货 (12: 9001 to 9012) offer operations 8 "发货" and 9 "取消发货";
//   status 2 待买家收货 (6), 3 换货完成 (4), 4 换货关闭 (3) offer none.
//   9001  rightsNo 8001, order 2026121800000031 (the order shipping's exchange)
//   9002  rightsNo 9103 (the exchange case of the after-sale records)
//   9003  its cancel is refused without a message: errcode "0", data {success: false}, no errmsg
//   9025  an order of store 7002 (2026121800000022); the others are 7001's completed orders
//         2026121800000101 to ...123
//
// Routes:
//   "VAVIrezorir.rights.getExchangeRightsList" {pageIndex, pageSize, statuses, keyWord?,
//       searchType?}: data {pageList, totalCount}; statuses 0, -100 or none is every status;
//       keyWord matches, by searchType, 1 the goods title, 2 the exchange id, 3 the order
//       number, 4 the after-sale number, any other type any of them (part of the text)
//   "VAVIrezorir.rights.getExchangeRightsDetail" {id}: data the exchange with its operations
//       under "operationList" and its "keyValueInfo"
//   "VAVIrezorir.rights.cancelExchangeDelivery" {rightsNo, exchangeNo, cancelType, operationSource}:
//       data {success: true} once for an exchange of status 1, which becomes 4 换货关闭 with no
//       operations; then refused
//
// Thread-safe. Lock order: SandboxOrders' lock (and SandboxOrderShipping's) before this one,
// never the other way round.
class SandboxExchangeRights : public SandboxService
{
public:
    static constexpr const char *UnknownCode = "30020";  // "换货单不存在"
    static constexpr const char *ClosedCode = "30021";   // the exchange no longer waits for a re-ship
    static constexpr const char *Right = "zoDud#work.rights#all";

    explicit SandboxExchangeRights(SandboxOrders &orders);
    ~SandboxExchangeRights();
    SandboxExchangeRights(const SandboxExchangeRights &) = delete;
    SandboxExchangeRights &operator=(const SandboxExchangeRights &) = delete;

    bool handles(const QString &routeKey) const override;
    SandboxAnswer answer(const RequestContext &request) override { return SandboxAnswer::json(answer(request.routeKey, request.json)); }
    // The whole answer envelope for a request body ({"param": {...}}).
    QJsonObject answer(const QString &routeKey, const QJsonObject &body);

    void reset() override;
    bool changesState() const override { return true; }
    QString stateKey() const override { return QStringLiteral("exchangeRights"); }
    QJsonObject state() const override;
    void restoreState(const QJsonObject &state) override;

    // For the re-ship route: the order of exchange `id` (none when there is no such exchange),
    // why it may not be re-shipped (empty when it may), and the re-ship done (status 2
    // 待买家收货, no operations left).
    std::optional<QString> orderOf(const QString &id) const;
    QString reshipRefusal(const QString &id) const;
    void markReshipped(const QString &id);
    // The exchange as the detail answers it now (none when unknown).
    std::optional<QJsonObject> exchange(const QString &id) const;

private:
    struct Private;
    std::unique_ptr<Private> d;
};
