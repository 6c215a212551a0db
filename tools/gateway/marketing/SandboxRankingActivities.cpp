/*
 * Answers five ranking activity routes of the sandbox gateway from one fixture file, which the
 * constructor reads once. answer() has SandboxCustomerAccess screen the request, picks an answer
 * builder by route and puts the gateway's address into the result. Activity times are minute
 * offsets from the clock's anchor, so whether an activity is coming, running or over is worked out
 * anew on each request. Rank list figures are computed from the place and the cycle id, not
 * stored, so repeated requests agree. Tests can lay notice and group settings over a store's
 * fixtures; those two maps are the only saved state, and m_mutex guards them.
 */
#include "SandboxRankingActivities.h"

#include "SandboxCustomerAccess.h"
#include "SandboxJsonText.h"

#include <QDir>

namespace {
constexpr qint64 kRankingMinuteMs = 60000;

// Any status other than 1 and 2 reads as ended. activityRow passes 1, 2 or 3, so the default
// branch stands for 3.
QString rankingStatusDesc(int status)
{
    switch (status) {
    case 1:
        return QStringLiteral("进行中");
    case 2:
        return QStringLiteral("预热中");
    default:
        return QStringLiteral("已结束");
    }
}

// 0 doubles as "no id": rankingCollectCycles skips it and rankListAnswer refuses it as a cycle.
qint64 rankingId(const QJsonValue &value) { return SandboxJsonText::integer(value, 0); }

// Every cycle id of a period tree, with its status, depth first.
void rankingCollectCycles(const QJsonArray &nodes, const char *childKey, QHash<qint64, int> *cycles)
{
    for (const QJsonValue &node : nodes) {
        const QJsonObject object = node.toObject();
        // childKey names the list to look for inside the nodes at hand, and each level passes on
        // the key of the next. Nodes of the first two levels only lead further down; ids are read
        // from the entries of "rankDayList" on. Starting with "rankMonthList", the walk goes
        // through the top nodes and their months before it records the first id.
        if (qstrcmp(childKey, "rankMonthList") == 0) {
            rankingCollectCycles(object.value(QStringLiteral("rankMonthList")).toArray(), "rankDayList", cycles);
        } else if (qstrcmp(childKey, "rankDayList") == 0) {
            rankingCollectCycles(object.value(QStringLiteral("rankDayList")).toArray(), "rankTimeList", cycles);
        } else {
            // A node without an id is not recorded, but its "rankTimeList" is still walked. Should
            // an id occur twice, the status met last stays in the hash.
            const qint64 id = rankingId(object.value(QStringLiteral("cycleActivityId")));
            if (id != 0)
                cycles->insert(id, int(SandboxJsonText::integer(object.value(QStringLiteral("status")), 0)));
            // The key stays the same from here on, so time entries nested to any depth are
            // collected; a node without the list gives an empty array, which ends the recursion.
            rankingCollectCycles(object.value(QStringLiteral("rankTimeList")).toArray(), "rankTimeList", cycles);
        }
    }
}

// Works on the JSON text, so the placeholder is replaced at any depth without walking the object.
// The address goes into the text unescaped: it must hold no quote or backslash, or the text no
// longer parses and the result is an empty object.
QJsonObject rankingReplaceGateway(const QJsonObject &object, const QString &gateway)
{
    const QByteArray text = QJsonDocument(object).toJson(QJsonDocument::Compact);
    return QJsonDocument::fromJson(QString::fromUtf8(text).replace(QStringLiteral("{{GATEWAY}}"), gateway).toUtf8()).object();
}

// Lays "over" on "base" key by key, at the top level only: a nested object in "over" replaces the
// one in "base" as a whole. For example {"a": 1, "b": 2} under {"b": 3} gives {"a": 1, "b": 3}.
// The base is taken by value, so the caller's object is not changed.
QJsonObject rankingMerged(QJsonObject base, const QJsonObject &over)
{
    for (auto it = over.begin(); it != over.end(); ++it)
        base.insert(it.key(), it.value());
    return base;
}

// A store's configuration set by a test: an empty object goes back to the fixtures'.
void rankingSetOrRemove(QHash<QString, QJsonObject> &byStore, const QString &storeId, const QJsonObject &value)
{
    if (value.isEmpty())
        byStore.remove(storeId);
    else
        byStore.insert(storeId, value);
}

// The state file keeps the stores' configurations as one object keyed by store.
QJsonObject rankingByStoreSaved(const QHash<QString, QJsonObject> &byStore)
{
    QJsonObject saved;
    for (auto it = byStore.begin(); it != byStore.end(); ++it)
        saved.insert(it.key(), it.value());
    return saved;
}

// An entry that is not an object comes back as an empty one. That has the same effect as no entry,
// since the answers merge it over the fixtures and groupAnswer tests it for emptiness.
QHash<QString, QJsonObject> rankingByStoreRestored(const QJsonValue &saved)
{
    QHash<QString, QJsonObject> byStore;
    const QJsonObject object = saved.toObject();
    for (auto it = object.begin(); it != object.end(); ++it)
        byStore.insert(it.key(), it.value().toObject());
    return byStore;
}
} // namespace

