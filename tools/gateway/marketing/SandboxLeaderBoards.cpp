/*
 * Serves leaderboard events from fixtures: an event's page, its tree of boards, and one board's
 * ranks with the session account's own standing. The constructor indexes events by id and walks
 * each tree to note the boards and their types, and that data is not changed afterwards. answer()
 * records the request and then passes it to answerFor(), which validates it and picks page(), the
 * stored tree or ranks(). The mutex guards only the request list, while start times come from the
 * separate clock.
 */
#include "SandboxLeaderBoards.h"

#include "SandboxJsonText.h"

#include <QDir>

namespace {
constexpr qint64 kLeaderBoardsMinute = 60000;

// Notes every board (a node of the fourth level) of `node` with its type.
void leaderBoardsCollect(const QJsonObject &node, int level, QHash<qint64, qint64> &boards)
{
    // The root enters as level 1, so the fourth level is reached after three steps down. Recursion
    // stops there, and a branch that ends earlier adds no board.
    if (level == 4) {
        // The map is shared by all events, so board ids must be unique across trees; a repeated id
        // would take the type inserted last.
        boards.insert(node.value(QStringLiteral("id")).toInteger(), node.value(QStringLiteral("type")).toInteger());
        return;
    }
    for (const QJsonValue &child : node.value(QStringLiteral("subList")).toArray())
        leaderBoardsCollect(child.toObject(), level + 1, boards);
}

QString leaderBoardsText(const QJsonObject &object, const char *key)
{
    return SandboxJsonText::text(object.value(QLatin1String(key)));
}
} // namespace

// Events, headers, ranks and board types are filled only here, which is why the const methods read
// them without taking the mutex.
SandboxLeaderBoards::SandboxLeaderBoards(const QString &fixturesDir)
{
    const QJsonObject fixtures = SandboxJsonText::readObject(QDir(fixturesDir).filePath(QStringLiteral("leader_boards.json")));
    m_headers = fixtures.value(QStringLiteral("headers")).toObject();
    m_ranks = fixtures.value(QStringLiteral("ranks")).toObject();
    const QJsonObject events = fixtures.value(QStringLiteral("events")).toObject();
    for (auto it = events.begin(); it != events.end(); ++it) {
        const QJsonObject event = it.value().toObject();
        m_events.insert(it.key().toLongLong(), event);
        leaderBoardsCollect(event.value(QStringLiteral("tree")).toObject(), 1, m_boardTypes);
    }
}

bool SandboxLeaderBoards::handles(const QString &routeKey) const
{
    // The names are matched exactly as they arrive, with no prefix or slash removed.
    return routeKey == QLatin1String(PageApi) || routeKey == QLatin1String(ListApi) || routeKey == QLatin1String(RanksApi);
}

SandboxAnswer SandboxLeaderBoards::answer(const RequestContext &request)
{
    {
        // The lock covers just the append and is released before the answer is built. Requests are
        // recorded ahead of validation, so refused ones appear in requests() too.
        std::lock_guard lock(m_mutex);
        m_requests.append(QJsonObject{{"route", request.routeKey},
                                      {"sessionWid", request.sessionWid},
                                      {"param", request.json.value(QStringLiteral("param"))}});
    }
    return SandboxAnswer::json(answerFor(request));
}

// Clears the recorded requests and resets the clock. The fixture data stays, since no request
// changes it.
void SandboxLeaderBoards::reset()
{
    m_clock.reset();
    std::lock_guard lock(m_mutex);
    m_requests.clear();
}

void SandboxLeaderBoards::setNow(qint64 ms) { m_clock.setNow(ms); }
void SandboxLeaderBoards::advance(qint64 ms) { m_clock.advance(ms); }
qint64 SandboxLeaderBoards::now() const { return m_clock.now(); }

// Counts from the clock's anchor() and not from now(). With an anchor of 1800000000000 ms, -2880
// minutes is -172800000 ms and gives 1799827200 s, while +2880 gives 1800172800 s. An unknown id
// isn't reported here, so check it first, as answerFor() does.
qint64 SandboxLeaderBoards::startTime(qint64 activityId) const
{
    const QJsonObject page = m_events.value(activityId).value(QStringLiteral("page")).toObject();
    const qint64 anchor = m_clock.anchor();
    // A running event began two days before the anchor; a preheat one starts its minutes after.
    const qint64 minutes = SandboxJsonText::integer(page.value(QStringLiteral("startInMinutes")), -2880);
    return (anchor + minutes * kLeaderBoardsMinute) / 1000;
}

QList<QJsonObject> SandboxLeaderBoards::requests() const
{
    // The list is copied under the lock, so the caller can walk it while other threads go on
    // appending.
    std::lock_guard lock(m_mutex);
    return m_requests;
}

