/*
 * Answers three routes on a store's tasks from one fixture document read at construction: a
 * filtered, paged list, a reminder that names a completed task once, and an invitation card.
 * answer() refuses bad requests and stores without a fitting right, then hands the parsed body to
 * one handler. The list builds its rows through taskRow(), which turns minute offsets into times
 * around the clock's anchor and may take a revisit task's figures from a callback. The reminded
 * set is the only state saved; it and the callback are guarded by m_mutex, while the fixture
 * objects are only read after construction.
 */
#include "SandboxGuideTasks.h"

#include "SandboxCustomerAccess.h"
#include "SandboxJsonText.h"

#include <QDir>

namespace {
const QString kGuideTasksZodud = QStringLiteral("/zodud");
constexpr qint64 kGuideTasksMinuteMs = 60000;

// Cuts the prefix so both spellings of a path compare equal: "/zodud/ec/x" becomes "/ec/x". The
// slash after the prefix belongs to the test, so "/zodudx/ec" stays as it is.
QString guideTasksRoute(const QString &routeKey)
{
    return routeKey.startsWith(kGuideTasksZodud + QLatin1Char('/')) ? routeKey.mid(kGuideTasksZodud.size()) : routeKey;
}

// A status code of the request: 0, 1 or 999; absent reads as 999 (no filter).
std::optional<qint64> guideTasksStatus(const QJsonValue &value)
{
    // An explicit null counts as absent too.
    if (value.isUndefined() || value.isNull())
        return 999;
    // The fallback -1 is no accepted code, so a value that yields it is refused instead of passing
    // as 0.
    const qint64 code = SandboxJsonText::integer(value, -1);
    if (code == 0 || code == 1 || code == 999)
        return code;
    return std::nullopt;
}

// Ids are compared and keyed as text because the fixtures write some as numbers and some as
// strings.
QString guideTasksId(const QJsonObject &task) { return SandboxJsonText::text(task.value(QStringLiteral("cyclicQuestId"))); }
} // namespace

SandboxGuideTasks::SandboxGuideTasks(const QString &fixturesDir)
    : m_fixturesDir(fixturesDir)
{
    const QJsonObject fixtures = SandboxJsonText::readObject(QDir(fixturesDir).filePath(QStringLiteral("guide_tasks.json")));
    m_guides = fixtures.value(QStringLiteral("guides")).toObject();
    m_stores = fixtures.value(QStringLiteral("stores")).toObject();
}

bool SandboxGuideTasks::handles(const QString &routeKey) const
{
    return routeKey == QLatin1String(ListApi) || routeKey == QLatin1String(RemindApi)
        || guideTasksRoute(routeKey) == QLatin1String(InviteRoute);
}

void SandboxGuideTasks::reset()
{
    // The anchor moves with the clock, so task times and reminders start over together.
    m_clock.reset();
    std::lock_guard lock(m_mutex);
    m_reminded.clear();
}

QJsonObject SandboxGuideTasks::state() const
{
    std::lock_guard lock(m_mutex);
    QJsonArray reminded;
    // A QSet has no fixed order, so the saved array's order may differ between runs;
    // restoreState() does not depend on it.
    for (const QString &key : m_reminded)
        reminded.append(key);
    return QJsonObject{{"reminded", reminded}};
}

void SandboxGuideTasks::restoreState(const QJsonObject &state)
{
    std::lock_guard lock(m_mutex);
    // Clearing first makes the result the saved set and not a union with the current one; a state
    // without "reminded" leaves no task reminded.
    m_reminded.clear();
    for (const QJsonValue &key : state.value(QStringLiteral("reminded")).toArray())
        m_reminded.insert(key.toString());
}

void SandboxGuideTasks::setNow(qint64 ms) { m_clock.setNow(ms); }
void SandboxGuideTasks::advance(qint64 ms) { m_clock.advance(ms); }
qint64 SandboxGuideTasks::now() const { return m_clock.now(); }

qint64 SandboxGuideTasks::endTime(const QString &cyclicQuestId) const
{
    const qint64 anchor = m_clock.anchor();
    // Searches every store, and the first match wins. With an anchor of 1,000,000 ms and
    // "endInMinutes" 90 the answer is 1,000,000 + 90 * 60,000 = 6,400,000.
    for (const QJsonValue &store : m_stores) {
        for (const QJsonValue &task : store[QStringLiteral("tasks")].toArray()) {
            if (guideTasksId(task.toObject()) == cyclicQuestId)
                return anchor + SandboxJsonText::integer(task[QStringLiteral("endInMinutes")], 0) * kGuideTasksMinuteMs;
        }
    }
    return 0;
}

void SandboxGuideTasks::setRevisitProgress(RevisitProgress source)
{
    std::lock_guard lock(m_mutex);
    m_revisitProgress = std::move(source);
}