SandboxRankingActivities::SandboxRankingActivities(const QString &fixturesDir)
    : m_fixturesDir(fixturesDir)
{
    // The fixture members are filled here and only read by the methods below, which is why those
    // read them without taking m_mutex.
    const QJsonObject fixtures =
        SandboxJsonText::readObject(QDir(fixturesDir).filePath(QStringLiteral("ranking_activities.json")));
    m_stores = fixtures.value(QStringLiteral("stores")).toObject();
    m_guides = fixtures.value(QStringLiteral("guides")).toObject();
    m_noticeOff = fixtures.value(QStringLiteral("noticeOff")).toObject();
    m_groupOff = fixtures.value(QStringLiteral("groupOff")).toObject();
    m_noticeSample = fixtures.value(QStringLiteral("noticeSample")).toObject();
    m_groupSample = fixtures.value(QStringLiteral("groupSample")).toObject();
}

bool SandboxRankingActivities::handles(const QString &routeKey) const
{
    return routeKey == QLatin1String(ListApi) || routeKey == QLatin1String(ConfigApi)
        || routeKey == QLatin1String(RankListApi) || routeKey == QLatin1String(NoticeApi)
        || routeKey == QLatin1String(GroupApi);
}

// Puts back the clock and drops what tests have set, so the answers rest on the fixtures alone
// again. The fixtures need no reloading because nothing changes them after construction.
void SandboxRankingActivities::reset()
{
    m_clock.reset();
    std::lock_guard lock(m_mutex);
    m_notices.clear();
    m_groupEntries.clear();
}

// Saves just the two maps of test settings. The clock is not part of it, so the statuses after a
// restore follow whatever the clock says then.
QJsonObject SandboxRankingActivities::state() const
{
    std::lock_guard lock(m_mutex);
    return QJsonObject{{"notices", rankingByStoreSaved(m_notices)}, {"groupEntries", rankingByStoreSaved(m_groupEntries)}};
}

// Replaces both maps entirely rather than merging: a store missing from the saved state loses its
// setting, and a missing key leaves that map empty.
void SandboxRankingActivities::restoreState(const QJsonObject &state)
{
    std::lock_guard lock(m_mutex);
    m_notices = rankingByStoreRestored(state.value(QStringLiteral("notices")));
    m_groupEntries = rankingByStoreRestored(state.value(QStringLiteral("groupEntries")));
}

void SandboxRankingActivities::setNow(qint64 ms) { m_clock.setNow(ms); }
void SandboxRankingActivities::advance(qint64 ms) { m_clock.advance(ms); }
qint64 SandboxRankingActivities::now() const { return m_clock.now(); }
qint64 SandboxRankingActivities::anchor() const { return m_clock.anchor(); }

// Searches the activities of all stores, unlike activity(), and takes the first match. The formula
// has to stay the same as the start in activityRow, or callers would set the clock by a time that
// the answers do not show. An unknown id gives 0.
qint64 SandboxRankingActivities::startDate(qint64 activityId) const
{
    for (const QJsonValue &store : m_stores) {
        for (const QJsonValue &value : store[QStringLiteral("activities")].toArray()) {
            if (rankingId(value[QStringLiteral("activityId")]) == activityId)
                return anchor() + SandboxJsonText::integer(value[QStringLiteral("startInMinutes")], 0) * kRankingMinuteMs;
        }
    }
    return 0;
}

