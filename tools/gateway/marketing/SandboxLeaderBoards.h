#pragma once

#include "SandboxClock.h"
#include "SandboxService.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <mutex>

// The sandbox's group leaderboard events (fixtures "leader_boards.json"): the page
// configuration, the board tree and the ranks of each board with the signed-in guide's own
// standing. Every store is answered alike (the events are the merchant's, not a store's); the
// guide of "personal" and of the rows' "isSelf" is always the session's account, never the
// body's "guideId".
//
// Routes (gateway API names):
//   "VAVIrezorir.activity.getLeaderBoardPage" {"activityId"}: {"title", "backgroundImgUrl",
//       "ruleImgUrl" (pictures of the gateway's "/download/"), "ruleContent", "activityStatus"
//       (1 preheat, 2 running), "activityStartTime" (seconds), "countdownDesc",
//       "resultPublishTimeDesc"}.
//   "VAVIrezorir.activity.getLeaderBoardList" {"activityId"}: the board tree, four levels of
//       {"id", "parentId", "title", "subPrefix", "status", "statusLabel", "type", "subList"}:
//       root, period kinds (every day, top five, sprint), periods, boards.
//   "VAVIrezorir.activity.getLeaderBoardListRanks" {"leaderboardId", "guideId" (ignored)}:
//       {"header" (five column titles by the board's type), "personal" {"isUp", "rank",
//       "amount", "amountUnit", "orderCount", "rewardAmount", "rewardAmountUnit", "amountGap",
//       "amountGapUnit", "orderCountGap", "isOtherUp", "upOtherDesc"}, "data" [{"rank", "brand",
//       "guideName", "guidePhone", "orderCount", "paidAmount", "rewardAmount", "isSelf"}]}.
//
// Fixture events: 99001 running, tree root 99101 with the every-day kind 99110 (running; days
// 99111 ended, 99114 and 99117 running, 99120 not started; each with an amount board (+1) and
// an order board (+2)), the top-five kind 99130 (period 99131, boards 99132/99133) and the
// sprint kind 99140 (not started; windows 99141 and 99144, boards +1/+2). Account 10006 leads
// board 99118 (the default board), is third on 99112, off 99115 and 99119; 99116 has no rows;
// on 99133 the guide stands on another board. 99002 in preheat: starts 2 days after the
// service's clock (`setNow`, `advance`), root 99201, every kind not started. Refusals: no session
// NoSessionCode, a body that is no object or an id that is no positive number BadRequestCode,
// an unknown event NoActivityCode ("活动不存在"), an unknown board NoBoardCode ("榜单不存在").
// Thread-safe.
class SandboxLeaderBoards : public SandboxService
{
public:
    static constexpr const char *NoSessionCode = "40101";
    static constexpr const char *BadRequestCode = "40002";
    static constexpr const char *NoActivityCode = "31001";
    static constexpr const char *NoBoardCode = "31002";
    static constexpr const char *PageApi = "VAVIrezorir.activity.getLeaderBoardPage";
    static constexpr const char *ListApi = "VAVIrezorir.activity.getLeaderBoardList";
    static constexpr const char *RanksApi = "VAVIrezorir.activity.getLeaderBoardListRanks";

    explicit SandboxLeaderBoards(const QString &fixturesDir);

    bool handles(const QString &routeKey) const override;
    SandboxAnswer answer(const RequestContext &request) override;
    void reset() override;

    // The clock (milliseconds since 1970) the preheat start is counted from.
    void setNow(qint64 ms);
    void advance(qint64 ms);
    qint64 now() const;
    // The preheat event's start, in seconds, as the page answer gives it now.
    qint64 startTime(qint64 activityId) const;

    // The requests answered, oldest first: {"route", "sessionWid", "param"}.
    QList<QJsonObject> requests() const;

private:
    QJsonObject answerFor(const RequestContext &request) const;
    QJsonObject page(const QJsonObject &event, const RequestContext &request) const;
    QJsonObject ranks(qint64 boardId, const QString &sessionWid) const;

    QJsonObject m_headers;
    QHash<qint64, QJsonObject> m_events;
    QHash<qint64, qint64> m_boardTypes; // every board of every tree, with its type
    QJsonObject m_ranks;
    mutable std::mutex m_mutex;
    SandboxClock m_clock;
    QList<QJsonObject> m_requests; // guarded by m_mutex
};
