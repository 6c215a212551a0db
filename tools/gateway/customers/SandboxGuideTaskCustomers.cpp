/*
 * Answers guide follow-up task requests from JSON fixtures plus a little changing state guarded by
 * one mutex. For every quest and store a customer sits either on the to-visit list or on the
 * visited side. answer() goes through answerFor(), which checks the session and the "param" shape
 * before it picks a handler by route. Sending visit messages ends in recordVisit(), which moves
 * customers from the first side to the second, so the next list, progress and related task answers
 * show it. reset() rebuilds the state from the fixtures; state() and restoreState() carry the
 * visited side across runs.
 */
#include "SandboxGuideTaskCustomers.h"

#include "SandboxCustomerBook.h"
#include "SandboxJsonText.h"

#include <QDateTime>
#include <QJsonArray>

#include <algorithm>

namespace {
// The one session account whose clue list is filled from the fixtures; it is text because it is
// compared with sessionWid as it stands.
const QString gtcsCluesGuide = QStringLiteral("10006");

// Gives the request's store as text, since the quests' stores, the visit modes, the clues and the
// new clue counts are all keyed by text.
QString gtcsStore(const QJsonObject &param)
{
    return SandboxJsonText::text(param.value(QStringLiteral("storeId")));
}
} // namespace

SandboxGuideTaskCustomers::SandboxGuideTaskCustomers(const QString &fixturesDir)
    : m_fixturesDir(fixturesDir)
    , m_fixtures(SandboxJsonText::readObject(fixturesDir + QStringLiteral("/guide_task_customers.json")))
{
    // The customer book is read here just for the genders, which customerRow() needs for each row;
    // a customer without "filters" or "gender" is kept with 0.
    const QJsonObject book = SandboxJsonText::readObject(fixturesDir + QStringLiteral("/customers.json"));
    for (const QJsonValue &customer : book.value(QStringLiteral("customers")).toArray()) {
        const QJsonObject object = customer.toObject();
        m_genders.insert(SandboxJsonText::integer(object.value(QStringLiteral("wid")), 0),
                         SandboxJsonText::integer(object.value(QStringLiteral("filters")).toObject().value(QStringLiteral("gender")), 0));
    }
    // Must come last: reset() fills the quests and counts out of m_fixtures, which the initializer
    // list has loaded by now.
    reset();
}

// Compares whole route names, case included. A route added here also needs its own branch in
// answerFor(), because whatever is left over there is answered as the new clue count.
bool SandboxGuideTaskCustomers::handles(const QString &route) const
{
    for (const char *api : {CustomerListApi, VisitSettingApi, VisitSmsApi, RelatedTasksApi, ProgressApi, ClueListApi,
                            NewClueCountApi}) {
        if (route == QLatin1String(api))
            return true;
    }
    return false;
}

// The progress route is claimed by quest id as well as by name: an id that is not in m_quests
// makes this false, and so leaves the request unclaimed here. A missing id reads as -1. The other
// routes need just their name.
bool SandboxGuideTaskCustomers::claims(const RequestContext &request) const
{
    if (!handles(request.routeKey))
        return false;
    if (request.routeKey != QLatin1String(ProgressApi))
        return true;
    const qint64 questId = SandboxJsonText::integer(
        request.json.value(QStringLiteral("param")).toObject().value(QStringLiteral("cyclicQuestId")), -1);
    std::lock_guard lock(m_mutex);
    return std::any_of(m_quests.cbegin(), m_quests.cend(), [questId](const Quest &quest) { return quest.id == questId; });
}