// The new setting takes the place of the store's earlier one as a whole; the two are not merged.
// noticeAnswer lays it over the fixtures on the next request.
void SandboxRankingActivities::setNotice(const QString &storeId, const QJsonObject &notice)
{
    std::lock_guard lock(m_mutex);
    rankingSetOrRemove(m_notices, storeId, notice);
}

void SandboxRankingActivities::setGroupEntry(const QString &storeId, const QJsonObject &entry)
{
    std::lock_guard lock(m_mutex);
    rankingSetOrRemove(m_groupEntries, storeId, entry);
}

// These four hand out fixture objects as they were read, with any gateway placeholder still in
// them, because answer() does the replacing. Of the four, only the switched-off notice also enters
// an answer by itself, as the bottom layer in noticeAnswer.
QJsonObject SandboxRankingActivities::noticeSample() const { return m_noticeSample; }
QJsonObject SandboxRankingActivities::noticeOff() const { return m_noticeOff; }
QJsonObject SandboxRankingActivities::groupOff() const { return m_groupOff; }
QJsonObject SandboxRankingActivities::groupSample() const { return m_groupSample; }

// Looks only among the given store's activities, so another store's activity is reported as not
// found. Ended and coming activities are found like running ones.
std::optional<QJsonObject> SandboxRankingActivities::activity(const QString &store, qint64 activityId) const
{
    for (const QJsonValue &value : m_stores.value(store).toObject().value(QStringLiteral("activities")).toArray()) {
        if (rankingId(value[QStringLiteral("activityId")]) == activityId)
            return value.toObject();
    }
    return std::nullopt;
}

// Builds the list entry of an activity. configAnswer and rankListAnswer also take their status
// from it, so the three routes agree on whether an activity is over.
QJsonObject SandboxRankingActivities::activityRow(const QJsonObject &activity, qint64 pid) const
{
    // The offsets count from the anchor, not from now(): measured from now() the start and end
    // would move along with the time they are compared with, and the status would never change.
    const qint64 base = anchor();
    const qint64 start = base + SandboxJsonText::integer(activity.value(QStringLiteral("startInMinutes")), 0) * kRankingMinuteMs;
    const qint64 end = base + SandboxJsonText::integer(activity.value(QStringLiteral("endInMinutes")), 0) * kRankingMinuteMs;
    const qint64 current = now();
    // The start belongs to the running time and the end does not. With offsets of -60 and 60
    // minutes the status is 1 at the anchor itself, still 1 a millisecond before anchor + 3600000,
    // and 3 from that moment on.
    const int status = current < start ? 2 : current < end ? 1 : 3;
    QJsonArray rankTypes;
    for (const QJsonValue &ranking : activity.value(QStringLiteral("rankings")).toArray())
        rankTypes.append(QJsonObject{{"rankType", ranking[QStringLiteral("rankType")]},
                                     {"rankTypeDesc", ranking[QStringLiteral("rankTypeDesc")]}});
    return QJsonObject{{"pid", pid},
                       {"activityId", activity.value(QStringLiteral("activityId"))},
                       {"title", activity.value(QStringLiteral("title"))},
                       {"imgUrl", activity.value(QStringLiteral("imgUrl"))},
                       {"status", status},
                       {"statusDesc", rankingStatusDesc(status)},
                       {"startDate", start},
                       {"endDate", end},
                       {"rankTypeList", rankTypes},
                       {"maxRewardAmount", activity.value(QStringLiteral("maxRewardAmount"))}};
}

