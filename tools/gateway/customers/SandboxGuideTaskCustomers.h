#pragma once

#include "SandboxService.h"

#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QSet>
#include <QString>

#include <mutex>

#include <optional>
#include <utility>

// The sandbox's revisit guide tasks as their guide works through them: the customers of each
// task by visit status, the merchant's revisit modes, the revisit records, the tasks a customer
// is related to, the guide's customer clues by day and the new-clue count. Fixtures
// "guide_task_customers.json"; customers come from the customer book (customers.json).
//
// Identity, as the platform checks it: every route acts at the body's "storeId" for the
// session's account. The guide is always the session's account: a "guiderWid", "guideWid" or
// "gwid" in the body is never read. A task belongs to its guide ("guideWid" of the fixture):
// another account asking for its customers is refused (OtherGuideCode); a task unknown at the
// acting store is NoTaskCode. A customer is listed only when the customer book lets the acting
// account see it (SandboxCustomerBook::canSee).
//
// Routes:
//   "ZODud.guideReturnVisit.queryCyclicQuestCustomerList" {"cyclicQuestId", "visitStatus" (0 to
//       visit, 1 visited, 999 all), "pageSize", "pageIndex" (from 1), "customerSearch" (part of
//       the name or phone; only read with 999)}: {"pageList": [{"customerWid", "headUrl",
//       "customerNick", "customerPhone", "lastRevisitTime" (visited: the visit's text; to visit:
//       absent), "customerGender", "relateCyclicQuest" (titles), "moreCyclicQuest" (more than
//       three), "visitStatus", "canVisit" (to visit)}], "isFinished", "totalCount"}.
//   "ZODud.guideReturnVisit.getVisitSetting": {"visitMode": the store's modes (1 call, 2 message)}.
//   "VAVIrezorir.guiderTask.visitSMS" {"customerWids"}: {"isSuccess": true}; a message revisit.
//   "VAVIrezorir.guiderTask.getCustomerRelateCyclicQuestList" {"pageSize", "pageIndex",
//       "queryParameter": {"customerWid"}}: {"pageList": [{"cyclicQuestId", "title"}],
//       "totalCount"}: the tasks of the acting store holding the customer, then its fixture extras.
//   "VAVIrezorir.guiderTask.getCyclicQuestDetailKVInfo" {"cyclicQuestId"}: the progress badge of
//       these tasks: {"completionQuantityDesc": "<visited>/<all>" (of the customers the session sees), "cyclicQuestInfo",
//       "cyclicQuestContent"} (label/value lists).
//   "ZODud.guideCustomer.queryGuideCustomerBehaviorList" {"pageSize" (10), "pageIndex"}: the
//       acting store's clues newest first, paged by clue, grouped by day: {"pageList": [{"date",
//       "list": [{"id", "behavior" (may hold markup), "customerName", "customerWid", "picUrl",
//       "createTime" (seconds), "guideWid", "bizType", "bizDataId", "storeId", "pid"}]}],
//       "pageSize", "pageNum", "totalCount" (clues)}. Only the session's own clues: the clues are
//       the session guide's (10006 in the fixtures), another account gets none.
//   "ZODud.guideCustomer.getNewCustomerBehaviorMessageNum": {"total"}: the store's new-clue count.
//
// A revisit ("ZODud.guideReturnVisit.visitCall", answered by SandboxCustomerDetail, which tells
// this service through recordVisit(), or "visitSMS") moves the customer from to visit to visited
// in every task of the acting store the guide holds it in, with the gateway's time as its last
// visit; the badge's figure follows. The moves are kept in the state file.
//
// Fixture ids: store 7002, guide 10006: task 95001 (to visit 2001 (no phone), 2002, 2004, 2005,
// 2007, and 2013, another guide's customer, never listed; visited 2003, 2006), 97001 (to visit
// 2008–2010, visited 2011), 97002 (to visit 2012, 2002; visited 2004, with an empty visit text,
// and 2005); store 7001: task 95001 with 1001–1003 to visit and 1004 visited. Customer 2002 has
// 12 related tasks at store 7002. Clues: 23 at store 7002 over three days (11, 6, 6; one of
// customer 2014, no longer the guide's), 2 at store 7001; new clues 3 (7002) and 1 (7001).
// Thread-safe.
class SandboxGuideTaskCustomers : public SandboxService
{
public:
    static constexpr const char *NoSessionCode = "40101";
    static constexpr const char *BadRequestCode = "40002";
    static constexpr const char *OtherGuideCode = "40303";
    static constexpr const char *NoTaskCode = "32101";
    static constexpr const char *CustomerListApi = "ZODud.guideReturnVisit.queryCyclicQuestCustomerList";
    static constexpr const char *VisitSettingApi = "ZODud.guideReturnVisit.getVisitSetting";
    static constexpr const char *VisitSmsApi = "VAVIrezorir.guiderTask.visitSMS";
    static constexpr const char *RelatedTasksApi = "VAVIrezorir.guiderTask.getCustomerRelateCyclicQuestList";
    static constexpr const char *ProgressApi = "VAVIrezorir.guiderTask.getCyclicQuestDetailKVInfo";
    static constexpr const char *ClueListApi = "ZODud.guideCustomer.queryGuideCustomerBehaviorList";
    static constexpr const char *NewClueCountApi = "ZODud.guideCustomer.getNewCustomerBehaviorMessageNum";