QJsonObject SandboxGuideTasks::taskRow(const QJsonObject &task, qint64 now, const RequestContext *request,
                                       const QString &store) const
{
    const qint64 anchor = m_clock.anchor();
    const qint64 begin = anchor + SandboxJsonText::integer(task.value(QStringLiteral("beginInMinutes")), 0) * kGuideTasksMinuteMs;
    const qint64 end = anchor + SandboxJsonText::integer(task.value(QStringLiteral("endInMinutes")), 0) * kGuideTasksMinuteMs;
    QJsonObject row;
    for (const char *key : {"cyclicQuestId", "title", "questType", "customerDataRange", "customerDataRangeDesc",
                            "completionQuantityDesc", "completionRate", "questStatus"})
        row.insert(QLatin1String(key), task.value(QLatin1String(key)));
    // Only type 1 asks the callback, and only when a request is given, since the figures depend on
    // the asking session. Otherwise the fixture's figures copied above stay.
    if (request && SandboxJsonText::integer(task.value(QStringLiteral("questType")), 0) == 1) {
        RevisitProgress source;
        {
            std::lock_guard lock(m_mutex);
            // The callback is copied under the lock and called after its release. It runs another
            // service's code, and a call from there back into a method that takes m_mutex would
            // deadlock if the lock were still held.
            source = m_revisitProgress;
        }
        const std::optional<std::pair<qint64, qint64>> held =
            source ? source(*request, guideTasksId(task).toLongLong(), store) : std::nullopt;
        if (held) {
            // With 2 visited of 7 the row reads "2/7人" and a rate of about 0.286; a task with no
            // customers gets 0.0 instead of a division by zero.
            row.insert(QStringLiteral("completionQuantityDesc"), QStringLiteral("%1/%2人").arg(held->first).arg(held->second));
            row.insert(QStringLiteral("completionRate"), held->second > 0 ? double(held->first) / double(held->second) : 0.0);
        }
    }
    row.insert(QStringLiteral("beginTime"), begin);
    row.insert(QStringLiteral("endTime"), end);
    // A task whose end equals now already counts as ended.
    row.insert(QStringLiteral("progressStatus"), end > now ? 0 : 1);
    row.insert(QStringLiteral("dataRange"), 1);
    row.insert(QStringLiteral("assessType"), 1);
    return row;
}

SandboxAnswer SandboxGuideTasks::answer(const RequestContext &request)
{
    QJsonObject param;
    if (const auto refused = SandboxCustomerAccess::refuseRequest(request, &param))
        return SandboxAnswer::json(*refused);
    const QString store = SandboxJsonText::text(param.value(QStringLiteral("storeId")));
    if (!SandboxCustomerAccess::storeHoldsAny(m_fixturesDir, param, {"zoDud#work.guider#all", "zoDud#work.customermanage"}))
        return SandboxAnswer::json(SandboxJsonText::error(NoRightCode, QStringLiteral("当前门店无导购任务权限")));
    if (request.routeKey == QLatin1String(ListApi))
        return SandboxAnswer::json(listAnswer(request, store, param));
    if (request.routeKey == QLatin1String(RemindApi))
        return SandboxAnswer::json(remindAnswer(store, param));
    // No name is tested here: handles() admits just three routes, so the one left is the
    // invitation. A route added to handles() needs its own branch above.
    return SandboxAnswer::json(inviteAnswer(request, store));
}

QJsonObject SandboxGuideTasks::listAnswer(const RequestContext &request, const QString &store, const QJsonObject &param) const
{
    const QJsonValue queryValue = param.value(QStringLiteral("queryParameter"));
    // Absent or null means no filter; a string, number or array is refused because toObject()
    // would silently turn it into an empty query.
    if (!queryValue.isUndefined() && !queryValue.isNull() && !queryValue.isObject())
        return SandboxJsonText::error(BadRequestCode, QStringLiteral("查询条件格式不正确"));
    const QJsonObject query = queryValue.toObject();
    const auto progress = guideTasksStatus(query.value(QStringLiteral("progressStatus")));
    const auto quest = guideTasksStatus(query.value(QStringLiteral("questStatus")));
    if (!progress || !quest)
        return SandboxJsonText::error(BadRequestCode, QStringLiteral("任务状态不正确"));
    const std::optional<SandboxJsonText::Page> paging = SandboxJsonText::page(param);
    if (!paging)
        return SandboxJsonText::error(BadRequestCode, QStringLiteral("分页参数不正确"));
    const qint64 pageSize = paging->size;
    const qint64 pageIndex = paging->index;
    const QString keyword = SandboxJsonText::text(query.value(QStringLiteral("keyword"))).trimmed();

    // The time is read once so that all rows of one answer are judged against the same instant.
    const qint64 current = now();
    QJsonArray matching;
    for (const QJsonValue &value : m_stores.value(store).toObject().value(QStringLiteral("tasks")).toArray()) {
        const QJsonObject row = taskRow(value.toObject(), current, &request, store);
        // The filter reads the built row, not the fixture, because taskRow() works out
        // "progressStatus" from the clock.
        if (*progress != 999 && row.value(QStringLiteral("progressStatus")).toInteger() != *progress)
            continue;
        if (*quest != 999 && SandboxJsonText::integer(row.value(QStringLiteral("questStatus")), 0) != *quest)
            continue;
        if (!keyword.isEmpty() && !row.value(QStringLiteral("title")).toString().contains(keyword, Qt::CaseInsensitive))
            continue;
        matching.append(row);
    }
    QJsonArray page;
    // With 12 matches and a page size of 10, page 2 takes indexes 10 and 11. A page past the end
    // is empty, while "totalCount" still says 12.
    for (qint64 i = (pageIndex - 1) * pageSize; i < matching.size() && i < pageIndex * pageSize; ++i)
        page.append(matching.at(i));
    return SandboxJsonText::success(QJsonObject{
        {"pageList", page}, {"totalCount", matching.size()}, {"pageIndex", pageIndex}, {"pageSize", pageSize}});
}