SandboxAnswer SandboxRankingActivities::answer(const RequestContext &request)
{
    QJsonObject param;
    // A refusal goes out as it is, before any routing and without the gateway replacement below.
    // Otherwise param holds the request's parameters for the builders.
    if (const auto refused = SandboxCustomerAccess::refuseRequest(request, &param))
        return SandboxAnswer::json(*refused);
    // The store the request acts at; the merchant and guide are the session's.
    const QString store = SandboxJsonText::text(param.value(QStringLiteral("storeId")));
    QJsonObject answer;
    // The last branch takes every route not named before it. A route added to handles() therefore
    // needs its own branch here, or it would get the group answer.
    if (request.routeKey == QLatin1String(ListApi))
        answer = listAnswer(store, param);
    else if (request.routeKey == QLatin1String(ConfigApi))
        answer = configAnswer(store, param);
    else if (request.routeKey == QLatin1String(RankListApi))
        answer = rankListAnswer(store, request.sessionWid, param);
    else if (request.routeKey == QLatin1String(NoticeApi))
        answer = noticeAnswer(store);
    else
        answer = groupAnswer(store);
    // One replacement here covers all the builders, so fixtures and test settings alike may
    // contain the placeholder.
    return SandboxAnswer::json(rankingReplaceGateway(answer, request.gatewayAddress));
}

QJsonObject SandboxRankingActivities::listAnswer(const QString &store, const QJsonObject &param) const
{
    const QJsonValue queryValue = param.value(QStringLiteral("queryParameter"));
    // A missing or null "queryParameter" means no filter; a value of another type is refused
    // instead of being read as an empty query, which would list everything.
    if (!queryValue.isUndefined() && !queryValue.isNull() && !queryValue.isObject())
        return SandboxJsonText::error(BadRequestCode, QStringLiteral("查询条件格式不正确"));
    const QJsonObject query = queryValue.toObject();
    const QJsonValue statusValue = query.value(QStringLiteral("status"));
    const bool anyStatus = statusValue.isUndefined() || statusValue.isNull();
    // The fallback of -1 lies outside 1 to 3, so a status that cannot be read as a number is
    // refused by the next check and not taken for "any status".
    const qint64 status = anyStatus ? 0 : SandboxJsonText::integer(statusValue, -1);
    if (!anyStatus && (status < 1 || status > 3))
        return SandboxJsonText::error(BadRequestCode, QStringLiteral("活动状态不正确"));
    const std::optional<SandboxJsonText::Page> paging = SandboxJsonText::page(param);
    if (!paging)
        return SandboxJsonText::error(BadRequestCode, QStringLiteral("分页参数不正确"));
    const qint64 pageSize = paging->size;
    const qint64 pageIndex = paging->index;

    // A store the fixtures do not know becomes an empty object here and gets a successful answer
    // with no activities, not an error.
    const QJsonObject storeObject = m_stores.value(store).toObject();
    const qint64 pid = SandboxJsonText::integer(storeObject.value(QStringLiteral("pid")), 0);
    QJsonArray matching;
    for (const QJsonValue &value : storeObject.value(QStringLiteral("activities")).toArray()) {
        const QJsonObject row = activityRow(value.toObject(), pid);
        // The filter needs the finished row, because the status comes from the clock and is not in
        // the fixtures.
        if (!anyStatus && row.value(QStringLiteral("status")).toInteger() != status)
            continue;
        matching.append(row);
    }
    QJsonArray page;
    // Pages are cut after filtering, and "totalCount" covers all matches. With 12 matches and
    // pages of 5, page 3 starts at index 10 and holds two rows; page 4 starts at 15 and is empty
    // while the total stays 12.
    for (qint64 i = (pageIndex - 1) * pageSize; i < matching.size() && i < pageIndex * pageSize; ++i)
        page.append(matching.at(i));
    return SandboxJsonText::success(QJsonObject{{"totalCount", matching.size()}, {"pageList", page}});
}