// Puts the state back to the fixtures. The lists are cleared first, so a repeated call does not
// double the quests, and counts set through setNewClueCount() are dropped.
void SandboxGuideTaskCustomers::reset()
{
    std::lock_guard lock(m_mutex);
    m_quests.clear();
    for (const QJsonValue &value : m_fixtures.value(QStringLiteral("quests")).toArray()) {
        const QJsonObject object = value.toObject();
        Quest quest;
        quest.id = SandboxJsonText::integer(object.value(QStringLiteral("cyclicQuestId")), 0);
        quest.title = object.value(QStringLiteral("title")).toString();
        quest.guideWid = SandboxJsonText::text(object.value(QStringLiteral("guideWid")));
        const QJsonObject stores = object.value(QStringLiteral("stores")).toObject();
        for (auto it = stores.begin(); it != stores.end(); ++it) {
            QuestStore store;
            for (const QJsonValue &wid : it->toObject().value(QStringLiteral("toVisit")).toArray())
                store.toVisit.append(SandboxJsonText::integer(wid, 0));
            const QJsonObject visited = it->toObject().value(QStringLiteral("visited")).toObject();
            // A QJsonObject iterates in key order, so the visited customers start out sorted by
            // wid as text, not by their times: "1002" comes before "999". Later visits go in front
            // of them.
            for (auto v = visited.begin(); v != visited.end(); ++v) {
                store.visitedOrder.append(v.key().toLongLong());
                store.visited.insert(v.key().toLongLong(), v->toString());
            }
            quest.stores.insert(it.key(), store);
        }
        m_quests.append(quest);
    }
    m_newClueCount.clear();
    const QJsonObject counts = m_fixtures.value(QStringLiteral("newClueCount")).toObject();
    for (auto it = counts.begin(); it != counts.end(); ++it)
        m_newClueCount.insert(it.key(), it->toInt());
    m_visits = 0;
}

// Saves the visited side as one flat list, in visitedOrder, so that restoring by appending gives
// the same order. The to-visit side is not written, since restoreState() derives it; new clue
// counts and the visit counter are not kept either.
QJsonObject SandboxGuideTaskCustomers::state() const
{
    std::lock_guard lock(m_mutex);
    QJsonArray moves;
    for (const Quest &quest : m_quests) {
        for (auto it = quest.stores.begin(); it != quest.stores.end(); ++it) {
            for (qint64 wid : it->visitedOrder)
                moves.append(QJsonObject{{QStringLiteral("quest"), quest.id}, {QStringLiteral("store"), it.key()},
                                         {QStringLiteral("wid"), wid}, {QStringLiteral("time"), it->visited.value(wid)}});
        }
    }
    return {{QStringLiteral("visited"), moves}};
}

// Starts from the fixtures and replays the saved visits. Example: the fixtures have 11 and 12 to
// visit and 13 visited, the state lists 12, 13. The first entry sends 13 back, giving 11, 12, 13
// to visit; then 12 and 13 are taken out in turn, leaving 11 to visit and 12, 13 visited. A
// quest's store without any entry keeps the fixtures' visited side.
void SandboxGuideTaskCustomers::restoreState(const QJsonObject &state)
{
    // reset() locks m_mutex itself, so it has to return before the lock below is taken; a mutex
    // that is not recursive would deadlock otherwise.
    reset();
    std::lock_guard lock(m_mutex);
    QSet<QString> touched;
    for (const QJsonValue &value : state.value(QStringLiteral("visited")).toArray()) {
        const QJsonObject move = value.toObject();
        const qint64 questId = SandboxJsonText::integer(move.value(QStringLiteral("quest")), 0);
        const QString storeId = move.value(QStringLiteral("store")).toString();
        const qint64 wid = SandboxJsonText::integer(move.value(QStringLiteral("wid")), 0);
        for (Quest &quest : m_quests) {
            // Entries for a quest or store that the fixtures no longer have are skipped. The
            // contains() test also matters for the next step, as operator[] would create an empty
            // store.
            if (quest.id != questId || !quest.stores.contains(storeId))
                continue;
            QuestStore &store = quest.stores[storeId];
            // The state lists every visited customer of the task in order: it replaces the
            // fixtures' visited side.
            const QString touchedKey = QString::number(quest.id) + QLatin1Char('/') + storeId;
            // Done at the first entry of a quest's store and not again, or each further entry
            // would wipe the ones restored before it.
            if (!touched.contains(touchedKey)) {
                touched.insert(touchedKey);
                for (qint64 earlier : std::as_const(store.visitedOrder)) {
                    if (!store.toVisit.contains(earlier))
                        store.toVisit.append(earlier);
                }
                store.visitedOrder.clear();
                store.visited.clear();
            }
            store.toVisit.removeAll(wid);
            // A wid listed twice keeps its first place in the order and takes the time of the
            // later entry.
            if (!store.visited.contains(wid))
                store.visitedOrder.append(wid);
            store.visited.insert(wid, move.value(QStringLiteral("time")).toString());
        }
    }
}