QJsonObject SandboxGuideTasks::remindAnswer(const QString &store, const QJsonObject &param)
{
    const QJsonValue countValue = param.value(QStringLiteral("remindMsgCount"));
    const qint64 count = countValue.isUndefined() ? 3 : SandboxJsonText::integer(countValue, 0);
    if (count < 1 || count > 20)
        return SandboxJsonText::error(BadRequestCode, QStringLiteral("提醒条数不正确"));
    // Held over the whole loop, so two requests at once cannot both report the same task.
    std::lock_guard lock(m_mutex);
    QJsonArray listed;
    qint64 total = 0;
    for (const QJsonValue &value : m_stores.value(store).toObject().value(QStringLiteral("tasks")).toArray()) {
        const QJsonObject task = value.toObject();
        // The store is part of the key, as in "7002/95005", so the same id at another store is
        // reminded separately.
        const QString key = store + QLatin1Char('/') + guideTasksId(task);
        if (SandboxJsonText::integer(task.value(QStringLiteral("questStatus")), 0) != 1 || m_reminded.contains(key))
            continue;
        ++total;
        // Tasks beyond the requested count are marked as well: with 5 completed and a count of 3,
        // the answer says 5, lists 3 and marks 5, and the next one says 0.
        m_reminded.insert(key);
        if (listed.size() < count)
            listed.append(QJsonObject{{"cyclicQuestId", task.value(QStringLiteral("cyclicQuestId"))},
                                      {"questTitle", task.value(QStringLiteral("title"))}});
    }
    return SandboxJsonText::success(QJsonObject{{"totalCompletionQuestQty", total}, {"completionCyclicQuests", listed}});
}

QJsonObject SandboxGuideTasks::inviteAnswer(const RequestContext &request, const QString &store) const
{
    const QJsonObject storeFixture = m_stores.value(store).toObject();
    const QJsonObject invite = storeFixture.value(QStringLiteral("invite")).toObject();
    const QJsonObject guide = m_guides.value(request.sessionWid).toObject();
    // An empty or missing file name gives null, so no address is built that points at the bare
    // download folder.
    const auto picture = [&request](const QJsonValue &file) {
        const QString name = file.toString();
        return name.isEmpty() ? QJsonValue(QJsonValue::Null)
                              : QJsonValue(request.gatewayAddress + QStringLiteral("/download/") + name);
    };
    QJsonObject data{
        {"guiderName", guide.value(QStringLiteral("guiderName")).toString(QStringLiteral("导购"))},
        {"avatarUrl", picture(guide.value(QStringLiteral("avatar")))},
        {"guiderPhone", guide.value(QStringLiteral("guiderPhone")).toString()},
        {"jobNumber", guide.value(QStringLiteral("jobNumber")).toString()},
        {"guiderWid", request.sessionWid.toLongLong()},
        {"qrCodeFirst", invite.value(QStringLiteral("qrCodeFirst")).toInt(0)},
        {"gzhQrCodePicUrl", picture(invite.value(QStringLiteral("gzh")))},
        {"xcxQrCodePicUrl", picture(invite.value(QStringLiteral("xcx")))},
        {"showTitle", invite.value(QStringLiteral("showTitle")).toString()},
    };
    // A store unknown to the fixtures gets no "storeInfo" at all, while the guide's own data is
    // still answered.
    if (!storeFixture.isEmpty())
        data.insert(QStringLiteral("storeInfo"), QJsonObject{{"storeName", storeFixture.value(QStringLiteral("storeName"))},
                                                             {"merchantName", storeFixture.value(QStringLiteral("merchantName"))}});
    return SandboxJsonText::success(data);
}
