#pragma once

#include "SandboxService.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>

#include <functional>
#include <mutex>
#include <optional>

// The sandbox's counter recharge: confirm orders priced by the server (fixtures
// tests/fixtures/gateway/recharge.json; store 7001 offers the fixed amounts 100, 200, 300, 500
// and 1000, an own amount from 1.00 to 5000.00, the guide row, two activities and grant tiers
// from 100 (100 points, 5.00, coupons 60001 and 60002), 300 and 500 (five coupons)).
//
// "ZODud.recharge.updateOrInitRechargeConfirmOrder" {storeId, ecBizWid, confirmOrderKey?,
// bizLineType 2, source 2, channelType 9, entryType 3, rechargeBizInfo? {rechargeBalance,
// isUserDefined, guideWidId, isSelectGuide}}: without a key a new confirm order "RC<n>" is made
// for the session's account at that store; with one, that order (the same account and store, not
// paid yet) takes the change. The answer: {confirmOrderKey, tradeTrackId, buyerInfo, merchantInfo
// (the session's account), confirmOrderBizInfo {isOpenGuide, guideInfoVO, fixedAmountList (the
// order's fixed amount marked), minRechargeBalance, maxRechargeBalance, currentBalance, isOpen
// CustomAmount, availableRechargeActivityList, rewardInfo}, validBizResult}.
// Refusals leave the order as it was: no session 40101; no store 40001; a store without
// "zoDud#work.recharge" 40301 ("您的账号无充值权限，请联系店长"; store 7002 holds none); a customer
// the book lacks 32001 or the account may not see 40304; a malformed value 40002; an unknown,
// foreign or paid key 61001 ("充值确认单不存在" / "充值确认单已支付"); a fixed amount not offered,
// an own amount while none is offered, more than two decimals, or an own amount outside the
// limits 61002 ("充值金额需在1.00~5000.00元之间"); a guide the store does not know 61003.
// Guides are the store's cashier guides (setGuideSource) and the customer's bound guide.
//
// Payment collection asks orderCents() for the amount a commit must carry, and markPaid()
// raises the customer's balance once. Orders and added balances are in the state file.
// Thread-safe.
class SandboxRecharge : public SandboxService
{
public:
    static constexpr const char *ConfirmOrderApi = "ZODud.recharge.updateOrInitRechargeConfirmOrder";
    static constexpr const char *RechargeRight = "zoDud#work.recharge";
    static constexpr const char *NoSessionCode = "40101";
    static constexpr const char *NoStoreCode = "40001";
    static constexpr const char *BadRequestCode = "40002";
    static constexpr const char *NoRightCode = "40301";
    static constexpr const char *NoOrderCode = "61001";
    static constexpr const char *AmountRefusedCode = "61002";
    static constexpr const char *NoGuideCode = "61003";

    explicit SandboxRecharge(const QString &fixturesDir);

    bool handles(const QString &routeKey) const override;
    SandboxAnswer answer(const RequestContext &request) override;
    void reset() override;
    bool changesState() const override { return true; }
    QString stateKey() const override { return QStringLiteral("recharge"); }
    QJsonObject state() const override;
    void restoreState(const QJsonObject &state) override;

    // The store's guides by wid (the cashier guides), as {guiderWid, guiderName, jobNumber, ...}.
    void setGuideSource(std::function<QJsonArray(const QString &storeId)> source);

    // The amount in cents a commit of this confirm order must carry; none for an unknown or paid
    // order, or one without an amount.
    std::optional<qint64> orderCents(const QString &key) const;
    // The confirm order as kept: {key, storeId, accountWid, customerWid, cents, isUserDefined,
    // guideWid, paid}; empty when unknown.
    QJsonObject order(const QString &key) const;
    // The order was paid: its amount joins the customer's balance (once).
    void markPaid(const QString &key);
    // What recharges added to the customer's balance, in cents.
    qint64 addedBalanceCents(qint64 customerWid) const;
    QString lastKey() const;
    // A confirm order of `cents` made as the route would for the account at the store (for tests
    // of payment collection that start from a priced order); its key.
    QString open(const QString &storeId, const QString &accountWid, qint64 customerWid, qint64 cents);

private:
    struct Order
    {
        QString key;
        QString storeId;
        QString accountWid;
        qint64 customerWid = 0;
        std::optional<qint64> cents;
        bool isUserDefined = false;
        qint64 guideWid = 0;
        bool paid = false;
    };

    QJsonObject answerFor(const RequestContext &request);
    QJsonObject orderAnswer(const Order &order, const QJsonObject &customer) const;
    std::optional<QJsonObject> guide(const QString &storeId, qint64 wid, const QJsonObject &customer) const;

    const QString m_fixturesDir;
    QJsonObject m_stores;
    QJsonObject m_coupons;
    mutable std::mutex m_mutex;
    QHash<QString, Order> m_orders;
    QHash<qint64, qint64> m_added;
    qint64 m_next = 1;
    QString m_lastKey;
    std::function<QJsonArray(const QString &storeId)> m_guideSource;
};