// Moves the customers to the visited side in every quest this guide has at this store, so one
// message can advance several quests. It locks m_mutex itself, so callers must not hold it.
void SandboxGuideTaskCustomers::recordVisit(const QString &storeId, const QString &guideWid, const QList<qint64> &wids)
{
    // Read once, so that all customers of one call get the same time, to the minute.
    const QString now = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm"));
    std::lock_guard lock(m_mutex);
    // Counts calls, not customers: it goes up even when no customer is moved.
    ++m_visits;
    for (Quest &quest : m_quests) {
        if (quest.guideWid != guideWid || !quest.stores.contains(storeId))
            continue;
        QuestStore &store = quest.stores[storeId];
        for (qint64 wid : wids) {
            // removeAll() returns how many entries it took out. With 0 the customer is not waiting
            // in this quest, or was visited before, and then keeps the earlier time and place;
            // this also covers a wid given twice.
            if (!store.toVisit.removeAll(wid))
                continue;
            // The newest goes to the front. The wids are prepended one by one, so a call with 11,
            // 12 leaves the order 12, 11.
            store.visitedOrder.prepend(wid);
            store.visited.insert(wid, now);
        }
    }
}

// The first quest with this id decides. A store it does not have gives a default, empty
// QuestStore, and so false.
bool SandboxGuideTaskCustomers::isVisited(qint64 questId, const QString &storeId, qint64 wid) const
{
    std::lock_guard lock(m_mutex);
    for (const Quest &quest : m_quests) {
        if (quest.id == questId)
            return quest.stores.value(storeId).visited.contains(wid);
    }
    return false;
}

// The number of recordVisit() calls since the last reset(), which restoreState() also runs.
int SandboxGuideTaskCustomers::visits() const
{
    std::lock_guard lock(m_mutex);
    return m_visits;
}

// Overrides the fixtures' count for the store until the next reset().
void SandboxGuideTaskCustomers::setNewClueCount(const QString &storeId, int count)
{
    std::lock_guard lock(m_mutex);
    m_newClueCount.insert(storeId, count);
}

SandboxAnswer SandboxGuideTaskCustomers::answer(const RequestContext &request)
{
    return SandboxAnswer::json(answerFor(request));
}

