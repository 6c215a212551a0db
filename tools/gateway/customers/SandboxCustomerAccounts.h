#pragma once

#include "SandboxService.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QString>

#include <functional>
#include <mutex>

// The sandbox's customer records behind the detail page's account block and sections: the three
// ledgers, the coupons held, the goods and consume orders and the promoters a customer invited,
// read from the fixtures "customer_accounts.json" (keyed by the customer's wid). Customer 1001
// has two pages of each list (13 ledger records each, coupons 12/11/11 by status, 13 goods and 12
// consume orders, 13 invited promoters, one of them without name or phone); every other customer,
// 1002 among them, has none and no summary figures (the answer leaves them out).
//
// Every route acts for the session's account at the body's "storeId" and answers only customers
// that account may see (SandboxCustomerBook::canSee): another guide's customer without the store's
// customer-management right is NotVisibleCode, an unknown one NoCustomerCode, a missing session
// NoSessionCode; a "queryWid" that is no positive number, a "pageIndex" below 1 or a "pageSize"
// outside 1–50 is BadRequestCode. Pages are {"pageList", "pageSize", "totalCount", "pageNum"}.
//
//   "ec/guideCustomer/queryCustomerStoreAccountList" {"queryWid", "pageIndex", "pageSize"}:
//       {"currentBalance", "depositAmount", "totalBalance", "depositCount", "balanceResultList": page}
//   "ec/guideCustomer/queryCustomerTuikeAccountList": {"cash", "notRecorded", "withdrawal",
//       "haveWithdrawal", "tuikeAccountList": page}
//   "ec/guideCustomer/queryCustomerPointList": {"currentPoint", "totalPoint", "pointRecodeResultList": page}
//   "ec/guideCustomer/queryCustomerCardList" {…, "status" 1 unused, 2 used, 3 expired; anything
//       else BadRequestCode}: page of coupons ("{{GATEWAY}}" in an "imageUrl" is the gateway's own
//       address; the fixtures' picture coupons name pictures it does not serve)
//   "ec/guideCustomer/queryCustomerGoodsOrderList", "…/queryCustomerConsumeOrderList": page of orders
//   "ec/guideCustomer/queryCustomerTuikeAchievementList": {"inviteTuikeNum", "paginationData": page}
// Path routes are answered with or without the "/zodud" prefix.
//
// Points changed elsewhere (the points change of the detail page) reach the points ledger through
// setPointRecords(): its records for a customer come first in the list, in the order the hook
// gives them (newest first), before the fixture's, and they move the summary: "currentPoint" is
// the fixture's plus the sum of their "changeValue"s, "totalPoint" the fixture's plus the sum of
// the positive ones (a customer without a fixture summary starts both at 0 once the hook gives
// records). The service keeps no state of its own. Thread-safe.
class SandboxCustomerAccounts : public SandboxService
{
public:
    static constexpr const char *NoSessionCode = "40101";
    static constexpr const char *BadRequestCode = "40002";
    static constexpr const char *NotVisibleCode = "40304";
    static constexpr const char *NoCustomerCode = "32001";
    static constexpr const char *StoreAccountRoute = "/ec/guideCustomer/queryCustomerStoreAccountList";
    static constexpr const char *TuikeAccountRoute = "/ec/guideCustomer/queryCustomerTuikeAccountList";
    static constexpr const char *PointRoute = "/ec/guideCustomer/queryCustomerPointList";
    static constexpr const char *CardRoute = "/ec/guideCustomer/queryCustomerCardList";
    static constexpr const char *GoodsOrderRoute = "/ec/guideCustomer/queryCustomerGoodsOrderList";
    static constexpr const char *ConsumeOrderRoute = "/ec/guideCustomer/queryCustomerConsumeOrderList";
    static constexpr const char *TuikeAchievementRoute = "/ec/guideCustomer/queryCustomerTuikeAchievementList";

    explicit SandboxCustomerAccounts(const QString &fixturesDir);
    ~SandboxCustomerAccounts() override;

    bool handles(const QString &routeKey) const override;
    SandboxAnswer answer(const RequestContext &request) override;

    // Extra points records of a customer, newest first (records in the points ledger's shape:
    // "changeValue", "changeTime", "bizChannel", "changeReason", …); called on every points
    // request. An empty function removes the hook.
    void setPointRecords(std::function<QJsonArray(qint64 wid)> extra);

private:
    QJsonObject answerFor(const RequestContext &request) const;

    QString m_fixturesDir;
    QJsonObject m_customers;
    mutable std::mutex m_mutex;
    std::function<QJsonArray(qint64 wid)> m_pointRecords;
};
