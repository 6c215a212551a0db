#pragma once

#include "SandboxService.h"

#include <QJsonObject>
#include <QString>

#include <functional>
#include <memory>

class SandboxOrders;

// The refunds a merchant starts on an order himself, over the sandbox's order state: the order
// as offered for a refund, the recalculation of a selection and the submission. The rules of
// each order's lines (after-sale types, quantity bounds, whether amount and quantity may change,
// linked goods that go together, gifts that go with a line) and the operations the page offers
// come from fixtures "rightsApply.json"; lines, prices and after-sale states are the order's
// (SandboxOrders), so a submission shows on the order's next list or detail read.
//
// Routes (gateway APIs; every request carries "orderNo" and "operationSource" 3 and acts at the
// store of its "storeId", which must hold "zoDud#work.rights#all" and cover the order's store,
// as every order operation is checked; store 7002 lacks the right):
//   "VAVIrezorir.order.queryOrderDetailToRights": data {orderNo, orderType, orderStatus (the
//       fixture's after-sale status: 1 before shipping), enableDelivery, merchantInfoModel,
//       itemList (every line of the order with its after-sale state; the client drops gifts,
//       lines under after-sale and distribution lines), operationList, paymentInfo}
//   "VAVIrezorir.order.createCashierRightsPage" {orderItemList [{itemId, rightsStatus |
//       rightsType (type code), applyAmount (text), rightsSkuNum}]}: data {hasBeenAllRights,
//       amountEditable, totalMaxPrice, totalRefundAmount, goodsList}: one good per requested
//       line, then its linked lines and its gifts not requested themselves; each with its
//       quantity (the requested one within the bounds, else the largest), "maxPrice" (the
//       line's paid amount for that quantity, in cents, rounded down), "applyAmount" (the
//       requested amount lowered to maxPrice, else maxPrice), types and bounds, and
//       "alreadyRights" once the line is under after-sale. hasBeenAllRights: every line but the
//       gifts is under after-sale.
//   "VAVIrezorir.order.applyRights" {refundMethod, confirmPermission, isShowAccount,
//       rightsCauseType, rightsType, operator*, orderItemList [{itemId, rightsType,
//       applyAmount, rightsSkuNum}]}: every line must be the order's and not under
//       after-sale, its type one of its types, its quantity within its bounds, its amount at
//       most its maxPrice, and a line's linked lines must come with it; then the lines go
//       under after-sale ("rightsStatus" 1, "rightsStatusName" "售后中", the case id as
//       "rightsOrderId") and one case is opened through the case opener (the list record of
//       the new case). A refusal changes nothing.
//
// Fixture order: 2026121800000051 (7001, 待发货): 套装上衣 800000005101 and 套装长裤 800000005102
// linked (a suit, bizType 13), 帆布鞋 800000005103 two units (quantity 1-2, its gift
// 赠品帆布袋 800000005105 goes with it), 棉袜三双装 800000005104 refund-only with a fixed
// amount, 棒球帽 800000005106 already under after-sale; three operations: 11 "确认退款", 12
// "提交申请" (no code) and 13 "主管审批" (a joined code).
//
// Thread-safe: state is the orders' (behind their lock); the rules are read once.
class SandboxRightsApply : public SandboxService
{
public:
    static constexpr const char *BadRequestCode = "40002";   // a parameter is missing or malformed
    static constexpr const char *UnderRightsCode = "30030";  // a line is already under after-sale
    static constexpr const char *TypeCode = "30031";         // a type the line does not take
    static constexpr const char *QuantityCode = "30032";     // a quantity outside the bounds
    static constexpr const char *AmountCode = "30033";       // an amount above what may be refunded
    static constexpr const char *LinkedCode = "30034";       // linked goods left out
    static constexpr const char *NotOfferedCode = "30035";   // the order takes no merchant refund

    // Opens the case of a submission from its list record; answers the case's id (0: the
    // service's own id stands).
    using CaseOpener = std::function<qint64(const QJsonObject &listRecord)>;

    SandboxRightsApply(const QString &fixturesDir, SandboxOrders &orders);
    ~SandboxRightsApply();
    SandboxRightsApply(const SandboxRightsApply &) = delete;
    SandboxRightsApply &operator=(const SandboxRightsApply &) = delete;

    bool handles(const QString &routeKey) const override;
    SandboxAnswer answer(const RequestContext &request) override
    {
        return SandboxAnswer::json(answer(request.routeKey, request.json));
    }
    // The whole answer envelope for a request body ({"param": {...}}).
    QJsonObject answer(const QString &routeKey, const QJsonObject &body);
    // The state is the orders' (SandboxOrders), which the gateway's state file keeps.
    bool changesState() const override { return true; }

    // Set once while the gateway is built, before any request.
    void setCaseOpener(CaseOpener opener);
    // The id of the last case opened (the opener's, else the service's own from 9501 on).
    qint64 lastCaseId() const;
    void reset() override;

private:
    struct Private;
    std::unique_ptr<Private> d;
};