QJsonObject SandboxGuideTaskCustomers::answerFor(const RequestContext &request)
{
    if (request.sessionWid.isEmpty())
        return SandboxJsonText::error(NoSessionCode, QStringLiteral("请先登录"));
    const QJsonValue paramValue = request.json.value(QStringLiteral("param"));
    // A missing or null "param" counts as an empty object, so each route's own defaults apply; a
    // text, number or array is refused.
    if (!paramValue.isUndefined() && !paramValue.isNull() && !paramValue.isObject())
        return SandboxJsonText::error(BadRequestCode, QStringLiteral("参数格式不正确"));
    const QJsonObject param = paramValue.toObject();
    const QString store = gtcsStore(param);
    const QString key = request.routeKey;
    if (key == QLatin1String(CustomerListApi))
        return customerList(request, param, store);
    if (key == QLatin1String(VisitSettingApi)) {
        // A store without an entry gets an empty list of modes, not an error.
        const QJsonArray modes = m_fixtures.value(QStringLiteral("visitModes")).toObject().value(store).toArray();
        return SandboxJsonText::success(QJsonObject{{QStringLiteral("visitMode"), modes}});
    }
    if (key == QLatin1String(VisitSmsApi)) {
        const QJsonArray wids = param.value(QStringLiteral("customerWids")).toArray();
        if (wids.isEmpty())
            return SandboxJsonText::error(BadRequestCode, QStringLiteral("请选择客户"));
        QList<qint64> sent;
        // All customers are checked before any is recorded, so one bad or hidden wid refuses the
        // whole request and changes nothing. An unreadable wid becomes 0 and is refused like an
        // unknown one.
        for (const QJsonValue &value : wids) {
            const qint64 wid = SandboxJsonText::integer(value, 0);
            if (wid <= 0 || SandboxCustomerBook::customer(m_fixturesDir, wid).isEmpty())
                return SandboxJsonText::error(BadRequestCode, QStringLiteral("客户编号不正确"));
            if (!SandboxCustomerBook::canSee(m_fixturesDir, request, wid))
                return SandboxJsonText::error(OtherGuideCode, QStringLiteral("无权查看该客户"));
            sent.append(wid);
        }
        // Customers who wait in none of the guide's quests are skipped in there, and the answer is
        // still a success.
        recordVisit(store, request.sessionWid, sent);
        return SandboxJsonText::success(QJsonObject{{QStringLiteral("isSuccess"), true}});
    }
    if (key == QLatin1String(RelatedTasksApi))
        return relatedTasks(request, param, store);
    if (key == QLatin1String(ProgressApi))
        return progress(request, param, store);
    if (key == QLatin1String(ClueListApi))
        return clues(request, param, store);
    // Reached by the one handled route without a branch above, the new clue count; a store without
    // a count gives 0.
    std::lock_guard lock(m_mutex);
    return SandboxJsonText::success(QJsonObject{{QStringLiteral("total"), m_newClueCount.value(store)}});
}

// Reads m_quests without locking: the caller must hold m_mutex, as customerList() does when it
// comes here through customerRow(). Quests of any guide count, on either side of the store.
QStringList SandboxGuideTaskCustomers::relatedTitles(const QString &store, qint64 wid) const
{
    QStringList titles;
    for (const Quest &quest : m_quests) {
        const auto it = quest.stores.constFind(store);
        if (it != quest.stores.constEnd() && (it->toVisit.contains(wid) || it->visited.contains(wid)))
            titles.append(quest.title);
    }
    return titles;
}

// Builds one list row; m_mutex must be held, because relatedTitles() and the quest are read
// without a lock.
QJsonObject SandboxGuideTaskCustomers::customerRow(const Quest &quest, const QString &store, qint64 wid,
                                                   bool visited) const
{
    const QJsonObject customer = SandboxCustomerBook::customer(m_fixturesDir, wid);
    QString nick = customer.value(QStringLiteral("nickname")).toString();
    if (nick.isEmpty())
        nick = customer.value(QStringLiteral("nickName")).toString();
    QStringList titles = relatedTitles(store, wid);
    // The fixtures' extra tasks come after the quests held here, the same order relatedTasks()
    // uses.
    for (const QJsonValue &extra :
         m_fixtures.value(QStringLiteral("relatedTasks")).toObject().value(QString::number(wid)).toArray())
        titles.append(extra.toObject().value(QStringLiteral("title")).toString());
    // All titles are sent, and "moreCyclicQuest" just says there are more than three: false for 3
    // titles, true for 4. A customer without "headUrl" gets a row without that key, as Qt drops
    // undefined values.
    QJsonObject row{{QStringLiteral("customerWid"), wid},
                    {QStringLiteral("headUrl"), customer.value(QStringLiteral("headUrl"))},
                    {QStringLiteral("customerNick"), nick},
                    {QStringLiteral("customerPhone"), customer.value(QStringLiteral("phone")).toString()},
                    {QStringLiteral("customerGender"), m_genders.value(wid)},
                    {QStringLiteral("relateCyclicQuest"), QJsonArray::fromStringList(titles)},
                    {QStringLiteral("moreCyclicQuest"), titles.size() > 3},
                    {QStringLiteral("visitStatus"), visited ? 1 : 0},
                    {QStringLiteral("canVisit"), !visited}};
    if (visited)
        row.insert(QStringLiteral("lastRevisitTime"), quest.stores.value(store).visited.value(wid));
    return row;
}

