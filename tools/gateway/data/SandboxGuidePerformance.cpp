/*
 * Answers store and guide performance queries from one JSON fixture that is loaded in the
 * constructor and stays const. After claims() accepts a request, answer() normalises its route and
 * passes it to answerFor(), which checks the scope before it assembles anything. Queries about one
 * guide go through a further check in visibleGuide(), which also finds the guide's row. Setting
 * overrides per store are kept apart from the fixture under m_mutex and win over it until reset().
 */
#include "SandboxGuidePerformance.h"

#include "SandboxJsonText.h"

#include <QDir>
#include <QJsonArray>

namespace {
const QString kSgpStore = QString::fromLatin1(SandboxGuidePerformance::StoreDataPath);
const QString kSgpList = QString::fromLatin1(SandboxGuidePerformance::PerformListPath);
const QString kSgpRoyalty = QString::fromLatin1(SandboxGuidePerformance::RoyaltyPath);
const QString kSgpDetail = QString::fromLatin1(SandboxGuidePerformance::PerformDetailPath);
const QString kSgpCalculate = QString::fromLatin1(SandboxGuidePerformance::CalculatePath);

// `base` comes by value, so the caller's object stays unchanged, and keys in `over` win: {a:1,
// b:2} with {b:3} gives {a:1, b:3}. The merge is one level deep; a nested object is replaced
// whole.
QJsonObject sgpMerged(QJsonObject base, const QJsonObject &over)
{
    for (auto it = over.begin(); it != over.end(); ++it)
        base.insert(it.key(), it.value());
    return base;
}
} // namespace

SandboxGuidePerformance::SandboxGuidePerformance(const QString &fixturesDir)
    : m_fixture(SandboxJsonText::readObject(QDir(fixturesDir).filePath(QStringLiteral("guide_performance.json")))),
      m_scope(fixturesDir)
{
}

bool SandboxGuidePerformance::handles(const QString &routeKey) const
{
    // answer() applies the same route() call, so both agree on which spelling of a path is meant.
    const QString key = SandboxDataScope::route(routeKey);
    return key == kSgpStore || key == kSgpList || key == kSgpRoyalty || key == kSgpDetail || key == kSgpCalculate;
}

bool SandboxGuidePerformance::claims(const RequestContext &request) const
{
    // A matching path that arrives as an API call is left to other services.
    return !request.isApi && handles(request.routeKey);
}

SandboxAnswer SandboxGuidePerformance::answer(const RequestContext &request)
{
    return SandboxAnswer::json(answerFor(SandboxDataScope::route(request.routeKey), request.json, request.sessionWid));
}

void SandboxGuidePerformance::reset()
{
    // m_mutex guards m_settings alone, so the scope is reset before the lock is taken.
    m_scope.reset();
    std::lock_guard lock(m_mutex);
    m_settings.clear();
}

void SandboxGuidePerformance::setShopGuideSetting(const QString &storeId, qint64 setting)
{
    std::lock_guard lock(m_mutex);
    m_settings.insert(storeId, setting);
}

QJsonObject SandboxGuidePerformance::storeOf(const QString &storeId) const
{
    // A missing step yields an empty object, so an unknown store has no guides and no setting of
    // its own instead of failing.
    return m_fixture.value(QStringLiteral("stores")).toObject().value(storeId).toObject();
}

qint64 SandboxGuidePerformance::settingOf(const QString &storeId) const
{
    {
        // The block ends the lock before the fixture is read, which needs none because it is
        // const. Searching for the entry, not testing its value, lets an override of 0 count.
        std::lock_guard lock(m_mutex);
        if (const auto it = m_settings.constFind(storeId); it != m_settings.cend())
            return *it;
    }
    return SandboxJsonText::integer(storeOf(storeId).value(QStringLiteral("shopGuideSetting")), 3);
}

QJsonObject SandboxGuidePerformance::figuresOf(const QString &cycleId) const
{
    const QJsonValue figures = m_fixture.value(QStringLiteral("figures")).toObject().value(cycleId);
    // An entry that is absent or not an object falls back to "otherCycle", so the caller gets
    // figures for an unknown cycle too.
    return figures.isObject() ? figures.toObject() : m_fixture.value(QStringLiteral("otherCycle")).toObject();
}

QJsonObject SandboxGuidePerformance::visibleGuide(const SandboxDataScope::Scope &scope, const QString &wid,
                                                  const QString &sessionWid, QJsonObject *refusal) const
{
    // A manager holds the store statistics right there; anyone else is asking about themselves.
    const bool manager = m_scope.check(QJsonObject{{"param", QJsonObject{{"storeId", scope.storeId}}}}, sessionWid).allowed;
    if (manager || wid == sessionWid) {
        // The search stays within the scope's store, so even a manager finds no guide of another
        // store. A missing right and an unknown wid end in the same refusal, which does not tell
        // the asker whether the guide exists.
        for (const QJsonValue &row : storeOf(scope.storeId).value(QStringLiteral("guides")).toArray()) {
            if (row.toObject().value(QStringLiteral("wid")).toString() == wid)
                return row.toObject();
        }
    }
    *refusal = SandboxJsonText::error(NoGuideCode, QStringLiteral("无权查看该导购的业绩"));
    return {};
}

