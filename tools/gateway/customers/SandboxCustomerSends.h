#pragma once

#include "SandboxService.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <memory>

// What the customer pages send to customers: coupons, goods and material messages, and the
// sends of a guide task to the customers it appoints. Fixtures "customer_sends.json": the coupons
// (stock, how many one customer may hold); the customers, their stores and the guide tasks that
// appoint them are the customer book's ("customers.json", SandboxCustomerBook).
//
// Identity and rights, as the platform checks them: the acting store is the body's "storeId",
// the sending guide is always the signed-in account (a "guiderWid" or "gwid" in the body is
// ignored), and only the keys each route knows are read and recorded. A store with store-wide
// customer management ("zoDud#work.customermanage#all") sends with its customer-management rights
// ("...customermanage#sendCoupons", "...customermanage#sendMessage"), any other with the guide's
// ("zoDud#work.sendticket#all", "zoDud#work.mycustomer#sendMessage"); rights come from the
// permission table. Every customer of a send must be one the acting user may act on
// (SandboxCustomerBook::canSee), else the whole send is refused and nothing is sent.
//
// Routes:
//   "VAVIrezorir.customer.batchSendCoupon" {"couponBatchIssueNumVoList": [{"cardTemplateId",
//       "number"}], "issueWidList": [wid], "acquireChannel": 944|945, "cyclicQuestId"}: more than
//       MaxCustomers customers, MaxCoupons coupons or MaxKinds kinds answer sendCouponErrorCode 2
//       and send nothing. A send of more than "asyncPieces" coupons (customers x coupons) becomes
//       a background task: isAsync with code 0, or code 1 (nothing sent) while "maxRunningTasks"
//       tasks run (finishTasks() ends them). Otherwise every coupon goes to every customer at
//       once; a coupon out of stock, over its per-customer limit or unknown is a failed send with
//       its reason. Answer {"successCount", "failedCount", "isAsync", "sendCouponErrorCode",
//       "failureAsyncIssueCouponVoList": [{"cardTemplateId", "cardTemplateName", "wid",
//       "widName", "failureNum", "reasonId", "reason"}]}.
//   "ZODud.guideTask.sendAppointCustomerMsgNew" {"cyclicQuestId", "msgType": 1 material, 2 goods,
//       3 coupons, "dataId", "couponList": [{"couponId", "couponNum"}]}: to the task's customers
//       at the acting store that the user may act on (none: NoTaskCode). Answer {"success", "fail"}: coupons sent
//       and failed for msgType 3, customers reached and not for 1 and 2 (a customer who does not
//       subscribe cannot be reached), with "successWidList".
//   "ec/guideCommon/sendMsgToCustomer" (path, with or without "/zodud") {"msgType": 1|2,
//       "dataId", "customerWidList": [wid], at most MaxCustomers}: answer {"success", "fail",
//       "successWidList"}.
//
//   "VAVIrezorir.customer.getGuideCouponListTab" {}: the coupon tabs {"guideCouponTabList":
//       [{"tabName", "tabType", "tabOrder"}]} in the fixture's order.
//   "ec/guideCoupon/queryGuideCouponList" (path, with or without "/zodud") {"pageSize",
//       "pageIndex", "type", "bizType": 1 the store's side | 2 the guide's, "couponTitle",
//       "cyclicQuestId", "tabType"}: the coupons of the tab (all without one) whose title holds
//       couponTitle, for a guide task only those the task names, paged; each row carries the
//       coupon's stock as it is now and its per-customer limit as "userTakeLimit". The store's side
//       needs store-wide customer management at the acting store (NoRightCode otherwise), both
//       sides the coupon-send right; the side never comes from a guide id of the body. Answer
//       {"pageList": [...], "pageSize", "pageNum", "totalCount"}.
//
// Thread-safe: the gateway's worker threads call it concurrently.
class SandboxCustomerSends : public SandboxService
{
public:
    static constexpr const char *BatchSendCouponApi = "VAVIrezorir.customer.batchSendCoupon";
    static constexpr const char *AppointSendApi = "ZODud.guideTask.sendAppointCustomerMsgNew";
    static constexpr const char *SendMessagePath = "/ec/guideCommon/sendMsgToCustomer";
    static constexpr const char *CouponTabsApi = "VAVIrezorir.customer.getGuideCouponListTab";
    static constexpr const char *CouponListPath = "/ec/guideCoupon/queryGuideCouponList";

    static constexpr const char *NoStoreCode = "40001";      // "请先选择门店"
    static constexpr const char *BadRequestCode = "40002";   // a parameter missing or malformed
    static constexpr const char *NoRightCode = "40301";      // the acting store lacks the right
    static constexpr const char *NotYoursCode = "40303";     // a customer the user may not act on
    static constexpr const char *NoTaskCode = "40304";       // no customer of this task for this user here

    static constexpr int MaxCustomers = 20;
    static constexpr int MaxCoupons = 100;
    static constexpr int MaxKinds = 10;

    explicit SandboxCustomerSends(const QString &fixturesDir);
    ~SandboxCustomerSends() override;
    SandboxCustomerSends(const SandboxCustomerSends &) = delete;
    SandboxCustomerSends &operator=(const SandboxCustomerSends &) = delete;

    bool handles(const QString &routeKey) const override;
    SandboxAnswer answer(const RequestContext &request) override;
    void reset() override;

    bool changesState() const override { return true; }
    QString stateKey() const override { return QStringLiteral("customerSends"); }
    QJsonObject state() const override;
    void restoreState(const QJsonObject &state) override;

    // Every send carried out (refusals are not), oldest first: {"route", "storeId", "guiderWid",
    // "msgType", "dataId", "wids", "coupons": [{"cardTemplateId", "number"}], "cyclicQuestId",
    // "acquireChannel", "async"}; only keys the route knows appear.
    QList<QJsonObject> sends() const;
    // The coupons of this template still in stock; -1 for an unknown template.
    qint64 stock(qint64 cardTemplateId) const;
    // Background tasks still running; finishTasks() ends them all.
    int runningTasks() const;
    void finishTasks();

private:
    struct Private;
    std::unique_ptr<Private> d;
};