QJsonObject SandboxRankingActivities::configAnswer(const QString &store, const QJsonObject &param) const
{
    // The activity id stands at the top level of the parameters here, whereas rankListAnswer reads
    // it from "queryParameter".
    const auto found = activity(store, rankingId(param.value(QStringLiteral("activityId"))));
    if (!found)
        return SandboxJsonText::error(NotFoundCode, QStringLiteral("活动不存在或已下线"));
    const qint64 pid = SandboxJsonText::integer(m_stores.value(store)[QStringLiteral("pid")], 0);
    const QJsonObject row = activityRow(*found, pid);
    QJsonArray configs;
    for (const QJsonValue &value : found->value(QStringLiteral("rankings")).toArray()) {
        const QJsonObject ranking = value.toObject();
        QJsonObject config;
        // Only the listed keys go out, so the data that drives the rank list, such as "rewards"
        // and "ownPlaces", stays inside. A key the fixture lacks is left out, not sent as null.
        for (const char *key : {"rankType", "rankTypeDesc", "rankTypeExt", "rewardCycleType", "cycleActivityId",
                                "rankDateTimeList"}) {
            if (ranking.contains(QLatin1String(key)))
                config.insert(QLatin1String(key), ranking.value(QLatin1String(key)));
        }
        configs.append(config);
    }
    return SandboxJsonText::success(QJsonObject{{"pid", pid},
                                                {"activityId", row.value(QStringLiteral("activityId"))},
                                                {"topicTitle", row.value(QStringLiteral("title"))},
                                                {"imgUrl", found->value(QStringLiteral("bannerUrl"))},
                                                {"status", row.value(QStringLiteral("status"))},
                                                {"startDate", row.value(QStringLiteral("startDate"))},
                                                {"endDate", row.value(QStringLiteral("endDate"))},
                                                {"ruleDesc", found->value(QStringLiteral("ruleDesc"))},
                                                {"rankConfigList", configs}});
}