QJsonObject SandboxGuidePerformance::answerFor(const QString &route, const QJsonObject &body, const QString &sessionWid) const
{
    // Store figures, the ranking and the plan are the store's; a guide's own figures need only
    // the guide statistics right.
    const bool aboutOneGuide = route == kSgpDetail || route == kSgpCalculate;
    SandboxDataScope::Scope scope = m_scope.checkAs(body, sessionWid, 0);
    // The second check is tried just for the routes about one guide. If both fail, the refusal
    // returned is that of the second.
    if (!scope.allowed && aboutOneGuide)
        scope = m_scope.checkAs(body, sessionWid, 1);
    if (!scope.allowed)
        return scope.refusal;
    const QJsonObject store = storeOf(scope.storeId);
    const qint64 setting = settingOf(scope.storeId);
    const QString cycleId = SandboxJsonText::text(scope.param.value(QStringLiteral("cycleId")));

    if (route == kSgpRoyalty)
        return SandboxJsonText::success(m_fixture.value(QStringLiteral("royalty")).toObject());

    if (route == kSgpStore) {
        QJsonObject figures = figuresOf(cycleId);
        // Inserted after the cycle's figures, so the store's own setting and package replace keys
        // of the same name.
        figures.insert(QStringLiteral("shopGuideSetting"), setting);
        figures.insert(QStringLiteral("ecPackageId"), store.value(QStringLiteral("ecPackageId")));
        return SandboxJsonText::success(figures);
    }

    if (route == kSgpList) {
        const qint64 index = SandboxJsonText::integer(scope.param.value(QStringLiteral("pageIndex")), 1);
        const qint64 size = SandboxJsonText::integer(scope.param.value(QStringLiteral("pageSize")), 10);
        if (index < 1 || size < 1 || size > 50)
            return SandboxJsonText::error(SandboxDataScope::BadRequestCode, QStringLiteral("分页参数错误"));
        const QJsonArray guides = store.value(QStringLiteral("guides")).toArray();
        QJsonArray page;
        // Pages count from 1. With 23 guides, index 3 and size 10, i runs from 20 to 22. A page
        // past the end gives an empty list, still with the full totalCount.
        for (qint64 i = (index - 1) * size; i < qMin<qint64>(guides.size(), index * size); ++i)
            page.append(guides.at(i));
        return SandboxJsonText::success(QJsonObject{
            {"shopGuideSetting", setting},
            {"paginationData", QJsonObject{{"pageList", page}, {"totalCount", guides.size()}}}});
    }

    // One guide: whom the session may see, whatever "guideId" the body names.
    const QString wid = SandboxJsonText::text(scope.param.value(QStringLiteral("guiderWid")));
    QJsonObject refusal;
    const QJsonObject row = visibleGuide(scope, wid, sessionWid, &refusal);
    // An empty row is the sign that visibleGuide() has filled `refusal`.
    if (row.isEmpty())
        return refusal;
    if (route == kSgpCalculate) {
        const QString kind = SandboxJsonText::text(scope.param.value(QStringLiteral("commissionType")));
        const QJsonValue calculation = m_fixture.value(QStringLiteral("calculate")).toObject().value(kind);
        // The kind is looked up as a key of "calculate", so one without an object there is refused
        // as a bad request.
        if (!calculation.isObject())
            return SandboxJsonText::error(SandboxDataScope::BadRequestCode, QStringLiteral("提成类型错误"));
        return SandboxJsonText::success(calculation.toObject());
    }
    // The order decides which value wins: cycle figures, then the common "detail", then the
    // guide's own row, then the inserts below. This is also where a route that matched no test
    // above ends up, so callers must pass one that handles() accepts.
    QJsonObject detail = sgpMerged(figuresOf(cycleId), m_fixture.value(QStringLiteral("detail")).toObject());
    detail = sgpMerged(detail, row);
    detail.insert(QStringLiteral("shopGuideSetting"), setting);
    // Derived from the fixture's keys, not from a clock: a cycle with figures of its own gives
    // false.
    detail.insert(QStringLiteral("inThisCycle"), !m_fixture.value(QStringLiteral("figures")).toObject().contains(cycleId));
    detail.insert(QStringLiteral("achievementRanking"), SandboxJsonText::text(row.value(QStringLiteral("achievementRanking"))));
    return SandboxJsonText::success(detail);
}
