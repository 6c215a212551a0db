#pragma once

#include "SandboxService.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

// The sandbox's payment collection: the store's open payment methods, committed orders with
// their payment state (unpaid, paying, paid, cancelled) and the trade ids of their methods.
//
// Routes:
// - "ZODud.billing.queryPaymentAbilityList": the open methods (scene 2 and channel 9 only).
// - "ZODud.billing.commitOrder" (counter billing and consume: source 0, a confirm-order key) and
//   "ZODud.recharge.commitDirectTradeConfirmOrder" (recharge 2, membership opening 3): a new
//   order of the body's amount and business line. A cash (888) or confirmed (301) commit, and
//   any commit of amount 0, answers as a finished, paid order; others leave it unpaid with the
//   methods' trade ids. A commit names an open method unless its amount is 0; recharge-like
//   orders may not be sent to the customer (999). refuseNextCommit() answers the next commit
//   with refused commit switches; setRequireBalanceCheck() makes commits wait for the customer's
//   agreement to a balance check: the answer carries a new check (the gateway's QR checks, see
//   setBalanceChecks()) until a commit sends the token of an agreed one.
// - "ec/guideOpenBill/payOperate" (source 0 orders) and "ZODud.recharge.payOrder" (recharge-like
//   orders, with the order's "bizLineType"): pays an unpaid order with its current trade id and
//   exact amount. Cash pays at once. A pay code is 18 digits: one starting "13" leaves the
//   payment waiting (paying), one starting "19" fails ("余额不足"), any other pays. Pay codes are
//   never kept.
// - "ec/order/cancelOrder" with the "orderNo" of a payment order: an unpaid or paying order is
//   cancelled ({"success": true}); a paid one is not ({"success": false}).
// - "ZODud.billing.queryPaymentMethodList": renews the trade ids of an open order's methods; the
//   old ones no longer pay.
// - "ZODud.billing.getPaymentStatusInfo" (by "tradeId" or "parentOrderNo") and
//   "ec/guideOpenBill/queryFinishInfo" (by "parentOrderNo"): the payment status and the order's
//   facts.
// The last three, and payOrder, refuse a "bizLineType" other than the order's own.
// - "ZODud.guideCommon.printReceipt" for an order committed here: its receipt (see receipt()).
//
// Thread-safe: the gateway's worker threads call it concurrently.
class SandboxPayments : public SandboxService
{
public:
    static constexpr const char *BadRequestCode = "40002";
    static constexpr const char *NoOrderCode = "60001";
    static constexpr const char *OrderClosedCode = "60002";
    static constexpr const char *AlreadyPaidCode = "60003";
    static constexpr const char *AmountMismatchCode = "60004";
    static constexpr const char *TradeExpiredCode = "60005";
    static constexpr const char *BadPayCodeCode = "60006";
    static constexpr const char *WrongLineCode = "60007";
    static constexpr const char *NoMethodCode = "60008";

    SandboxPayments();
    ~SandboxPayments();
    SandboxPayments(const SandboxPayments &) = delete;
    SandboxPayments &operator=(const SandboxPayments &) = delete;

    // Whether the request is one of the routes above; cancelOrder only for the number of a
    // payment order (other orders are the order state's).
    bool handles(const QString &routeKey, const QJsonObject &body) const;
    // The routes above, cancelOrder included (claims() decides whose order it is).
    bool handles(const QString &routeKey) const override;
    bool claims(const RequestContext &request) const override { return handles(request.routeKey, request.json); }
    SandboxAnswer answer(const RequestContext &request) override
    {
        return SandboxAnswer::json(answer(request.routeKey, request.json, request.sessionWid));
    }
    // The whole answer envelope for a request body ({"param": {...}}) of the account `wid`.
    QJsonObject answer(const QString &routeKey, const QJsonObject &body, const QString &wid);

    // The default methods (cash 888, pay code 1005, send to customer 999, confirmed 301), no
    // orders, no switches.
    void reset() override;
    void setPaymentMethods(const QJsonArray &methods);
    // Recharge confirm orders (the recharge service): a recharge commit (source 2) must name a
    // priced, unpaid confirm order ("confirmOrderKey"; else NoOrderCode) and carry its amount
    // (else AmountMismatchCode); `paid` hears of each recharge once it is paid. Not reset.
    void setRechargeOrders(std::function<std::optional<qint64>(const QString &key)> cents,
                           std::function<void(const QString &key)> paid);
    // The counter sale a commit pays for, as its confirm order stood when committed: the store,
    // goods lines ("commodity": goodsTitle, buyNum, salePrice), goods, discount and order
    // amounts. Kept with the order for its receipt.
    void setConfirmOrders(std::function<std::optional<QJsonObject>(const QString &key)> sale);
    // The store's name for a receipt's head.
    void setStoreNames(std::function<QString(qint64 storeId)> name);
    // The record of an order it did not commit, as the order list carries it ("itemList",
    // "paymentAmount", "paymentTypeName", "orderStatusName", "processStoreTitle"), for its
    // receipt; none: not an order the gateway holds (the fixture answers). Called under this
    // service's lock.
    void setOtherOrders(std::function<std::optional<QJsonObject>(qint64 orderNo)> order);
    // The receipt of a counter sale or consume committed here ("ZODud.guideCommon.printReceipt"
    // with "printReceiptInfoVo"."orderNo" the parent or child order number), laid out for the
    // paper ("receiptFormat" 58 or 80) from what was sold and paid; nothing for a number the
    // sandbox did not commit (the fixtures answer those).
    std::optional<QJsonObject> receipt(const QJsonObject &param) const;
    void refuseNextCommit(const QString &reason, const QJsonValue &showType);
    void setRequireBalanceCheck(bool on);
    // Where checks come from and whether the customer agreed to one; without them the sandbox
    // keeps one check of its own, agreed through confirmBalanceCheck().
    void setBalanceChecks(std::function<QJsonObject(const QString &point, const QString &balance)> open,
                          std::function<bool(const QString &token)> agreed);
    QString lastCheckToken() const;
    void confirmBalanceCheck(const QString &token);
    // Ends a waiting payment: paid or failed.
    bool settlePayment(qint64 parentOrderNo, bool paid);
    // The order as the sandbox keeps it ("status": "unpaid", "paying", "paid", "cancelled"; a
    // membership opening also names its "memberCardTemplateId").
    std::optional<QJsonObject> order(qint64 parentOrderNo) const;
    qint64 lastParentOrderNo() const;
    // The methods, orders and order counter as the gateway's state file keeps them, and back
    // (switches and checks start anew).
    QJsonObject state() const override;
    void restoreState(const QJsonObject &state) override;
    QString stateKey() const override { return QStringLiteral("payments"); }
    bool changesState() const override { return true; }

private:
    struct Private;
    std::unique_ptr<Private> d;
};
