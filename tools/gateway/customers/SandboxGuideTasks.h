#pragma once

#include "SandboxClock.h"
#include "SandboxService.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QSet>
#include <QString>

#include <mutex>

#include <functional>
#include <optional>
#include <utility>

// The sandbox's cyclic guide tasks, their completion reminders and the merchant's invitation
// cards (fixtures "guide_tasks.json").
//
// Tasks belong to a store; a request acts at its "storeId" as the session's account and needs a
// store that holds the guide workbench ("zoDud#work.guider#all") or customer management
// ("zoDud#work.customermanage"); any other store is refused (NoRightCode). Task times follow the
// service's clock: the fixtures give minutes from an anchor ("beginInMinutes", "endInMinutes"),
// the anchor is the moment the service was made (or reset, or given setNow()), and a task whose
// end is not after now is ended ("progressStatus" 1), otherwise in progress (0).
//
// Routes (gateway API names; path routes with or without "/zodud"):
//   "VAVIrezorir.guiderTask.getGuiderCyclicQuestList" {"pageSize" (1–50, 10), "pageIndex" (from 1),
//       "queryParameter" {"progressStatus", "questStatus" (0, 1, or 999 for either), "keyword"
//       (part of the title; absent or empty: every task)}}: {"pageList": [{"cyclicQuestId",
//       "title", "questType", "customerDataRange", "customerDataRangeDesc",
//       "completionQuantityDesc", "completionRate", "beginTime", "endTime" (ms), "progressStatus",
//       "questStatus", "dataRange", "assessType"}], "totalCount", "pageIndex", "pageSize"}, in
//       fixture order. A status that is no code, or a page that is no positive number, is
//       BadRequestCode.
//   "VAVIrezorir.guiderTask.getGuideCyclicQuestCompletionRemind" {"remindMsgCount" (1–20)}:
//       {"totalCompletionQuestQty", "completionCyclicQuests": [{"cyclicQuestId", "questTitle"}]}:
//       the store's completed tasks not yet reminded (the first remindMsgCount of them listed);
//       once answered they are reminded and never named again (kept in the state file).
//   "/ec/guideCustomer/queryCustomerInviteInfo" (no business parameters): the acting guide's card
//       data {"guiderName", "avatarUrl", "guiderPhone", "jobNumber", "guiderWid" (the session's
//       account), "storeInfo" {"storeName", "merchantName"}, "qrCodeFirst", "gzhQrCodePicUrl",
//       "xcxQrCodePicUrl", "showTitle"}; pictures are "/download/<file>" of the gateway. A store
//       the fixtures give no invitation answers qrCodeFirst 0 and no codes (nothing bound).
//
// Fixture tasks of store 7002 (the guide's store): 95001 revisit, appointed, ends in 90 minutes;
// 95002 coupons, appointed, 2 days; 95003 goods, appointed, 23 hours 59 minutes; "95004"
// (an id as text) material, no range tag, 5 days; 95007 a kind without action (5), 3 days;
// 95008–95014 more in progress (12 in progress in all, so the list pages); ended: 95005 revisit
// completed, 95006 coupons not completed, "9000000000000095015" goods completed (an id beyond
// double precision). Store 7001: 95101 revisit (5 hours), 95102 coupons. Invitations: 7002
// official-account code first with both codes and a hint; 7001 mini-program first with only the
// official-account code; other stores none.
//
// Thread-safe: the gateway's worker threads call it concurrently.
class SandboxGuideTasks : public SandboxService
{
public:
    static constexpr const char *NoSessionCode = "40101";
    static constexpr const char *BadRequestCode = "40002";
    static constexpr const char *NoRightCode = "40301";
    static constexpr const char *ListApi = "VAVIrezorir.guiderTask.getGuiderCyclicQuestList";
    static constexpr const char *RemindApi = "VAVIrezorir.guiderTask.getGuideCyclicQuestCompletionRemind";
    static constexpr const char *InviteRoute = "/ec/guideCustomer/queryCustomerInviteInfo";

    explicit SandboxGuideTasks(const QString &fixturesDir);

    bool handles(const QString &routeKey) const override;
    SandboxAnswer answer(const RequestContext &request) override;
    void reset() override;
    bool changesState() const override { return true; }
    QString stateKey() const override { return QStringLiteral("guideTasks"); }
    QJsonObject state() const override;
    void restoreState(const QJsonObject &state) override;

    // Where a revisit task's customers stand for the asking session (visited, all), from the
    // service that keeps them; none for a task it does not hold. A revisit task (type 1) it holds
    // answers its progress ("<visited>/<all>人" and the rate) from there, so the list's figure is
    // the one its customer list and badge show; every other task keeps the fixture's figures.
    using RevisitProgress =
        std::function<std::optional<std::pair<qint64, qint64>>(const RequestContext &request, qint64 questId, const QString &store)>;
    void setRevisitProgress(RevisitProgress source);

    // The clock (milliseconds since 1970): fixed at `ms` and the task times anchored there.
    void setNow(qint64 ms);
    // Moves a fixed clock on (the anchor stays, so tasks end as time passes).
    void advance(qint64 ms);
    qint64 now() const;
    // The task's end as the service answers it now (0 for an unknown id).
    qint64 endTime(const QString &cyclicQuestId) const;

private:
    QJsonObject listAnswer(const RequestContext &request, const QString &store, const QJsonObject &param) const;
    QJsonObject remindAnswer(const QString &store, const QJsonObject &param);
    QJsonObject inviteAnswer(const RequestContext &request, const QString &store) const;
    QJsonObject taskRow(const QJsonObject &task, qint64 now, const RequestContext *request = nullptr,
                        const QString &store = QString()) const;

    const QString m_fixturesDir;
    QJsonObject m_guides;
    QJsonObject m_stores;

    mutable std::mutex m_mutex;
    SandboxClock m_clock;
    QSet<QString> m_reminded; // "<store>/<id>"
    RevisitProgress m_revisitProgress; // guarded by m_mutex
};
