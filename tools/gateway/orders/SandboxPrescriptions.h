#pragma once

#include "SandboxClock.h"
#include "SandboxService.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <mutex>

// The sandbox's prescription forms (fixtures "prescriptions.json"): the forms that orders of
// prescription drugs carry, their status tabs, one form's detail and the reviewer's decision.
//
// Identity and rights, as the platform checks them: a request acts at the store of its
// "storeId" parameter, for the session's signed-in account. The user's rights there are the
// fixture's "rights" entry for (store, wid), else the store's entry of the permission table
// ("paths/manage/user/getWorkbenchAuthKey.json"). ViewRight reaches the store's forms (list,
// detail); ReviewRight also reviews them. Rights are whole codes of the ";"-joined text. The
// client's own view of its rights (the operations it shows) decides nothing here: a review sent
// without ReviewRight is NoRightCode, and a form of another store answers as unknown
// (NoFormCode), whatever number the request names. Without a session: NoSessionCode.
//
// Routes (gateway API names in "appApiName"; a "param" that is no object is BadRequestCode):
//   "VAVIrezorir.order.queryFilterCondition" {"refer"}: {"mainFilter": {"filterName",
//       "filterSort", "filterType", "fieldName", "filterValueList": [{"name", "value",
//       "permissionCode"}]}} — "全部" -1, "待开方" 1, "待审核" 2, "审核通过" 3, "审核拒绝" 4,
//       "已关闭" 5, in that order. Needs a session only.
//   "VAVIrezorir.order.queryMedicalFormList" {"pageSize" (1–50, 10), "pageIndex" (from 1),
//       "pageNum", "ecBizStoreId" ("0" or the acting store; another store is NoRightCode),
//       "queryParameter": {"medicalStatus" (absent or -1: every status; number or text),
//       "queryTime": {"type", "startTime", "endTime"} (ms; forms created outside are left out),
//       "searchType" (1 form number, 2 order number: the whole number; 3 reviewer name: any
//       part of it; 0 or absent: no search), "keyword" (empty: no search)}}:
//       {"totalCount", "pageList": [form]} newest first. A form: "id", "orderNo",
//       "medicalStatus", "medicalStatusName", "createTime", "prescriptionTime", "verifyTime",
//       "closeTime" (ms as text, empty while it has not happened), "medicalGoodsInfos",
//       "prescriptionInfo", "verifyResult", "diseaseDesc" and "operationList": one operation
//       "审核处方" (operationType ReviewOperation, permissionCode ReviewRight) while the form
//       awaits review (2), none otherwise.
//   "VAVIrezorir.order.queryMedicalFormDetail" {"medicalNo"}: {"keyvalueData": {"keyValues":
//       rows, "medicationKeyValue": rows}, "data": form}. Rows are {"key", "value", "style",
//       "upSpacing", "showUnderLine"}: the numbers and status, the prescription (style -1: its
//       picture), the goods block (style -2), the disease pictures (style -3), then the
//       patient's medication rows. Unknown: NoFormCode.
//   "VAVIrezorir.order.verifyInquiryInfo" {"medicalNo", "verifyType" "1" agree | "2" refuse}:
//       {"success": true}; the form becomes 3 "审核通过" or 4 "审核拒绝", its verifyTime and
//       reviewer ("verifyResult": the session's account and its name) are set and it offers no
//       operation any more. Only a form awaiting review (2) can be reviewed (NotReviewableCode);
//       another verifyType is BadRequestCode.
//
// Fixture forms (ids "RX" + store + number; created from 2026-12-18 09:00 UTC+8, 37 minutes
// apart): store 7001: RX70010001–RX70010025 awaiting review (2: three pages of 10),
// RX70010026–028 awaiting a prescription (1), RX70010029–032 approved (3; reviewers 王药师,
// 李药师, 周明远, 王药师), RX70010033–034 refused (4; 李药师, 周明远), RX70010035–036 closed (5).
// Store 7002: RX70020037–039 awaiting review, RX70020040 approved by 王药师. Rights: 7001 and
// 10006 view and review; 7001 and 10001 view only; 7002 and 10006 view only; other pairs as the
// store's permission table (7001's holds both rights, the other stores' neither).
//
// Test switches (kept until reset()): setUserRights(store, wid, codes) replaces one user's
// rights; clock() fixes the review time. reviewed() counts the reviews saved since reset().
//
// Thread-safe: the gateway's worker threads call it concurrently.
class SandboxPrescriptions : public SandboxService
{
public:
    static constexpr const char *NoSessionCode = "40101";
    static constexpr const char *BadRequestCode = "40002";
    static constexpr const char *NoRightCode = "40301";
    static constexpr const char *NoFormCode = "38001";
    static constexpr const char *NotReviewableCode = "38002";
    static constexpr const char *ViewRight = "zoDud#work.prescription#all";
    static constexpr const char *ReviewRight = "zoDud#work.prescription#verify";
    static constexpr qint64 ReviewOperation = 3801;
    static constexpr const char *FilterApi = "VAVIrezorir.order.queryFilterCondition";
    static constexpr const char *ListApi = "VAVIrezorir.order.queryMedicalFormList";
    static constexpr const char *DetailApi = "VAVIrezorir.order.queryMedicalFormDetail";
    static constexpr const char *ReviewApi = "VAVIrezorir.order.verifyInquiryInfo";

    explicit SandboxPrescriptions(const QString &fixturesDir);

    bool handles(const QString &routeKey) const override;
    // Only the four API names, never a path of the same text.
    bool claims(const RequestContext &request) const override;
    SandboxAnswer answer(const RequestContext &request) override;
    void reset() override;

    void setUserRights(const QString &storeId, const QString &wid, const QString &codes);
    int reviewed() const;
    SandboxClock &clock() { return m_clock; }
    // The form as the service holds it now, as the list answers it (empty when unknown).
    QJsonObject form(const QString &id) const;
    // The answer envelope of an API to a request body. Through the gateway (`request` given) a
    // user without a rights entry of the fixture holds the account's rights at the store, which
    // the request context gives (a viewer's own); else the store's.
    QJsonObject answerFor(const QString &api, const QJsonObject &body, const QString &sessionWid,
                          const RequestContext *request = nullptr);

private:
    void load();
    QString rightsOf(const QString &storeId, const QString &wid, const RequestContext *request = nullptr) const;
    QJsonObject list(const QJsonObject &param, const QString &storeId) const;
    QJsonObject detail(const QJsonObject &form) const;
    QJsonObject review(QJsonObject &form, const QJsonObject &param, const QString &wid);
    QJsonObject rowOf(const QJsonObject &form) const;

    const QString m_fixturesDir;
    QHash<QString, QString> m_storeRights;
    SandboxClock m_clock;

    mutable std::mutex m_mutex;
    QJsonObject m_fixture;
    QList<QJsonObject> m_forms;
    QHash<QString, QString> m_userRights; // "store/wid" -> codes
    int m_reviewed = 0;
};