// Checks run in a fixed order: session, then "param", then the id's range, then whether the id
// exists. A request with several faults gets the code of the first one.
QJsonObject SandboxLeaderBoards::answerFor(const RequestContext &request) const
{
    if (request.sessionWid.isEmpty())
        return SandboxJsonText::error(NoSessionCode, QStringLiteral("请先登录"));
    const QJsonValue paramValue = request.json.value(QStringLiteral("param"));
    // "param" is required on all of these routes, so a missing or null one is refused here.
    if (!paramValue.isObject())
        return SandboxJsonText::error(BadRequestCode, QStringLiteral("参数格式不正确"));
    const QJsonObject param = paramValue.toObject();

    if (request.routeKey == QLatin1String(RanksApi)) {
        const qint64 boardId = SandboxJsonText::integer(param.value(QStringLiteral("leaderboardId")), 0);
        if (boardId <= 0)
            return SandboxJsonText::error(BadRequestCode, QStringLiteral("榜单编号不正确"));
        // Existence is judged by the trees and not by the ranks fixture, so a board that is listed
        // but has no ranks still gets an answer.
        if (!m_boardTypes.contains(boardId))
            return SandboxJsonText::error(NoBoardCode, QStringLiteral("榜单不存在"));
        return SandboxJsonText::success(ranks(boardId, request.sessionWid));
    }

    // The page and the tree routes share this id check and the event lookup below.
    const qint64 activityId = SandboxJsonText::integer(param.value(QStringLiteral("activityId")), 0);
    if (activityId <= 0)
        return SandboxJsonText::error(BadRequestCode, QStringLiteral("活动编号不正确"));
    const auto event = m_events.constFind(activityId);
    if (event == m_events.constEnd())
        return SandboxJsonText::error(NoActivityCode, QStringLiteral("活动不存在"));
    if (request.routeKey == QLatin1String(PageApi)) {
        QJsonObject shown = page(*event, request);
        // The start is computed for each request, so it follows the clock; page() has removed the
        // relative minutes it comes from.
        shown.insert(QStringLiteral("activityStartTime"), startTime(activityId));
        return SandboxJsonText::success(shown);
    }
    // Whatever is neither the ranks nor the page route ends here, so callers should ask handles()
    // first.
    return SandboxJsonText::success(event->value(QStringLiteral("tree")).toObject());
}

// Works on a copy of the fixture's page, so the placeholders remain in the stored event and each
// request gets its own gateway address.
QJsonObject SandboxLeaderBoards::page(const QJsonObject &event, const RequestContext &request) const
{
    QJsonObject page = event.value(QStringLiteral("page")).toObject();
    page.remove(QStringLiteral("startInMinutes"));
    for (const char *key : {"backgroundImgUrl", "ruleImgUrl"}) {
        // The address is const and replace() edits in place, hence the extra copy below. A missing
        // picture key is still inserted, as an empty string.
        const QString address = page.value(QLatin1String(key)).toString();
        page.insert(QLatin1String(key), QString(address).replace(QStringLiteral("{{GATEWAY}}"), request.gatewayAddress));
    }
    return page;
}

// Builds the rows and the personal block in one pass. A board without a ranks entry yields an
// empty object, hence no rows and a personal block that is not up.
QJsonObject SandboxLeaderBoards::ranks(qint64 boardId, const QString &sessionWid) const
{
    const qint64 type = m_boardTypes.value(boardId);
    const QJsonObject board = m_ranks.value(QString::number(boardId)).toObject();
    const QJsonObject gap = board.value(QStringLiteral("gap")).toObject();
    const QString yuan = QStringLiteral("¥");

    QJsonArray rows;
    // These values describe an account that is off the board, and the loop overwrites some of them
    // when it finds the account's row. The gap texts stay as the fixture gives them either way,
    // and "isOtherUp" depends on the "otherUp" key being present, not on its value.
    QJsonObject personal{{"isUp", false},
                         {"rank", 0},
                         {"amount", QStringLiteral("0.00")},
                         {"amountUnit", yuan},
                         {"orderCount", 0},
                         {"rewardAmount", QStringLiteral("0.00")},
                         {"rewardAmountUnit", yuan},
                         {"amountGap", leaderBoardsText(gap, "amountGap")},
                         {"amountGapUnit", leaderBoardsText(gap, "amountGapUnit")},
                         {"orderCountGap", leaderBoardsText(gap, "orderCountGap")},
                         {"isOtherUp", board.contains(QStringLiteral("otherUp"))},
                         {"upOtherDesc", leaderBoardsText(board, "otherUp")}};
    const QJsonArray fixtureRows = board.value(QStringLiteral("rows")).toArray();
    for (qsizetype i = 0; i < fixtureRows.size(); ++i) {
        const QJsonObject row = fixtureRows.at(i).toObject();
        // Compared with the session's account, so an id sent in the body has no influence on whose
        // standing is shown.
        const bool self = leaderBoardsText(row, "wid") == sessionWid;
        const QString reward = leaderBoardsText(row, "reward");
        // The rank is the position in the fixture's list, which must therefore already be in
        // ranking order: index 0 becomes rank 1. Nothing is sorted by amount or order count here.
        rows.append(QJsonObject{{"rank", i + 1},
                                {"brand", row.value(QStringLiteral("brand"))},
                                {"guideName", row.value(QStringLiteral("guideName"))},
                                {"guidePhone", row.value(QStringLiteral("guidePhone"))},
                                {"orderCount", row.value(QStringLiteral("orderCount"))},
                                {"paidAmount", row.value(QStringLiteral("paidAmount"))},
                                {"rewardAmount", yuan + reward},
                                {"isSelf", self}});
        // If several rows carry the account, each is marked as self and the last one decides the
        // personal block.
        if (self) {
            personal.insert(QStringLiteral("isUp"), true);
            personal.insert(QStringLiteral("rank"), i + 1);
            personal.insert(QStringLiteral("amount"), leaderBoardsText(row, "paidAmount"));
            personal.insert(QStringLiteral("orderCount"), row.value(QStringLiteral("orderCount")));
            // Stored without the currency sign because the personal block has its own unit field.
            // A reward of "12.50" is "12.50" here and "¥12.50" in the row.
            personal.insert(QStringLiteral("rewardAmount"), reward);
        }
    }
    // The headers are keyed by type as text, so boards of one type share their titles. A type
    // without an entry gives an empty header array.
    return QJsonObject{{"header", m_headers.value(QString::number(type)).toArray()}, {"personal", personal}, {"data", rows}};
}