QJsonObject SandboxGuideTaskCustomers::customerList(const RequestContext &request, const QJsonObject &param,
                                                    const QString &store)
{
    const qint64 questId = SandboxJsonText::integer(param.value(QStringLiteral("cyclicQuestId")), -1);
    const qint64 status = SandboxJsonText::integer(param.value(QStringLiteral("visitStatus")), -1);
    const qint64 pageSize = SandboxJsonText::integer(param.value(QStringLiteral("pageSize")), 10);
    const qint64 pageIndex = SandboxJsonText::integer(param.value(QStringLiteral("pageIndex")), 1);
    // 0 lists the customers to visit, 1 the visited ones, 999 both. A missing status reads as -1
    // and is refused, so there is no default.
    if (status != 0 && status != 1 && status != 999)
        return SandboxJsonText::error(BadRequestCode, QStringLiteral("回访状态不正确"));
    if (pageSize <= 0 || pageIndex <= 0)
        return SandboxJsonText::error(BadRequestCode, QStringLiteral("分页参数不正确"));
    const QString search = SandboxJsonText::text(param.value(QStringLiteral("customerSearch")));
    std::lock_guard lock(m_mutex);
    // The quest must have both the id and the store; a known quest asked for at another store is
    // answered as not existing. Whose quest it is gets checked afterwards, with a code of its own.
    const auto quest = std::find_if(m_quests.cbegin(), m_quests.cend(),
                                    [&](const Quest &q) { return q.id == questId && q.stores.contains(store); });
    if (quest == m_quests.cend())
        return SandboxJsonText::error(NoTaskCode, QStringLiteral("任务不存在"));
    if (quest->guideWid != request.sessionWid)
        return SandboxJsonText::error(OtherGuideCode, QStringLiteral("无权查看该任务的客户"));
    // value() returns a copy, and the const reference keeps that copy alive to the end of the
    // method.
    const QuestStore &held = quest->stores.value(store);
    QJsonArray rows;
    const auto add = [&](qint64 wid, bool visited) {
        // Customers the session may not see are left out before paging, so they do not show in
        // "totalCount" either.
        if (!SandboxCustomerBook::canSee(m_fixturesDir, request, wid))
            return;
        const QJsonObject row = customerRow(*quest, store, wid, visited);
        // The search text applies to status 999 alone; with 0 or 1 it is ignored. It matches any
        // part of the nickname or phone, case included.
        if (status == 999 && !search.isEmpty() && !row.value(QStringLiteral("customerNick")).toString().contains(search)
            && !row.value(QStringLiteral("customerPhone")).toString().contains(search))
            return;
        rows.append(row);
    };
    if (status == 0 || status == 999) {
        for (qint64 wid : held.toVisit)
            add(wid, false);
    }
    if (status == 1 || status == 999) {
        for (qint64 wid : held.visitedOrder)
            add(wid, true);
    }
    QJsonArray page;
    // With 23 rows and pages of 10, page 2 starts at row 10 and is not finished (20 < 23); page 3
    // starts at 20, holds 3 rows and is finished (30 >= 23). A page past the end is empty and
    // finished.
    const qint64 first = (pageIndex - 1) * pageSize;
    for (qint64 i = first; i < rows.size() && i < first + pageSize; ++i)
        page.append(rows.at(i));
    return SandboxJsonText::success(QJsonObject{{QStringLiteral("pageList"), page},
                                                {QStringLiteral("isFinished"), first + pageSize >= rows.size()},
                                                {QStringLiteral("totalCount"), rows.size()}});
}

