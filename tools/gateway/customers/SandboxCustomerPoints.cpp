/*
 * Reads a customer's points account and raises or lowers the points of a list of customers. A
 * request passes from answer() to answerFor(), which runs the access checks and then branches to
 * modify() or accountInfo(). Figures are held in memory only for customers already changed; for
 * the others startingPoints() works the number out from the fixtures. m_mutex guards the changed
 * figures, the ledger rows and the next log id. It is not recursive, so code that holds it must
 * not call points() or pointRecords().
 */
#include "SandboxCustomerPoints.h"

#include "SandboxCustomerAccess.h"
#include "SandboxJsonText.h"

#include <QDateTime>
#include <QDir>

namespace {
const QString kPointsZodudPrefix = QStringLiteral("/zodud");
// Either of these two rights is enough for modify(); the account route asks for neither.
constexpr const char *kPointsStoreRight = "zoDud#work.customermanage#modifyIntegral";
constexpr const char *kPointsGuideRight = "zoDud#work.mycustomer#modifyIntegral";
// Upper bound of "changePoint" for one customer in one request; the bound itself is still
// accepted.
constexpr qint64 kPointsMostPerChange = 99'999'999;

// "/ec/…" whichever way the path came: with or without the business prefix and leading "/".
QString pointsRoute(const QString &routeKey)
{
    QString key = routeKey;
    // The "/" belongs to the test, so a path such as "/zodudx/ec" keeps its beginning.
    // "/zodud/ec/a" and "ec/a" both come out as "/ec/a", the form of the route constants.
    if (key.startsWith(kPointsZodudPrefix + QLatin1Char('/')))
        key = key.mid(kPointsZodudPrefix.size());
    if (!key.startsWith(QLatin1Char('/')))
        key.prepend(QLatin1Char('/'));
    return key;
}
} // namespace

// The details fixture is read here once and not again by reset(), so a changed file needs a new
// object.
SandboxCustomerPoints::SandboxCustomerPoints(const QString &fixturesDir)
    : m_fixturesDir(fixturesDir)
    , m_details(SandboxJsonText::readObject(QDir(fixturesDir).filePath(QStringLiteral("customer_details.json"))))
{
}

SandboxCustomerPoints::~SandboxCustomerPoints() = default;

bool SandboxCustomerPoints::handles(const QString &routeKey) const
{
    const QString key = pointsRoute(routeKey);
    return key == QLatin1String(AccountInfoRoute) || key == QLatin1String(ModifyPointRoute);
}

SandboxAnswer SandboxCustomerPoints::answer(const RequestContext &request)
{
    return SandboxAnswer::json(answerFor(request));
}

// Forgetting the changed figures is enough to go back to the start, because points() then finds
// nothing and the fixtures' numbers apply again.
void SandboxCustomerPoints::reset()
{
    std::lock_guard lock(m_mutex);
    m_points.clear();
    m_records.clear();
    m_nextLogId = 1;
}

// JSON object keys are text, so wids are written as digits here and parsed back in restoreState().
// Only changed customers appear.
QJsonObject SandboxCustomerPoints::state() const
{
    std::lock_guard lock(m_mutex);
    QJsonObject points;
    for (auto it = m_points.begin(); it != m_points.end(); ++it)
        points.insert(QString::number(it.key()), it.value());
    QJsonObject records;
    for (auto it = m_records.begin(); it != m_records.end(); ++it)
        records.insert(QString::number(it.key()), it.value());
    return QJsonObject{{"points", points}, {"records", records}, {"nextLogId", m_nextLogId}};
}

// Replaces what is held rather than merging into it. An entry whose key is no number, or whose
// value has the wrong type, is dropped and the others are still restored.
void SandboxCustomerPoints::restoreState(const QJsonObject &state)
{
    std::lock_guard lock(m_mutex);
    m_points.clear();
    m_records.clear();
    const QJsonObject points = state.value(QStringLiteral("points")).toObject();
    for (auto it = points.begin(); it != points.end(); ++it) {
        bool ok = false;
        const qint64 wid = it.key().toLongLong(&ok);
        if (ok && it.value().isDouble())
            m_points.insert(wid, it.value().toInteger());
    }
    const QJsonObject records = state.value(QStringLiteral("records")).toObject();
    for (auto it = records.begin(); it != records.end(); ++it) {
        bool ok = false;
        const qint64 wid = it.key().toLongLong(&ok);
        if (ok && it.value().isArray())
            m_records.insert(wid, it.value().toArray());
    }
    // Log ids stay at 1 or above, since modify() answers "pointLogId" 0 for a change it refused.
    m_nextLogId = std::max<qint64>(1, SandboxJsonText::integer(state.value(QStringLiteral("nextLogId")), 1));
}

