#pragma once

#include "SandboxService.h"

#include <QJsonObject>
#include <QString>

#include <functional>
#include <memory>

// The sandbox's customer book: the customers of each store with their guide, loaded from
// fixtures "customers.json", listed, filtered, searched and sorted the way the platform's
// customer list answers, and looked up by scanned code.
//
// Identity and rights, as the platform checks them: a request acts at the store of its
// "storeId" parameter and as the session's account (never a "guiderWid" the client sends). The
// store's entry of the permission table ("paths/manage/user/getWorkbenchAuthKey.json") decides:
// with "zoDud#work.customermanage#all" the store's customers are all visible, otherwise only
// those whose guide is the session's account. A store-wide list (customerListType 2) without
// that right, or a "guiderWid" other than the session's without it, is refused (NoRightCode,
// OtherGuideCode) rather than narrowed, so a forged request is seen as such. A list needs
// "zoDud#work.customermanage" or "zoDud#work.mycustomer".
//
// Routes (path routes with or without the "/zodud" prefix):
//   "/ec/guideCustomer/queryCustomerList" {"pageSize" (10), "pageIndex" (from 1),
//       "customerListType" (1 the guide's own customers, 2 the store's, 0/absent: all visible),
//       "queryParameter" {conditions below}, "orderBy" {"code"/"field", "sort"}} answers
//       {"memberShipCount", "sortFild", "userListInfoResultList": {"pageList", "pageSize",
//       "totalCount", "pageNum"}}.
//   "VAVIrezorir.guiderTask.getCyclicQuestSpecifyCustomers": the same body and answer, limited
//       to the customers the guide task "queryParameter.cyclicQuestId" appoints (none without an id).
//   "ZODud.guideCustomer.checkUpgradeStatus" (no parameters): {"status"}: the tag system in
//       force, 2 the tag system 2.0 (fixtures), 1 the old one; setUpgradeStatus() switches it.
//   "ZODud.guideCustomer.sampleUserInfo" {"searchWid" (a scanned code "QNCUST<wid>" or a wid),
//       (with "searchType" 1 also the store's counter members: counterMember())
//       "mobileNo", "searchType"}: the customer {"wid", "nickname", "phone", "headUrl",
//       "membership", "bindGuide", "guideWid", "guideName", …}. With "searchType" 1 (the
//       billing and recharge pickers) any customer of the acting store is found; otherwise only
//       one the acting user may see (a hidden one answers NotVisibleCode).
//
// Conditions of "queryParameter" (every key optional; numbers may come as text):
//   "searchKey" 8 with "searchKeyWord": part of the nickname (either key) or of the phone.
//   "crowdIdList": in one of these groups; "cyclicQuestId": appointed by that guide task.
//   "channelIdList" (appChannel 1 mini program, 0 H5; an empty list filters nothing),
//   "customerIdentityList" (1 fan, 2 member, 3 promoter, 4 ordinary customer: any of them),
//   "fans", "membership", "tuike", "generalCustomer" (1: is one; a customer matches when it is
//   any of the kinds set to 1), "membershipRankList" (card ranks 101–103; -1 means every rank),
//   "tuikeRankIdList" (201, 202), "tagIdList" / "tagAttrList" (numbers or {"tagId"}; ids 11–18:
//   the customer carries one of them), "cardType", "gender", "age", "provinceCode", "cityCode",
//   "income", "education" (equal), the date pairs "customerStartTime"/"customerEndTime",
//   "membershipStartTime"/"membershipEndTime", "startConsumeTime"/"endConsumeTime" (inclusive;
//   11 or more digits are milliseconds, fewer seconds), and the range pairs "startPoint"/
//   "endPoint", "startBalance"/"endBalance", "startTotalRechargeNum"/"endTotalRechargeNum",
//   "startTotalRechargeAmount"/"endTotalRechargeAmount", "startConsumeNum"/"endConsumeNum",
//   "startConsumeAmount"/"endConsumeAmount", "startAverageOrderPrice"/"endAverageOrderPrice",
//   "startRightSafeguardNum"/"endRightSafeguardNum", "startRightSafeguardAmount"/
//   "endRightSafeguardAmount" (inclusive; bounds may carry decimals). A bound that is no
//   number is refused (BadRequestCode), never read as 0.
//
// Sort options ("sortFild"): "default" (by wid), "lastConsumeTime", "consumeAmount",
// "consumeCount", "point", "balance"; a guide's own list (type 1) gets the first four. "sort" "1"
// is descending, "0" ascending; an unknown code is refused.
//
// Fixture customers: store 7001 (account 10006 with store-wide customer management): wids
// 1001–1025, guide 10006 for 1001–1008, guide 10007 for the rest; store 7002 (10006 acting as
// guide): 2001–2012 guide 10006's own, 2013–2020 guide 10008's. Edge cases: 1001 carries tag kinds
// 1–5 and every operation field, 1003 has no phone and no last trade,
// 1005 sends only "nickName", 2006 has no phone, 1002 is served by guide 10006 but bound to no
// guide (the look-up answers "bindGuide" false), 1008 is frozen (SandboxCustomerStatus); even customers send "lastConsumeTime" in
// milliseconds, odd ones in seconds. Non-members have card rank "-1". Groups 3001–3020 are store
// 7001's (1001–1010 are in 3005), 3021–3025 store 7002's; task 9102 appoints 1001–1012, task
// 9101 appoints 2001–2006 and 2013–2015. Codes are "QNCUST<wid>".
//
// Thread-safe: the gateway's worker threads call it concurrently.
class SandboxCustomerBook : public SandboxService
{
public:
    static constexpr const char *NoSessionCode = "40101";  // "请先登录"
    static constexpr const char *NoStoreCode = "40001";    // "请先选择门店"
    static constexpr const char *BadRequestCode = "40002"; // a parameter malformed
    static constexpr const char *NoRightCode = "40301";    // the acting store lacks the right
    static constexpr const char *OtherGuideCode = "40303"; // another guide's customers
    static constexpr const char *NotVisibleCode = "40304"; // a customer the user may not see
    static constexpr const char *NoCustomerCode = "32001"; // "未查询到该客户"
    static constexpr const char *StoreWideRight = "zoDud#work.customermanage#all";