QJsonObject SandboxGuideTaskCustomers::relatedTasks(const RequestContext &request, const QJsonObject &param,
                                                    const QString &store)
{
    const qint64 wid = SandboxJsonText::integer(
        param.value(QStringLiteral("queryParameter")).toObject().value(QStringLiteral("customerWid")), -1);
    const qint64 pageSize = SandboxJsonText::integer(param.value(QStringLiteral("pageSize")), 10);
    const qint64 pageIndex = SandboxJsonText::integer(param.value(QStringLiteral("pageIndex")), 1);
    if (wid <= 0 || pageSize <= 0 || pageIndex <= 0)
        return SandboxJsonText::error(BadRequestCode, QStringLiteral("参数不正确"));
    if (!SandboxCustomerBook::canSee(m_fixturesDir, request, wid))
        return SandboxJsonText::error(OtherGuideCode, QStringLiteral("无权查看该客户"));
    QJsonArray tasks;
    {
        // The lock covers just the walk over the quests; the fixtures read afterwards are not
        // changed once constructed.
        std::lock_guard lock(m_mutex);
        for (const Quest &quest : m_quests) {
            const auto it = quest.stores.constFind(store);
            if (it != quest.stores.constEnd() && (it->toVisit.contains(wid) || it->visited.contains(wid)))
                tasks.append(QJsonObject{{QStringLiteral("cyclicQuestId"), QString::number(quest.id)},
                                         {QStringLiteral("title"), quest.title}});
        }
    }
    // Extra tasks are added only for a customer who is in at least one quest at this store;
    // otherwise the list stays empty. customerRow() needs no such test, since its customers come
    // from a quest.
    if (!tasks.isEmpty()) {
        for (const QJsonValue &extra :
             m_fixtures.value(QStringLiteral("relatedTasks")).toObject().value(QString::number(wid)).toArray())
            tasks.append(extra);
    }
    QJsonArray page;
    const qint64 first = (pageIndex - 1) * pageSize;
    for (qint64 i = first; i < tasks.size() && i < first + pageSize; ++i)
        page.append(tasks.at(i));
    return SandboxJsonText::success(
        QJsonObject{{QStringLiteral("pageList"), page}, {QStringLiteral("totalCount"), tasks.size()}});
}

// Returns visited first, then all, counting just the customers the session may see, like the list
// does. With three to visit, one of them hidden, and one visible visited customer it gives 1 and
// 3. No value means no such quest at this store, which differs from a quest with 0 of 0.
std::optional<std::pair<qint64, qint64>> SandboxGuideTaskCustomers::progressOf(const RequestContext &request, qint64 questId,
                                                                            const QString &store) const
{
    std::lock_guard lock(m_mutex);
    for (const Quest &quest : m_quests) {
        if (quest.id != questId || !quest.stores.contains(store))
            continue;
        const QuestStore &held = quest.stores.value(store);
        qint64 all = 0;
        qint64 visited = 0;
        for (qint64 wid : held.toVisit)
            all += SandboxCustomerBook::canSee(m_fixturesDir, request, wid) ? 1 : 0;
        for (qint64 wid : held.visitedOrder) {
            if (SandboxCustomerBook::canSee(m_fixturesDir, request, wid)) {
                ++all;
                ++visited;
            }
        }
        return std::make_pair(visited, all);
    }
    return std::nullopt;
}

QJsonObject SandboxGuideTaskCustomers::progress(const RequestContext &request, const QJsonObject &param,
                                                const QString &store) const
{
    const qint64 questId = SandboxJsonText::integer(param.value(QStringLiteral("cyclicQuestId")), -1);
    // Called before the lock below because progressOf() takes the same mutex; the second lock is
    // for reading the quest's title.
    const std::optional<std::pair<qint64, qint64>> counted = progressOf(request, questId, store);
    std::lock_guard lock(m_mutex);
    for (const Quest &quest : m_quests) {
        if (quest.id != questId || !quest.stores.contains(store) || !counted)
            continue;
        const qint64 visited = counted->first;
        const qint64 all = counted->second;
        const auto kv = [](const QString &key, const QString &value) {
            return QJsonObject{{QStringLiteral("key"), key}, {QStringLiteral("value"), value}};
        };
        // For counts of 1 and 3 the texts become "1/3" and "3人".
        return SandboxJsonText::success(QJsonObject{
            {QStringLiteral("completionQuantityDesc"), QStringLiteral("%1/%2").arg(visited).arg(all)},
            {QStringLiteral("cyclicQuestInfo"), QJsonArray{kv(QStringLiteral("任务名称"), quest.title),
                                                           kv(QStringLiteral("任务类型"), QStringLiteral("客户回访"))}},
            {QStringLiteral("cyclicQuestContent"),
             QJsonArray{kv(QStringLiteral("回访客户"), QStringLiteral("%1人").arg(all))}}});
    }
    return SandboxJsonText::error(NoTaskCode, QStringLiteral("任务不存在"));
}