// An empty result means "never changed" and differs from 0, which is a real balance after
// everything was deducted. Callers fall back to the starting points only for the former.
std::optional<qint64> SandboxCustomerPoints::points(qint64 wid) const
{
    std::lock_guard lock(m_mutex);
    const auto it = m_points.constFind(wid);
    if (it == m_points.constEnd())
        return std::nullopt;
    return *it;
}

QJsonArray SandboxCustomerPoints::pointRecords(qint64 wid) const
{
    std::lock_guard lock(m_mutex);
    return m_records.value(wid);
}

qint64 SandboxCustomerPoints::startingPoints(qint64 wid, const QJsonObject &record) const
{
    // An override counts only when it is a JSON number, 0 included; given as text or missing, it
    // leaves the book's "point" in force. Touches no guarded member, so modify() may call it while
    // holding the lock.
    const QJsonValue override = m_details.value(QStringLiteral("overrides")).toObject().value(QString::number(wid)).toObject().value(
        QStringLiteral("currentPoint"));
    if (override.isDouble())
        return override.toInteger();
    return record.value(QStringLiteral("point")).toInteger();
}

QJsonObject SandboxCustomerPoints::answerFor(const RequestContext &request)
{
    QJsonObject param;
    if (auto refusal = SandboxCustomerAccess::refuseRequest(request, &param))
        return *refusal;
    // Whatever is not the change route is treated as the account route, so a route added to
    // handles() needs its own branch here.
    if (pointsRoute(request.routeKey) == QLatin1String(ModifyPointRoute))
        return modify(request, param);
    qint64 wid = 0;
    QJsonObject record;
    if (auto refusal = SandboxCustomerAccess::refuseCustomerId(m_fixturesDir, request, param.value(QStringLiteral("queryWid")),
                                                               QStringLiteral("无权查看该客户"), &wid, &record))
        return *refusal;
    return SandboxJsonText::success(accountInfo(wid, record));
}

// Takes the lock only inside points(), so it must be called without it. A customer who is no
// member gets an empty rank name even when the record carries a rank id.
QJsonObject SandboxCustomerPoints::accountInfo(qint64 wid, const QJsonObject &record) const
{
    const bool member = record.value(QStringLiteral("membership")).toBool();
    const QString rank = SandboxJsonText::text(record.value(QStringLiteral("cardRankId")));
    const qint64 points = this->points(wid).value_or(startingPoints(wid, record));
    return QJsonObject{
        {"wid", wid},
        {"pid", record.value(QStringLiteral("pid")).toInteger()},
        {"nickName", record.value(QStringLiteral("nickname")).toString(record.value(QStringLiteral("nickName")).toString())},
        {"headUrl", record.value(QStringLiteral("headUrl")).toString()},
        {"isMembership", member},
        {"rankName", member ? m_details.value(QStringLiteral("rankNames")).toObject().value(rank).toString() : QString()},
        {"currentPoint", points},
        // The book keeps balances in cents.
        {"currentAmount", double(record.value(QStringLiteral("balance")).toInteger()) / 100.0}};
}