    explicit SandboxGuideTaskCustomers(const QString &fixturesDir);

    bool handles(const QString &route) const override;
    // The progress badge of its own quests only; other quests' badges are the fixtures'.
    bool claims(const RequestContext &request) const override;
    SandboxAnswer answer(const RequestContext &request) override;
    void reset() override;
    bool changesState() const override { return true; }
    QString stateKey() const override { return QStringLiteral("guideTaskCustomers"); }
    QJsonObject state() const override;
    void restoreState(const QJsonObject &state) override;

    // A revisit of these customers by the session's guide at this store.
    void recordVisit(const QString &storeId, const QString &guideWid, const QList<qint64> &wids);
    // Where the task's customers at the store stand for the asking session (visited, all of
    // those it may see), as its badge counts them; none for a task it does not hold there.
    std::optional<std::pair<qint64, qint64>> progressOf(const RequestContext &request, qint64 questId, const QString &store) const;
    // Whether the customer is among the task's visited customers at the store now.
    bool isVisited(qint64 questId, const QString &storeId, qint64 wid) const;
    // How many revisits were recorded since the last reset.
    int visits() const;
    // The new-clue count a store answers from now on (until reset).
    void setNewClueCount(const QString &storeId, int count);

private:
    struct QuestStore
    {
        QList<qint64> toVisit;
        QList<qint64> visitedOrder;
        QHash<qint64, QString> visited; // wid → last visit text
    };
    struct Quest
    {
        qint64 id = 0;
        QString title;
        QString guideWid;
        QMap<QString, QuestStore> stores;
    };

    QJsonObject answerFor(const RequestContext &request);
    QJsonObject customerList(const RequestContext &request, const QJsonObject &param, const QString &store);
    QJsonObject relatedTasks(const RequestContext &request, const QJsonObject &param, const QString &store);
    QJsonObject progress(const RequestContext &request, const QJsonObject &param, const QString &store) const;
    QJsonObject clues(const RequestContext &request, const QJsonObject &param, const QString &store) const;
    QJsonObject customerRow(const Quest &quest, const QString &store, qint64 wid, bool visited) const;
    QStringList relatedTitles(const QString &store, qint64 wid) const;

    const QString m_fixturesDir;
    QJsonObject m_fixtures;
    QHash<qint64, qint64> m_genders; // the book's customers' gender (1 male, 2 female)
    mutable std::mutex m_mutex;
    QList<Quest> m_quests;
    QHash<QString, int> m_newClueCount;
    int m_visits = 0;
};
