#pragma once

#include "SandboxService.h"

#include <QJsonObject>
#include <QString>

#include <memory>
#include <optional>

class SandboxOrders;

// The sandbox's after-sale cases (fixtures tests/fixtures/gateway/rights.json): the status tabs,
// kinds and filter groups, the paged list with its filters and number search, one case's list
// record and detail, the merchant's flag, the return-logistics entry, and the operations that
// move a case on (agree, confirm returned goods, offline refund, refuse, refund again, change to
// offline transfer, and the batch agree or refuse of a suit). Every change is kept, so the next
// list page, re-read or detail read shows it; a case whose status moved leaves the tabs of its
// old status.
//
// Every route acts at the store of the request's "storeId", which must hold
// "zoDud#work.rights#all" (the permission table of fixtures
// "paths/manage/user/getWorkbenchAuthKey.json"; store 7002 lacks it) and, for a case, cover the
// case's store (the "stores" table of orders.json: 7001 covers 7001 and 7002, any other store
// only itself), so a forged request of another store is refused. An operation also needs each
// code of the offered operation's permissionCode (codes joined with ";"), whatever the app shows,
// and is refused as stale (StaleCode) when the case no longer offers it.
//
// Statuses (rightsStatus = actualRightsStatus; the tab "全部" is -100) and what they offer:
//   1 待商家处理  refund only (rightsType 2): 1 同意退款, 5 拒绝退款; return with refund (1) or
//                 exchange (5): 2 同意退货/同意换货, 5 拒绝退货/拒绝换货
//   2 待买家退货  10 填写退货物流 (the detail's only; entering it moves the case to 3)
//   3 待商家收货  3 确认收货, 5 拒绝收货
//   4 换货中      none (the exchange list re-ships it)
//   5 退款失败    6 重新退款, 7 线下转账 (no code: the app hides it where the user holds
//                 "zoDud#work.rights#offlinetransfer"); amountReturnFailCode tells why
//   6 待线下退款  4 确认已打款
//   7 退款成功, 8 售后关闭  none
// Moves: 1 agree → the refund below; 2 agree → 2; 3 confirm → 4 for an exchange, else the
// refund; 4 → 7 (its "rightsStatus" must be the case's status); 5 refuse → 8 (a "refusedReason"
// of at most 200 characters is kept); 6 → 7; 7 → 6 with refundMethod 1. The refund: 6 when
// refundMethod is 1, 5 with the case's planned failure code when it has one (once), else 7.
//
// Fixture cases, list order is by id, newest (highest) first. Store 7001 unless noted; orders
// 2026121800000101 to ...123 are SandboxOrders' completed orders.
//   9101  order 2026121800000031's after-sale line (羊毛围巾): return by logistics with freight
//         insurance, 2 待买家退货, offers 10 (and 2 "拒绝退货"); the detail tests' case
//   9102  refund only on order 2026121800000004, 1 待商家处理, flag 3 with a remark, offers 1
//   9103  an exchange on order 2026121800000031, 4 换货中
//   (9101 to 9103 predate the list: their rightsType 2 is labelled 退货退款 and 1 仅退款.)
//   1 待商家处理 (with 9102: 17, two pages):
//   9201  refund only, refundMethod 0: agree → 7 退款成功
//   9202  refund only, refundMethod 1: agree → 6 待线下退款
//   9203  return with refund: agree → 2 待买家退货
//   9204  return with refund, orderRightsSource 0, defaultAddressType 0: no default return address
//   9205  the same started by the merchant (orderRightsSource 1)
//   9206  exchange, defaultAddressType 0: agree → 2
//   9207  suit S1 on order 2026121800000110 (1/3): bizType 12, 连帽卫衣 199.00
//   9208  suit S1 (2/3): bizType 13, 羊毛围巾 129.00, tag price "套装价"
//   9209  suit S1 (3/3): the gift, bizType 32, 【赠品】礼品盒 0.00
//   9210  refuse needs "zoDud#work.rights#refuse", which no store holds
//   9211  agree needs "zoDud#work.rights#all;zoDud#work.order#all" (both held), refuse
//         "zoDud#work.rights#all;zoDud#work.rights#audit" (one lacking), 12 "备注" needs
//         "zoDud#work.rights" (a prefix of a held code, no code itself)
//   9212  distribution status text "分销商待审核"
//   9213  cash 12.50, balance 5.00 and 100 points
//   9214  agree's refund fails once: → 5 with "NOTENOUGH"
//   9215  nothing to refund (0 cash, balance and points)
//   9216  five operations: 1, 5, 11 "联系买家", 12 "备注", 13 "打印售后单"
//   2 待买家退货 (with 9101: 6):
//   9217  return; 9218 with freight insurance; 9219 an exchange; 9220 distribution status text
//         "供货商已同意"; 9221 custom-made goods (刻字 福 / 颜色 红)
//   3 待商家收货 (8):
//   9222  return on its way by 顺丰速运 SF1000000922: confirm → 7
//   9223  refundMethod 1: confirm → 6
//   9224  exchange: confirm → 4 换货中
//   9225  confirm's refund fails once: → 5 "FAIL"
//   9226  confirm's refund fails once: → 5 "USER_ACCOUNT_ABNORMAL"
//   9227  cash 66.60 and 30 points
//   9228  store 7002's order 2026121800000022 (listed for 7001, which covers 7002)
//   9229  tag price "代客下单价"
//   5 退款失败 (5):
//   9230  "NOTENOUGH"; 9231 "FAIL"; 9232 "USER_ACCOUNT_ABNORMAL" (a return)
//   9233  "SYSTEM_ERROR", and refunding again fails again (RefundFailedCode, nothing changes)
//   9234  "NOTENOUGH", its 7 needs "zoDud#work.rights#all"
//   6 待线下退款 (4): 9235; 9236 a return; 9237 distribution text "分销商待打款"; 9238 8.80
//   4 换货中 (with 9103: 3): 9239, 9240
//   7 退款成功 (6): 9241 to 9246
//   8 售后关闭 (4): 9247 and 9248 refused with a reason; 9249; 9250 an exchange
// Every case also carries outerRightsNo "WX88" + id and outerOrderNo "TB" + the order's last six
// digits for the search types 6 and 5.
//
// Routes (paths with or without "/zodud"; answers {errcode "0", data} or a refusal):
//   "ec/basicMsg/rightsFilter" {}: data {mainFilter (the tabs: 全部 -100, then 1, 2, 3, 5, 6, 4,
//       7, 8), menuFilter (kinds 1 退款售后, 2 换货售后 (code "zoDud#work.rights#all"), 3 分销售后
//       (code "zoDud#work.rights#distributor", which no store holds)), associatedFilters (kind 1:
//       rightsTypes {2, 1, 5, [1, 2]}, refundMethods {0, 1}, orderRightsSources {0, 1}; kind 3:
//       distributionStatuses {1}; none for kind 2), searchTypeList (1, 2, 6, 5)}
//   "ec/rights/rightsList" {pageIndex 1.., pageSize (10, at most 50), rightsStatus?,
//       keyWord?, searchType?, ecBizStoreId, rightsTypes?, refundMethods?, orderRightsSources?,
//       distributionStatuses?}: data {pageList, totalCount}. No rightsStatus (or -100): every
//       status. keyWord matches part of, by searchType, 1 the case id, 2 the order number,
//       6 outerRightsNo, 5 outerOrderNo, any other type any of them. ecBizStoreId "0" or none:
//       every store the acting store covers; another id only that store (refused when not
//       covered). A filter array keeps the cases whose field is one of its values
//       (distributionStatuses: cases with a distribution status text).
//   "ec/rights/rightsInfo" {id}: data the case's list record now
//   "ec/rights/rightsDetail" {id (as text; a number is read too)}: data the case's detail
//       record now (its goods line, refund
//       account, return address when it has one, key/value rows, pictures and flag)
//   "ec/rights/agreeRights" {id, rightsType (the case's, or 0 when the page knows none)}:
//       operation 1 or 2
//   "ec/rights/rightsConfirmDeliveryGoods" {id}: 3
//   "ec/rights/offlineRefund" {id, rightsStatus}: 4
//   "ec/rights/refuseRights" {id, cancelType 2, refusedReason?}: 5
//   "ec/rights/rightsRefundAgain" {rightsId}: 6
//   "ec/rights/changeToRefundOffline" {rightsId}: 7
//   "ec/rights/queryRelatedRightsOrder" {rightsId, orderNo (the case's, or 0)}: data {bizMessage,
//       rightsOrderDetailVoList: the case first, then the rest of its suit; a case of no suit
//       alone with an empty bizMessage}
//   "ec/rights/batchAgreeRightsOrder" {agreeRightsOrderInputVoList [{id, rightsType}]} and
//   "ec/rights/batchCancelRightsOrder" {cancelRightsOrderInputVoList [{id, refusedReason,
//       cancelType 2}]}: every case is checked first (as its single operation 1/2 or 5), then all
//       move, or none
//   "ec/rights/rightsAddFlag" {id, flagRank 1-5, flagContent (at most 200 characters)}: data true
//   "VAVIrezorir.rights.queryPageOperations" {pageType, source}: data {operations}; for
//       "updateRightsDeliveryInfo" one operation 13 "提交" (right "zoDud#work.rights#all"), for
//       any other page none
//   "VAVIrezorir.rights.updateRightsDeliveryInfo" {id, deliveryInfo{refundDeliveryType 1 with
//       deliveryCompanyCode, deliveryCompany and a waybill deliveryNo (letters, digits, "-", at
//       most 32), or 3 (returned at the store)}}: only while the case waits for its return
//       logistics; the case then waits for the merchant's receipt (3 待商家收货, offering 3 and 5
//       for the list's cases), its return shipment and latest step as entered, and operation 10
//       leaves it. The buyer's identity fields are checked (an identity-card number of 15 or 18
//       characters) but never kept.
//
// Refusals carry a Chinese errmsg and one of the codes below or of SandboxOrders (NoStoreCode,
// NoRightCode, OtherStoreCode, BadRequestCode). Thread-safe: one lock over the cases.
class SandboxRights : public SandboxService
{
public:
    static constexpr const char *NoCaseCode = "30020";       // "售后单不存在"
    static constexpr const char *StateCode = "30021";        // the case takes no return logistics now
    static constexpr const char *LogisticsCode = "30022";    // missing or wrong return logistics
    static constexpr const char *FlagCode = "30023";         // no flag, or a remark too long
    static constexpr const char *StaleCode = "30024";        // the case no longer offers the operation
    static constexpr const char *RefundFailedCode = "30025"; // refunding again failed
    static constexpr const char *MismatchCode = "30026";     // a value that is not the case's
    static constexpr const char *ReasonCode = "30027";       // a refuse reason over 200 characters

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
    // The saved cases over the fixtures' (a state saved before a fixture case was added still
    // lists that case).
    void restoreState(const QJsonObject &state) override;

    // The case as the detail read answers it now.
    std::optional<QJsonObject> rightsCase(qint64 id) const;
    // The case as the list and the re-read answer it now.
    std::optional<QJsonObject> listRecord(qint64 id) const;

    // A merchant-initiated refund that the order side has accepted: stores `listRecord` (shaped
    // as a rightsList record: rightsType, refund figures, goods fields, orderNo …) as a new case
    // at the head of the lists and answers its id (a fresh one; the record's own "id" is not
    // used). The case's store is the record's "storeId", else 7001. Missing parts take the
    // defaults of a new case: status 1 待商家处理 with its operations, orderRightsSource 1.
    qint64 openMerchantCase(const QJsonObject &listRecord);

private:
    struct Private;
    std::unique_ptr<Private> d;
};
