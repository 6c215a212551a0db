#pragma once

#include "SandboxClock.h"
#include "SandboxService.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>

#include <mutex>
#include <optional>

// The sandbox's ranking activities for shopping guides, their rank lists and the workbench's
// notice configurations (fixtures "ranking_activities.json").
//
// Every route answers for every store: a store the fixtures do not name has no activities, no
// notice and no group event. A request acts at its "storeId" as the session's account (no
// session: NoSessionCode); the merchant ("pid"), the store and the guide are the session's and
// the store's, never the body's ("merchantNo", "storeNo", "guiderWid" … are not read).
//
// Activity times follow the service's clock: the fixtures give minutes from an anchor
// ("startInMinutes", "endInMinutes"), the anchor being the moment the service was made (or
// reset, or given setNow()); an activity is in preheat (2) before its start, running (1) until
// its end, ended (3) afterwards. Dates are answered in milliseconds.
//
// Routes (gateway API names):
//   "VAVIrezorir.guide.getActivityList" {"pageSize" (1–50, 10), "pageIndex" (from 1),
//       "queryParameter" {"activityType" (1), "status" (1, 2, 3; absent: every activity)}}:
//       {"totalCount", "pageList": [{"pid", "activityId", "title", "imgUrl", "status",
//       "statusDesc", "startDate", "endDate", "rankTypeList": [{"rankType", "rankTypeDesc"}],
//       "maxRewardAmount" (decimal text)}]} in fixture order.
//   "VAVIrezorir.guide.getActivityConfigInfo" {"activityId"}: {"pid", "activityId", "topicTitle",
//       "imgUrl", "status", "startDate", "endDate", "ruleDesc", "rankConfigList": [{"rankType",
//       "rankTypeDesc", "rankTypeExt" {…}, "rewardCycleType", "cycleActivityId",
//       "rankDateTimeList" (the period tree)}]}; an activity of another store or none is
//       NotFoundCode.
//   "VAVIrezorir.guide.queryActivityRankList" {"pageSize", "pageIndex", "queryParameter"
//       {"activityId", "rankType", "cycleActivityId" (the ranking's own or one of its periods)}}:
//       {"personalData" {…, the session's own line}, "paginationData" {"pageSize", "pageNum",
//       "totalCount", "pageList": [rows]}}. Rows are made from the ranking's "rankCount" (amounts
//       falling with the place, rewards for the first "activityOrderRank" places); the session's
//       account holds place "ownPlace" of every period (0: not on the list, the shortfall given).
//       Unknown activity, ranking or cycle: NotFoundCode.
//   "VAVIrezorir.guide.getActivityNoticeInfo" (no business parameters): the store's notice
//       configuration {"pid", "activityId", "isOpenNotice", "noticeFrequenceType", "noticeImgUrl",
//       "isOpenFloat", "floatImgUrl"}: the store's "notice" of the fixtures over the switched-off
//       default (no pictures), then what setNotice() gave.
//   "VAVIrezorir.activity.getOrderRank" {"merchantNo", "storeNo" (not read)}: the group
//       leaderboard event's entry {"activityId", "activityH5Url", "activityEnterImgUrl",
//       "isShowActivityEnterImg", "isOpenNotice", "noticeImgUrl", "isOpenFloat", "floatImgUrl"}:
//       the store's "group" of the fixtures, then what setGroupEntry() gave.
//
// Fixture activities: store 7001 — 98001 running, amount ranking (awarded once, own cycle
// 98101) and card-opening ranking (per period, a tree over 2025 and 2026 with times within days);
// 98002 in preheat (starts in 2 hours); 98003 ended; 98004–98012 more running ones (12 running,
// so the running tab pages). Store 7002 — 98021 running card-opening per period, 98022 preheat,
// 98023 ended amount. The group event is 99001 for both stores (its list banner shown).
// Switched on by the fixtures, so a user of the sandbox meets them: store 7001's group event
// (its animated notice once a day and its float button, both opening the event's board) and
// store 7002's ranking notice (once a day) and float button (opening activity 98021); the other
// switches are off. noticeOff() and groupOff() switch a store's off for a test.
// Pictures are "/download/<file>" of the gateway; "noticeSample()" and "groupSample()" give the
// fixtures' switched-on configurations (a still and an animated notice) for tests.
//
// Thread-safe: the gateway's worker threads call it concurrently.
class SandboxRankingActivities : public SandboxService
{
public:
    static constexpr const char *NoSessionCode = "40101";
    static constexpr const char *BadRequestCode = "40002";
    static constexpr const char *NotFoundCode = "40404";
    static constexpr const char *ListApi = "VAVIrezorir.guide.getActivityList";
    static constexpr const char *ConfigApi = "VAVIrezorir.guide.getActivityConfigInfo";
    static constexpr const char *RankListApi = "VAVIrezorir.guide.queryActivityRankList";
    static constexpr const char *NoticeApi = "VAVIrezorir.guide.getActivityNoticeInfo";
    static constexpr const char *GroupApi = "VAVIrezorir.activity.getOrderRank";

    explicit SandboxRankingActivities(const QString &fixturesDir);

    bool handles(const QString &routeKey) const override;
    SandboxAnswer answer(const RequestContext &request) override;
    void reset() override;
    bool changesState() const override { return true; }
    QString stateKey() const override { return QStringLiteral("rankingActivities"); }
    QJsonObject state() const override;
    void restoreState(const QJsonObject &state) override;

    // The clock (milliseconds since 1970): fixed at `ms`, the activity times anchored there.
    void setNow(qint64 ms);
    // Moves a fixed clock on (the anchor stays, so a preheat ends and a running activity ends).
    void advance(qint64 ms);
    qint64 now() const;
    // The activity's start as answered now (0 for an unknown id).
    qint64 startDate(qint64 activityId) const;

    // The store's ranking notice: `notice`'s keys over the fixture's (an empty object goes back
    // to it). Kept in the state file.
    void setNotice(const QString &storeId, const QJsonObject &notice);
    // The store's group event entry: `entry`'s keys over the fixture's (empty: back to it).
    void setGroupEntry(const QString &storeId, const QJsonObject &entry);
    // The fixtures' switched-on configurations ("{{GATEWAY}}" still in the addresses).
    QJsonObject noticeSample() const;
    QJsonObject groupSample() const;
    // The keys that switch a notice or a group entry off (and take its pictures away).
    QJsonObject noticeOff() const;
    QJsonObject groupOff() const;

private:
    QJsonObject listAnswer(const QString &store, const QJsonObject &param) const;
    QJsonObject configAnswer(const QString &store, const QJsonObject &param) const;
    QJsonObject rankListAnswer(const QString &store, const QString &wid, const QJsonObject &param) const;
    QJsonObject noticeAnswer(const QString &store) const;
    QJsonObject groupAnswer(const QString &store) const;
    QJsonObject activityRow(const QJsonObject &activity, qint64 pid) const;
    std::optional<QJsonObject> activity(const QString &store, qint64 activityId) const;
    qint64 anchor() const;

    const QString m_fixturesDir;
    QJsonObject m_stores;
    QJsonObject m_guides;
    QJsonObject m_noticeOff;
    QJsonObject m_groupOff;
    QJsonObject m_noticeSample;
    QJsonObject m_groupSample;

    mutable std::mutex m_mutex;
    SandboxClock m_clock;
    QHash<QString, QJsonObject> m_notices; // by store
    QHash<QString, QJsonObject> m_groupEntries; // by store
};
