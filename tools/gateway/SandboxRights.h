#pragma once

#include "SandboxService.h"

#include <QJsonObject>
#include <QString>

#include <memory>
#include <optional>

class SandboxOrders;

// The sandbox's after-sale cases (fixtures tests/fixtures/gateway/rights.json): the detail read,
// the merchant's flag, the return-logistics entry and the page operations of that entry. A case
// keeps its flag and return logistics, so the next detail read shows them.
//
// Every route acts at the store of the request's "storeId", which must hold
// "zoDud#work.rights#all" (the permission table of SandboxOrders; store 7002 lacks it) and, for
// a case, cover the store of the case's order (SandboxOrders::actOnOrder), so a forged request
// of another store is refused.
//
// Fixture cases (store 7001):
//   9101  on order 2026121800000031's after-sale line (羊毛围巾): return goods by logistics with
//         freight insurance, waiting for the buyer's return logistics, which the merchant may
//         enter (operation 10); no flag; two evidence pictures, a prompt row
//   9102  refund only on order 2026121800000004, flag 3 with a remark; no return logistics
//   9103  an exchange (rightsType 5) on order 2026121800000031
//
// Routes (paths with or without "/zodud"):
//   "ec/rights/rightsDetail" {id}: data is the case (unknown id refused with NoCaseCode)
//   "ec/rights/rightsAddFlag" {id, flagRank 1-5, flagContent (at most 200 characters)}: data true
//   "VAVIrezorir.rights.queryPageOperations" {pageType, source}: data {operations}; for
//       "updateRightsDeliveryInfo" one operation 13 "提交" (right "zoDud#work.rights#all"), for
//       any other page none
//   "VAVIrezorir.rights.updateRightsDeliveryInfo" {id, deliveryInfo{refundDeliveryType 1 with
//       deliveryCompanyCode, deliveryCompany and a waybill deliveryNo (letters, digits, "-", at
//       most 32), or 3 (returned at the store)}}: only while the case waits for its return
//       logistics; the case then waits for the merchant's receipt, its return shipment and
//       latest step as entered, and operation 10 leaves it. The buyer's identity fields are
//       checked (an identity-card number of 15 or 18 characters) but never kept.
//
// Refusals carry a Chinese errmsg and one of the codes below or of SandboxOrders. Thread-safe;
// the case lock is taken inside SandboxOrders' lock, never the other way round.
class SandboxRights : public SandboxService
{
public:
    static constexpr const char *NoCaseCode = "30020";     // "售后单不存在"
    static constexpr const char *StateCode = "30021";      // the case takes no return logistics now
    static constexpr const char *LogisticsCode = "30022";  // missing or wrong return logistics
    static constexpr const char *FlagCode = "30023";       // no flag, or a remark too long

    explicit SandboxRights(SandboxOrders &orders);
    ~SandboxRights();
    SandboxRights(const SandboxRights &) = delete;
    SandboxRights &operator=(const SandboxRights &) = delete;

    bool handles(const QString &routeKey) const override;
    SandboxAnswer answer(const RequestContext &request) override
    {
        return SandboxAnswer::json(answer(request.routeKey, request.json));
    }
    // The whole answer envelope for a request body ({"param": {...}}).
    QJsonObject answer(const QString &routeKey, const QJsonObject &body);

    void reset() override;
    bool changesState() const override { return true; }
    QString stateKey() const override { return QStringLiteral("rights"); }
    QJsonObject state() const override;
    void restoreState(const QJsonObject &state) override;

    // The case as the detail read answers it now.
    std::optional<QJsonObject> rightsCase(qint64 id) const;

private:
    struct Private;
    std::unique_ptr<Private> d;
};