// Checks the activity, the ranking, the cycle and the paging in that order, so the first failure
// decides the error code. It then works out the requested page and the session guide's own
// standing from the same rowAt, which keeps the two consistent.
QJsonObject SandboxRankingActivities::rankListAnswer(const QString &store, const QString &wid,
                                                     const QJsonObject &param) const
{
    const QJsonObject query = param.value(QStringLiteral("queryParameter")).toObject();
    const qint64 activityId = rankingId(query.value(QStringLiteral("activityId")));
    const auto found = activity(store, activityId);
    if (!found)
        return SandboxJsonText::error(NotFoundCode, QStringLiteral("活动不存在或已下线"));
    const qint64 rankType = rankingId(query.value(QStringLiteral("rankType")));
    QJsonObject ranking;
    for (const QJsonValue &value : found->value(QStringLiteral("rankings")).toArray()) {
        // The loop runs to the end, so if two rankings share a type the later one is used.
        if (rankingId(value[QStringLiteral("rankType")]) == rankType)
            ranking = value.toObject();
    }
    if (ranking.isEmpty())
        return SandboxJsonText::error(NotFoundCode, QStringLiteral("该活动没有此排行榜"));
    const qint64 cycle = rankingId(query.value(QStringLiteral("cycleActivityId")));
    QHash<qint64, int> cycles;
    rankingCollectCycles(ranking.value(QStringLiteral("rankDateTimeList")).toArray(), "rankMonthList", &cycles);
    const qint64 pid = SandboxJsonText::integer(m_stores.value(store)[QStringLiteral("pid")], 0);
    const QJsonObject row = activityRow(*found, pid);
    const qint64 ownCycle = rankingId(ranking.value(QStringLiteral("cycleActivityId")));
    // The ranking's own cycle ends with the activity, by the clock. The cycles below it carry a
    // fixed status in the fixtures, so moving the clock does not end them. Cycle 0 and unknown
    // cycles are refused.
    bool periodEnded = false;
    if (cycle != 0 && cycle == ownCycle)
        periodEnded = row.value(QStringLiteral("status")).toInteger() == 3;
    else if (cycle != 0 && cycles.contains(cycle))
        periodEnded = cycles.value(cycle) == 3;
    else
        return SandboxJsonText::error(NotFoundCode, QStringLiteral("排行周期不存在"));

    const std::optional<SandboxJsonText::Page> paging = SandboxJsonText::page(param);
    if (!paging)
        return SandboxJsonText::error(BadRequestCode, QStringLiteral("分页参数不正确"));
    const qint64 pageSize = paging->size;
    const qint64 pageIndex = paging->index;

    const QString cycleKey = QString::number(cycle);
    const QJsonObject counts = ranking.value(QStringLiteral("rankCounts")).toObject();
    // A cycle may have its own count, under its id as a text key; otherwise the ranking's general
    // count applies. Presence decides, not the value, so a count of 0 gives an empty list for that
    // cycle. The own place below works alike, and 0 there means not ranked.
    const qint64 rankCount = counts.contains(cycleKey) ? SandboxJsonText::integer(counts.value(cycleKey), 0)
                                                       : SandboxJsonText::integer(ranking.value(QStringLiteral("rankCount")), 0);
    const QJsonObject ownPlaces = ranking.value(QStringLiteral("ownPlaces")).toObject();
    const qint64 ownPlace = ownPlaces.contains(cycleKey) ? SandboxJsonText::integer(ownPlaces.value(cycleKey), 0)
                                                         : SandboxJsonText::integer(ranking.value(QStringLiteral("ownPlace")), 0);
    const qint64 orderRank = SandboxJsonText::integer(ranking.value(QStringLiteral("activityOrderRank")), 0);
    const QJsonArray rewards = ranking.value(QStringLiteral("rewards")).toArray();
    // Figures fall with the place and differ from period to period; halves keep them exact.
    const double amountBase = 20000.0 + double(cycle % 97) * 10.0;
    // Makes the row for one place, which must lie between 1 and rankCount. Cycle 100 has 100 % 97
    // = 3, so its base is 20030 and place 1 gets 19517.5, place 2 gets 19005. Card counts fall by
    // 2 per place and end at 2: with 12 places the first has 24.
    const auto rowAt = [&](qint64 place) {
        const bool own = place == ownPlace && !wid.isEmpty();
        // The session's guide appears at the own place under the real wid; elsewhere the wid is
        // made from the place, 20003 for place 3. If the fixtures have no guide under that wid,
        // the name and phone are made from the place too, so every row is filled.
        const QString personWid = own ? wid : QString::number(20000 + place);
        const QJsonObject guide = m_guides.value(personWid).toObject();
        const QString name = guide.contains(QStringLiteral("name")) ? guide.value(QStringLiteral("name")).toString()
                                                                  : QStringLiteral("导购%1").arg(place, 2, 10, QLatin1Char('0'));
        const QString phone = guide.contains(QStringLiteral("phone"))
            ? guide.value(QStringLiteral("phone")).toString()
            : QStringLiteral("1390000%1").arg(place, 4, 10, QLatin1Char('0'));
        // Only places up to orderRank earn a reward, and the last reward repeats when the list is
        // shorter. With orderRank 5 and three rewards, places 4 and 5 both take index min(place,
        // 3) - 1 = 2, and place 6 gets 0.
        const double reward = place <= orderRank && !rewards.isEmpty()
            ? rewards.at(std::min<qint64>(place, rewards.size()) - 1).toDouble()
            : 0.0;
        return QJsonObject{{"pid", pid},
                           {"activityId", activityId},
                           {"cycleActivityId", cycle},
                           {"homeWid", personWid.toLongLong()},
                           {"homeName", name},
                           {"homePhone", phone},
                           {"guiderWid", personWid.toLongLong()},
                           {"guiderName", name},
                           {"guiderPhone", phone},
                           {"rankAmount", amountBase - 512.5 * double(place)},
                           {"openCardNum", (rankCount - place + 1) * 2},
                           {"rewardAmount", reward},
                           {"rankNum", place}};
    };
    QJsonArray page;
    // Places count from 1, hence the + 1: with pages of 10 and 12 places, page 2 runs from place
    // 11 to 12.
    for (qint64 place = (pageIndex - 1) * pageSize + 1; place <= rankCount && place <= pageIndex * pageSize; ++place)
        page.append(rowAt(place));

    const QJsonObject ext = ranking.value(QStringLiteral("rankTypeExt")).toObject();
    const QJsonObject guide = m_guides.value(wid).toObject();
    // Unlike in rowAt, a guide missing from the fixtures gets no made-up name or phone: an
    // undefined value leaves its key out of the object. The three "guider" keys are all lower case
    // here, and JSON keys are case-sensitive, so code reading the list rows cannot read them by
    // the same names.
    QJsonObject personal{{"pid", pid},
                         {"activityId", activityId},
                         {"cycleActivityId", cycle},
                         {"homeWid", wid.toLongLong()},
                         {"homeName", guide.value(QStringLiteral("name"))},
                         {"homePhone", guide.value(QStringLiteral("phone"))},
                         {"guiderwid", wid.toLongLong()},
                         {"guidername", guide.value(QStringLiteral("name"))},
                         {"guiderphone", guide.value(QStringLiteral("phone"))},
                         {"refundRate", ranking.value(QStringLiteral("refundRate"))},
                         {"activityOrderRank", orderRank},
                         {"activityRefundRate", ext.value(QStringLiteral("activityRefundRate"))}};
    // A place of 0, a place beyond the count or a session without a wid counts as not ranked. The
    // check also keeps rowAt within its range, since place 0 would look up reward index -1.
    if (ownPlace > 0 && ownPlace <= rankCount && !wid.isEmpty()) {
        const QJsonObject own = rowAt(ownPlace);
        personal.insert(QStringLiteral("isRank"), true);
        personal.insert(QStringLiteral("isMatchAmount"), true);
        personal.insert(QStringLiteral("rankNum"), ownPlace);
        personal.insert(QStringLiteral("rankAmount"), own.value(QStringLiteral("rankAmount")));
        personal.insert(QStringLiteral("openCardNum"), own.value(QStringLiteral("openCardNum")));
        personal.insert(QStringLiteral("rewardAmount"), own.value(QStringLiteral("rewardAmount")));
        // The reward shows as soon as the guide is ranked, but the actual one stays 0 until the
        // period has ended.
        personal.insert(QStringLiteral("actualRewardAmount"), periodEnded ? own.value(QStringLiteral("rewardAmount")) : QJsonValue(0));
    } else {
        // Someone not ranked gets fixed figures, including how much is still lacking, and no
        // "rankNum" at all.
        personal.insert(QStringLiteral("isRank"), false);
        personal.insert(QStringLiteral("isMatchAmount"), false);
        personal.insert(QStringLiteral("rankAmount"), 800.5);
        personal.insert(QStringLiteral("openCardNum"), 1);
        personal.insert(QStringLiteral("lessRankAmount"), 1200.5);
        personal.insert(QStringLiteral("lessOpenCardNum"), 3);
        personal.insert(QStringLiteral("rewardAmount"), 0);
        personal.insert(QStringLiteral("actualRewardAmount"), 0);
    }
    return SandboxJsonText::success(QJsonObject{
        {"personalData", personal},
        {"paginationData", QJsonObject{{"pageSize", pageSize}, {"pageNum", pageIndex}, {"totalCount", rankCount}, {"pageList", page}}}});
}