// Needs no lock: it reads the fixtures and the customer book, not the quests or counts.
QJsonObject SandboxGuideTaskCustomers::clues(const RequestContext &request, const QJsonObject &param,
                                             const QString &store) const
{
    const qint64 pageSize = SandboxJsonText::integer(param.value(QStringLiteral("pageSize")), 10);
    const qint64 pageIndex = SandboxJsonText::integer(param.value(QStringLiteral("pageIndex")), 1);
    if (pageSize <= 0 || pageIndex <= 0)
        return SandboxJsonText::error(BadRequestCode, QStringLiteral("分页参数不正确"));
    // The fixtures' clues are their guide's; anyone else has none.
    const QJsonArray all = request.sessionWid == gtcsCluesGuide
        ? m_fixtures.value(QStringLiteral("clues")).toObject().value(store).toArray()
        : QJsonArray();
    QJsonArray groups;
    const qint64 first = (pageIndex - 1) * pageSize;
    // Paging counts clues, not dates, so one date can be split: three clues of one day with a page
    // size of 2 give a group of two on page 1 and a group of one on page 2.
    for (qint64 i = first; i < all.size() && i < first + pageSize; ++i) {
        QJsonObject clue = all.at(i).toObject();
        // take() also removes the date from the clue, as it belongs to the group.
        const QString date = clue.take(QStringLiteral("date")).toString();
        const qint64 wid = SandboxJsonText::integer(clue.value(QStringLiteral("customerWid")), 0);
        const QJsonObject customer = SandboxCustomerBook::customer(m_fixturesDir, wid);
        clue.insert(QStringLiteral("customerName"), customer.value(QStringLiteral("nickname")).toString());
        clue.insert(QStringLiteral("picUrl"), customer.value(QStringLiteral("headUrl")));
        clue.insert(QStringLiteral("guideWid"), request.sessionWid.toLongLong());
        clue.insert(QStringLiteral("storeId"), store.toLongLong());
        clue.insert(QStringLiteral("bizType"), 1);
        clue.insert(QStringLiteral("bizDataId"), 0);
        clue.insert(QStringLiteral("pid"), 0);
        // A clue joins the last group only when the dates are equal, so the fixtures must keep
        // clues of one date together: dates A, A, B, A would give three groups.
        if (!groups.isEmpty() && groups.last().toObject().value(QStringLiteral("date")).toString() == date) {
            QJsonObject group = groups.last().toObject();
            QJsonArray list = group.value(QStringLiteral("list")).toArray();
            list.append(clue);
            group.insert(QStringLiteral("list"), list);
            // QJsonArray::last() and toArray() give copies here, so the extended group must be
            // written back or the clue would be lost.
            groups.replace(groups.size() - 1, group);
        } else {
            groups.append(QJsonObject{{QStringLiteral("date"), date}, {QStringLiteral("list"), QJsonArray{clue}}});
        }
    }
    // "totalCount" is the number of clues over all pages, while "pageList" holds date groups, so
    // the two are not to be compared.
    return SandboxJsonText::success(QJsonObject{{QStringLiteral("pageList"), groups},
                                                {QStringLiteral("pageSize"), pageSize},
                                                {QStringLiteral("pageNum"), pageIndex},
                                                {QStringLiteral("totalCount"), all.size()}});
}
