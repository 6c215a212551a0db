#pragma once

#include "SandboxService.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>

#include <mutex>
#include <optional>

// The sandbox's coupon codes at the counter and the store's verification history (fixtures
// "coupon_codes.json": {"stores": {"<storeId>": {"codes": [...], "log": [...]}}}).
//
// Identity and rights, as the platform checks them: a request acts at its "storeId" as the
// session's account (no session: NoSessionCode); codes and history belong to that store alone, so
// another store's code is unknown there. Verifying ("consumeCoupon") needs the store's right
// "zoDud#work.couponverify" (NoRightCode otherwise, nothing changes); reading needs no right and a
// store without codes or history answers an unknown code and an empty history.
//
// Routes (path routes with or without the "/zodud" prefix; "code" is compared as sent, spaces
// included):
//   "ec/coupon/checkConsumeCouponByCode" {"code"}: {"keyValues": the code's rows} for a code that
//       can be verified; a verified code is refused (UsedCode, "该券码已核销，请勿重复核销"), an
//       unknown code (UnknownCode, "券码不存在，请核对后重试"), an empty one (BadRequestCode).
//   "ec/coupon/consumeCoupon" {"code"}: data true; the code is used from then on and a new line
//       heads the history (the gateway's clock, see setNow()); refused as the check refuses.
//   "ec/coupon/queryCouponConsumeLogList" {"pageSize" (1–50, 10), "pageIndex" (from 1),
//       "orderBy"}: {"totalCount", "pageList": [{"code", "couponName", "couponType",
//       "couponTypeDesc", "consumeDate" (ms, or seconds as some fixture lines give it),
//       "consumeDateGroup" ("yyyy年MM月dd日")}]}, newest first.
//   "ec/coupon/getCouponByCode" {"code"}: {"keyValues"} of a code of the store, verified or not
//       (a verified one adds its "核销时间" row); unknown codes as above.
// Rows: {"key", "value", "style", "upSpacing"}; three blocks (name, type and benefit; validity and
// use notice; verification time), the use notice a foldable row ("style" 3).
//
// Fixture codes of store 7001: 880012345678 (valid, a long foldable use notice), 880023456789
// (valid), 880087654321 (verified; the newest history line); the history holds 24 lines over
// the days 2026-12-18 (7), 17 (7), 15 (5) and 12 (5), each line's code verified. Every consume
// shows in the next read and is kept in the gateway's state file.
//
// Thread-safe: the gateway's worker threads call it concurrently.
class SandboxCouponCodes : public SandboxService
{
public:
    static constexpr const char *NoSessionCode = "40101";
    static constexpr const char *BadRequestCode = "40002";
    static constexpr const char *NoRightCode = "40301";
    static constexpr const char *UnknownCode = "34001";
    static constexpr const char *UsedCode = "34002";
    static constexpr const char *VerifyRight = "zoDud#work.couponverify";

    explicit SandboxCouponCodes(const QString &fixturesDir);

    bool handles(const QString &routeKey) const override;
    SandboxAnswer answer(const RequestContext &request) override;
    void reset() override;
    bool changesState() const override { return true; }
    QString stateKey() const override { return QStringLiteral("couponCodes"); }
    QJsonObject state() const override;
    void restoreState(const QJsonObject &state) override;

    // The whole answer envelope for a request of `route` (without the prefix, e.g.
    // "ec/coupon/consumeCoupon") acting for `sessionWid`.
    QJsonObject answerFor(const QString &route, const QJsonObject &body, const QString &sessionWid);

    // The clock new history lines are dated by (ms since the epoch); the wall clock until set.
    void setNow(qint64 ms);
    // Whether the store's code has been verified; none for a code the store does not have.
    std::optional<bool> isUsed(const QString &storeId, const QString &code) const;
    // The number of history lines of the store.
    int logCount(const QString &storeId) const;

private:
    struct Code
    {
        QJsonObject record;
        bool used = false;
        qint64 usedAt = 0; // ms; 0 when verified before the fixtures' history was written
    };
    struct Store
    {
        QList<Code> codes;
        QJsonArray log; // newest first
        QJsonArray added; // lines added since the fixtures, newest first (for the state file)
    };

    void load();
    Code *codeOf(Store &store, const QString &code);
    QJsonArray rowsOf(const Code &code) const;
    qint64 nowMs() const;

    const QString m_fixturesDir;
    const QHash<QString, QString> m_rights;
    mutable std::mutex m_mutex;
    QHash<QString, Store> m_stores;
    qint64 m_now = 0; // 0: the wall clock
};
