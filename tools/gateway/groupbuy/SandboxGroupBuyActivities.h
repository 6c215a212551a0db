#pragma once

#include "SandboxClock.h"
#include "SandboxService.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <mutex>

// The sandbox's community group-buy activities (fixtures "groupbuy_activities.json"): per
// community (a community store's id) its activities, their times in minutes from the service's
// clock (setNow(), advance()), their goods, the leader's attention and solitaire.
//
// Identity and rights, as the platform checks them: a community store's requests name no store
// ("storeId" "0") but the community ("communityId", the common parameter); the session's
// account must work at that community and hold "zoDud#work.groupactivity#all" there (NoRightCode
// otherwise), and an activity of another community is unknown there (UnknownCode), so a forged
// change for another community changes nothing.
//
// Routes ("VAVIrezorir.communityGroupon." API names; bodies in "param"):
//   queryActivityList {"pageIndex", "pageSize" (numbers or text), "queryParameter":
//       {"communityId", "status" (230 running, 100 not started, 300 ended), "activityId"}}:
//       {"pageList": [rows], "totalCount"}; a row carries its goods and its operations.
//   updateAttentionStatus {"activityId", "status" (boolean)}: {"isSucceed": true}; the
//       activity then offers 110 (cancel the reminder) instead of 100, or back.
//   queryGrouponInfo {"activityId"}: the activity with its "keyValues", "operationList",
//       "userWriteInfoNumber", "autoStatus", "autoGoodStatus".
//   queryGrouponGoodsList {"pageIndex", "pageSize", "queryParameter": {"activityId"}}.
//   updateGrouponGoods {"activityId", "goodsId", "operationType" (1 choose, 0 remove)}:
//       {"isSucceed": true}; refused for a goods item of another activity.
//   saveGroupon {"activityId"}: {"isSucceed": true, "grouponId"}; only a running activity
//       without a solitaire; it then offers 220 (share) and 200 (view) instead of 210.
//   shareGrouponForLeader {"activityId", "grouponId", "needPoster"}: the share data (title,
//       cover, link, the goods pictures; a QR poster always, a mini-program poster once the
//       solitaire is started).
//   shareGrouponStore {}: the community store's share data (both poster codes).
//   appIndex {}: the workbench header's {"noticeTitle", "siteId", "storeId", "tipsStatus",
//       "tipsContent"} of the community (fixture "headers"; none: no notice, tip 0).
//   updateAutoStatus {"communityId", "autoStatus" ("1" or "0", as text)} and updateAutoGoodStatus
//       {"communityId", "autoGoodStatus" (a JSON boolean)}: {"result": true}; the community's
//       switches then show in every queryGrouponInfo. Another form is BadRequestCode.
//   queryLeaderUserContent / addLeaderUserWriteContent: the buyer information asked for (name
//       and phone always, building and note by choice); changeable until the solitaire starts.
// Operations by state: not started 100 "提醒我" or 110 "取消提醒"; running 210 "发起接龙", or
// with a solitaire 220 "分享活动" and 200 "查看接龙"; ended 200 "查看详情".
//
// Fixture activities of community 7030: 42001 running, 12 goods, no solitaire; 42002 running
// with solitaire G42002, 3 goods; 42003 starting 5 minutes after the clock, 7 goods; 42004 in
// three days, no goods, reminded; 42005 ended, 2 goods. 42901 belongs to community 7010.
// Attention, choices and solitaires are kept in the gateway's state file.
//
// Thread-safe: the gateway's worker threads call it concurrently.
class SandboxGroupBuyActivities : public SandboxService
{
public:
    static constexpr const char *NoSessionCode = "40101";
    static constexpr const char *BadRequestCode = "40002";
    static constexpr const char *NoRightCode = "40301";
    static constexpr const char *UnknownCode = "42001";
    static constexpr const char *StateCode = "42002";
    static constexpr const char *ActivityRight = "zoDud#work.groupactivity#all";

    explicit SandboxGroupBuyActivities(const QString &fixturesDir);

    bool handles(const QString &routeKey) const override;
    SandboxAnswer answer(const RequestContext &request) override;
    void reset() override;
    bool changesState() const override { return true; }
    QString stateKey() const override { return QStringLiteral("groupBuyActivities"); }
    QJsonObject state() const override;
    void restoreState(const QJsonObject &state) override;

    void setNow(qint64 ms) { m_clock.setNow(ms); }
    void advance(qint64 ms) { m_clock.advance(ms); }
    qint64 now() const { return m_clock.now(); }

    // For tests: a community's automatic solitaire and automatic goods switches.
    bool autoStatus(const QString &communityId) const;
    bool autoGoodStatus(const QString &communityId) const;
    // For tests: the leader's attention and solitaire of an activity, and whether a goods item
    // is chosen.
    bool attention(const QString &activityId) const;
    QString grouponId(const QString &activityId) const;
    bool isSelected(const QString &activityId, const QString &goodsId) const;
    // Whether the activity is one of that community's.
    bool belongsTo(const QString &activityId, const QString &communityId) const;

private:
    struct Goods
    {
        QString goodsId;
        QString title;
        qint64 stock = 0;
        qint64 priceCents = 0;
        bool selected = false;
        bool operator==(const Goods &) const = default;
    };
    struct UserItem
    {
        QString id;
        QString desc;
        bool included = false;
        bool must = false;
    };
    struct Activity
    {
        QString activityId;
        QString communityId;
        QString name;
        qint64 beginMin = 0;
        qint64 endMin = 0;
        qint64 pickupBeginMin = 0;
        qint64 pickupEndMin = 0;
        QString grouponId;
        bool attention = false;
        QList<Goods> goods;
        QList<UserItem> userItems;
    };

    void load();
    QJsonObject answerFor(const QString &api, const RequestContext &request);
    Activity *activityOf(const QString &id, const QString &communityId);
    quint64 stateOf(const Activity &activity) const;
    qint64 msOf(qint64 minutes) const;
    QJsonArray operationsOf(const Activity &activity) const;
    QJsonObject rowOf(const Activity &activity, const QString &gatewayMarker) const;
    QJsonObject goodsJson(const Activity &activity, const Goods &goods) const;

    const QString m_fixturesDir;
    SandboxClock m_clock;
    mutable std::mutex m_mutex;
    QList<Activity> m_activities;
    QJsonObject m_headers;
    // Per community: the automatic solitaire and automatic goods switches.
    QHash<QString, QPair<bool, bool>> m_switches;
};