// Works in two passes: first every customer is checked and its record collected, then the changes
// are made under the lock. A refusal in the first pass therefore leaves all points as they were,
// while too few points in the second pass fail only that customer.
QJsonObject SandboxCustomerPoints::modify(const RequestContext &request, const QJsonObject &param)
{
    const QString store = SandboxJsonText::text(param.value(QStringLiteral("storeId")));
    if (!SandboxCustomerAccess::storeHoldsAny(m_fixturesDir, param, {kPointsStoreRight, kPointsGuideRight}))
        return SandboxJsonText::error(NoRightCode, QStringLiteral("当前账号没有修改积分的权限"));
    const qint64 operatorType = SandboxJsonText::integer(param.value(QStringLiteral("operatorType")), 0);
    // 1 raises and 2 lowers; the direction comes from here alone, as "changePoint" must be
    // positive.
    if (operatorType != 1 && operatorType != 2)
        return SandboxJsonText::error(BadRequestCode, QStringLiteral("请选择增加或扣减积分"));
    const qint64 change = SandboxJsonText::integer(param.value(QStringLiteral("changePoint")), 0);
    if (change <= 0 || change > kPointsMostPerChange)
        return SandboxJsonText::error(BadRequestCode, QStringLiteral("请输入正确的积分数量"));
    const QJsonArray wids = param.value(QStringLiteral("widList")).toArray();
    if (wids.isEmpty())
        return SandboxJsonText::error(BadRequestCode, QStringLiteral("请选择客户"));
    QList<std::pair<qint64, QJsonObject>> customers;
    for (const QJsonValue &value : wids) {
        const qint64 wid = SandboxJsonText::integer(value, 0);
        QJsonObject record;
        if (auto refusal = SandboxCustomerAccess::refuseCustomer(m_fixturesDir, request, wid,
                                                                 QStringLiteral("无权修改该客户的积分"), &record))
            return *refusal;
        customers.append({wid, record});
    }
    const QString reason = SandboxJsonText::text(param.value(QStringLiteral("changeReason")));
    // Taken once, so all ledger rows of one request carry the same time.
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    bool allSuccess = true;
    QJsonArray entries;
    // Held for the whole loop, so no other request can change a balance between reading it and
    // writing the new one, and log ids follow the order of the list.
    std::lock_guard lock(m_mutex);
    for (const auto &[wid, record] : customers) {
        const auto held = m_points.constFind(wid);
        // The held figure wins over the fixtures. Each entry starts from what the entry before
        // left behind.
        const qint64 before = held != m_points.constEnd() ? *held : startingPoints(wid, record);
        const qint64 signedChange = operatorType == 1 ? change : -change;
        QJsonObject entry{{"wid", wid},
                          {"pid", record.value(QStringLiteral("pid")).toInteger()},
                          {"mid", 0},
                          {"source", 1},
                          {"type", operatorType},
                          {"changePoint", change}};
        // Example: with 50 points, lowering by 60 gives -10 and is refused, and the entry reports
        // the unchanged 50. Lowering by 50 gives 0 and is allowed. A refused entry uses up no log
        // id and writes no ledger row.
        if (before + signedChange < 0) {
            allSuccess = false;
            entry.insert(QStringLiteral("pointLogId"), 0);
            entry.insert(QStringLiteral("currentPoint"), before);
            entry.insert(QStringLiteral("code"), QString::fromLatin1(RefusedCode));
            entry.insert(QStringLiteral("messege"), QStringLiteral("积分不足，扣减失败"));
            entries.append(entry);
            continue;
        }
        const qint64 after = before + signedChange;
        const qint64 logId = m_nextLogId++;
        m_points.insert(wid, after);
        // operator[] creates an empty array at a customer's first change; the reference writes
        // straight into the hash.
        QJsonArray &rows = m_records[wid];
        // Put in front because pointRecords() hands the rows out newest first. "changeValue" is
        // signed here, for example -30, whereas the answer's "changePoint" stays 30 beside its
        // "type".
        rows.prepend(QJsonObject{{"changeReason", reason},
                                 {"changeTime", now},
                                 {"storeId", store},
                                 {"channelId", 0},
                                 {"channel", QStringLiteral("手动调整")},
                                 {"changeValue", signedChange},
                                 {"bizChannel", operatorType == 1 ? QStringLiteral("增加积分") : QStringLiteral("扣减积分")},
                                 {"flowId", logId},
                                 {"leftAmount", after},
                                 {"tradeType", operatorType == 1 ? QStringLiteral("ADD") : QStringLiteral("DEDUCT")},
                                 {"code", QString::number(logId)},
                                 {"memberId", record.value(QStringLiteral("mid")).toString()},
                                 {"wid", wid},
                                 {"operator", request.sessionWid},
                                 {"pid", QString::number(record.value(QStringLiteral("pid")).toInteger())},
                                 {"remarks", reason}});
        entry.insert(QStringLiteral("pointLogId"), logId);
        entry.insert(QStringLiteral("currentPoint"), after);
        entry.insert(QStringLiteral("code"), QStringLiteral("0"));
        entry.insert(QStringLiteral("messege"), QStringLiteral("修改成功"));
        entries.append(entry);
    }
    return SandboxJsonText::success(QJsonObject{{"allSuccess", allSuccess}, {"changePointList", entries}});
}