    explicit SandboxCustomerBook(const QString &fixturesDir);
    ~SandboxCustomerBook() override;
    SandboxCustomerBook(const SandboxCustomerBook &) = delete;
    SandboxCustomerBook &operator=(const SandboxCustomerBook &) = delete;

    bool handles(const QString &routeKey) const override;
    SandboxAnswer answer(const RequestContext &request) override;
    // The whole answer envelope for a request body ({"param": {...}}) acting as `sessionWid`.
    QJsonObject answer(const QString &routeKey, const QJsonObject &body, const QString &sessionWid) const;
    void reset() override;

    // Whether a customer holds a card opened since the fixtures were written (the membership
    // service): such a customer lists, filters, counts and looks up as a member. Customers the
    // hook does not name answer as the fixtures say.
    void setMemberCheck(std::function<bool(qint64 wid)> check);

    // Fields of a customer's record that the list and the look-up answer differently from now on
    // (a null value removes the field), as a test's own customer; merged into earlier ones and
    // dropped by reset().
    void overrideCustomer(qint64 wid, const QJsonObject &fields);

    // The tag system the status route answers (1 or 2); back to the fixtures' on reset().
    void setUpgradeStatus(int status);
    int upgradeStatus() const;

    // The fixture customer of this wid (as the list sends it, plus "storeId" and "guiderWid"),
    // empty when unknown.
    static QJsonObject customer(const QString &fixturesDir, qint64 wid);
    // Whether the acting user may act on this customer: the store's customers with the
    // store-wide right "zoDud#work.customermanage#all", else only the customers whose guide is
    // the session's wid.
    static bool canSee(const QString &fixturesDir, const RequestContext &request, qint64 wid);
    // A counter member of the store: one of its billable customers ("billing_customers.json")
    // whose record the counter keeps ("settlement.json" customers, such as 5001001 积分会员
    // 13900000001), found by wid or code, else by phone, as the look-up answers it; empty when
    // none. The pickers' look-up (searchType 1) finds them when the book does not.
    static QJsonObject counterMember(const QString &fixturesDir, const QString &storeId, const QString &widOrCode,
                                     const QString &mobileNo);
    // Whether the signed-in account holds this code at the store (one whole entry of its list,
    // not a part of one): in the gateway its own rights there (RequestContext::judgedRights);
    // asked directly, the store's entry of the permission table
    // (paths/manage/user/getWorkbenchAuthKey.json).
    static bool storeHolds(const QString &fixturesDir, const QString &storeId, const QString &code);

private:
    struct Private;
    std::unique_ptr<Private> d;
};
