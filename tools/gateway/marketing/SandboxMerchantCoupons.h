#pragma once

#include "SandboxService.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <mutex>
#include <optional>

// The sandbox's merchant coupon templates: the management list, a coupon's detail, creating and
// editing one, changing its stock and deleting it (fixtures "merchant_coupons.json").
//
// Routes (gateway API names):
//   "ZODud.couponsManage.queryMerchantCouponList" {"pageNum" (from 1), "pageSize" (1–50, 10),
//       "queryParameter" {"status" (5 valid, 6 expired)}}: {"pageList": [coupon], "pageSize",
//       "totalCount" (coupons of that status), "pageNum"}, newest created first, then fixture order.
//   "ZODud.couponsManage.queryMerchantCouponDetail" {"cardTemplateId"}: the coupon.
//   "ZODud.couponsManage.updateMerchantCouponStock" {"cardTemplateId", "stockChange" (signed whole
//       number)}: {"cardTemplateId", "stock", "totalCount", "version"}. Stock and total move by the
//       same amount; a change that would take the stock below 0 is refused (RefusedCode) and nothing
//       moves. An expired coupon's stock is not changed (ExpiredCode).
//   "ZODud.couponsManage.deleteMerchantCoupon" {"cardTemplateId"}: {"success", "reason",
//       "cardTemplateId"}. A coupon the fixtures mark "deleteRefusal" stays with success false and
//       that text (which may be empty) as the reason.
//   "ZODud.couponsManage.addMerchantCoupon" {"name", "cashTicketCondition", "cashTicketAmt" (yuan,
//       at most two decimals), "stock", "userTakeLimit", "expireDateType" (1 or 2), "startDate",
//       "expireDate" (ms, style 1), "startDayCount", "expDayCount" (style 2), "useNotice",
//       "couponDesc"}: {"syncCode", "cardTemplateId"}. The new coupon gets the next id, version and
//       settingVersion 1, totalCount equal to its stock, status 5 (6 when a fixed period already ended).
//       Input outside the form's bounds is BadRequestCode.
//   "ZODud.couponsManage.updateMerchantCoupon" {"cardTemplateId", "expireDate" (style 1 only),
//       "useNotice", "couponDesc", "settingVersion", "version", …}: {"cardTemplateId", "version"}.
//       Only the end date of a fixed-date coupon, the use notice and the description change; every
//       other field of the body is ignored. A "version" or "settingVersion" other than the coupon's
//       is refused (StaleCode); an end date before the start is BadRequestCode.
// A coupon: {"cardTemplateId", "name", "cashTicketCondition", "cashTicketAmt" (JSON numbers),
// "stock", "totalCount", "userTakeLimit", "expireDateType", "startDate", "expireDate",
// "startDayCount", "expDayCount", "useNotice", "couponDesc", "status", "settingVersion", "version"}.
// Every change (stock, update) raises "version" by one; an update raises "settingVersion" too.
//
// Identity and rights, as the platform checks them: a request acts at its "storeId" for the
// session's account; any merchant or store field of the body is ignored. Reading needs only the
// session (a store without coupons answers an empty list); add, update, stock and delete need the
// store's right "zoDud#work.coupon#new" from the permission table (7001 holds it; 7002 and 7003 do
// not: NoRightCode, and nothing changes). A coupon of another store is not found (NotFoundCode).
//
// Fixture coupons of store 7001: valid (status 5) 61001–61012 (two pages of 10): 61001 fixed dates
// 2024.03.01–2035.12.31, ￥10 off from ￥100, stock 5 of 20; 61002 style 2 from receipt, 2 days then
// 7 days, ￥9.5; 61003 style 2 at once, 7 days, ￥3.46; 61004 no time
// limit (style 3), stock 0 of 8; 61005 fixed, refuses deletion with a reason; 61006 refuses it
// without one; 61007–61012 more fixed-date coupons. Expired (status 6): 61013 fixed
// 2024.03.01–2024.03.31, 61014 style 2, 61015 style 3. New coupons get 61101 on.
//
// State (kept in the gateway's state file under "merchantCoupons"): the coupons by store and the
// next id. Thread-safe: the gateway's worker threads call it concurrently.
class SandboxMerchantCoupons : public SandboxService
{
public:
    static constexpr const char *NoSessionCode = "40101";
    static constexpr const char *BadRequestCode = "40002";
    static constexpr const char *NoRightCode = "40301";
    static constexpr const char *NotFoundCode = "32101";
    static constexpr const char *RefusedCode = "60001";
    static constexpr const char *StaleCode = "60002";
    static constexpr const char *ExpiredCode = "60003";
    static constexpr const char *ListApi = "ZODud.couponsManage.queryMerchantCouponList";
    static constexpr const char *DetailApi = "ZODud.couponsManage.queryMerchantCouponDetail";
    static constexpr const char *StockApi = "ZODud.couponsManage.updateMerchantCouponStock";
    static constexpr const char *DeleteApi = "ZODud.couponsManage.deleteMerchantCoupon";
    static constexpr const char *AddApi = "ZODud.couponsManage.addMerchantCoupon";
    static constexpr const char *UpdateApi = "ZODud.couponsManage.updateMerchantCoupon";

    explicit SandboxMerchantCoupons(const QString &fixturesDir);

    bool handles(const QString &routeKey) const override;
    SandboxAnswer answer(const RequestContext &request) override;
    void reset() override;
    bool changesState() const override { return true; }
    QString stateKey() const override { return QStringLiteral("merchantCoupons"); }
    QJsonObject state() const override;
    void restoreState(const QJsonObject &state) override;

    // The coupon as the service answers it now; nothing for an unknown or deleted one.
    std::optional<QJsonObject> coupon(const QString &storeId, qint64 cardTemplateId) const;

private:
    struct Coupon
    {
        qint64 id = 0;
        QString name;
        qint64 conditionCents = 0;
        qint64 amountCents = 0;
        qint64 stock = 0;
        qint64 totalCount = 0;
        qint64 userTakeLimit = 0;
        qint64 expireDateType = 0;
        qint64 startDate = 0;
        qint64 expireDate = 0;
        qint64 startDayCount = 0;
        qint64 expDayCount = 0;
        QString useNotice;
        QString couponDesc;
        qint64 status = 5;
        qint64 settingVersion = 1;
        qint64 version = 1;
        std::optional<QString> deleteRefusal;
    };

    static QJsonObject toJson(const Coupon &coupon);
    static std::optional<Coupon> fromJson(const QJsonObject &json);
    void load();

    QJsonObject answerFor(const RequestContext &request);
    QJsonObject list(const QString &store, const QJsonObject &param) const;
    QJsonObject detail(const QString &store, const QJsonObject &param) const;
    QJsonObject changeStock(const QString &store, const QJsonObject &param);
    QJsonObject remove(const QString &store, const QJsonObject &param);
    QJsonObject add(const QString &store, const QJsonObject &param);
    QJsonObject update(const QString &store, const QJsonObject &param);
    Coupon *find(const QString &store, qint64 id);
    const Coupon *find(const QString &store, qint64 id) const;

    const QString m_fixturesDir;
    mutable std::mutex m_mutex;
    QHash<QString, QList<Coupon>> m_stores; // by store id, in list order
    qint64 m_nextId = 0;
    qint64 m_nextSync = 1;
};