QJsonObject SandboxRankingActivities::noticeAnswer(const QString &store) const
{
    const QJsonObject storeObject = m_stores.value(store).toObject();
    // Switched off, then the store's own configuration of the fixtures, then a test's.
    QJsonObject notice = rankingMerged(m_noticeOff, storeObject.value(QStringLiteral("notice")).toObject());
    // Set after the store's own notice, so that cannot change these two fields; a test's setting
    // is merged later and can.
    notice.insert(QStringLiteral("pid"), SandboxJsonText::integer(storeObject.value(QStringLiteral("pid")), 0));
    notice.insert(QStringLiteral("activityId"), storeObject.value(QStringLiteral("noticeActivityId")).toInteger());
    std::lock_guard lock(m_mutex);
    return SandboxJsonText::success(rankingMerged(notice, m_notices.value(store)));
}

// Merges a test's setting over the store's fixture entry. There is no layer of switched-off
// defaults beneath, as noticeAnswer has, so a setting for a store without an entry is answered
// with just the keys it contains.
QJsonObject SandboxRankingActivities::groupAnswer(const QString &store) const
{
    const QJsonObject storeObject = m_stores.value(store).toObject();
    const QJsonObject entry = storeObject.value(QStringLiteral("group")).toObject();
    std::lock_guard lock(m_mutex);
    const QJsonObject set = m_groupEntries.value(store);
    // A store without the event still answers, with every switch off.
    if (entry.isEmpty() && set.isEmpty())
        return SandboxJsonText::success(QJsonObject{{"activityId", 0}, {"isShowActivityEnterImg", 0},
                                                    {"isOpenNotice", 0}, {"isOpenFloat", 0}});
    return SandboxJsonText::success(rankingMerged(entry, set));
}
