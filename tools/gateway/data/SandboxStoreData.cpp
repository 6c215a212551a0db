/*
 * Answers four store data paths from one fixture: the filter groups, the fiscal periods and the
 * two trends. answerFor picks the branch by route, and each branch runs its own scope check,
 * because the right needed depends on the route and, for fiscal periods, on the request's
 * "queryType". Guide data is looked up by the guide the scope returns, not by one named in the
 * request. The fixture is read once and not changed, so reset concerns the scope alone.
 */
#include "SandboxStoreData.h"

#include "SandboxJsonText.h"

#include <QDir>
#include <QJsonArray>

namespace {
const QString kSsdSelection = QString::fromLatin1(SandboxStoreData::SelectionPagePath);
const QString kSsdFiscal = QString::fromLatin1(SandboxStoreData::GuideFiscalPath);
const QString kSsdStoreTrend = QString::fromLatin1(SandboxStoreData::StoreTrendPath);
const QString kSsdGuideTrend = QString::fromLatin1(SandboxStoreData::GuideTrendPath);
} // namespace

SandboxStoreData::SandboxStoreData(const QString &fixturesDir)
    : m_fixture(SandboxJsonText::readObject(QDir(fixturesDir).filePath(QStringLiteral("store_data.json")))),
      m_scope(fixturesDir)
{
}

bool SandboxStoreData::handles(const QString &routeKey) const
{
    // Normalised before comparing, so that the prefixed and bare forms of a path match the same
    // constants.
    const QString key = SandboxDataScope::route(routeKey);
    return key == kSsdSelection || key == kSsdFiscal || key == kSsdStoreTrend || key == kSsdGuideTrend;
}

bool SandboxStoreData::claims(const RequestContext &request) const
{
    // Path requests only: an API name that happens to read the same is another service's.
    return !request.isApi && handles(request.routeKey);
}

SandboxAnswer SandboxStoreData::answer(const RequestContext &request)
{
    // The route is normalised again, as handles keeps its result to itself and answerFor compares
    // with the bare paths.
    return SandboxAnswer::json(answerFor(SandboxDataScope::route(request.routeKey), request.json, request.sessionWid));
}

void SandboxStoreData::reset()
{
    m_scope.reset();
}

QJsonObject SandboxStoreData::answerFor(const QString &route, const QJsonObject &body, const QString &sessionWid) const
{
    if (route == kSsdSelection) {
        const SandboxDataScope::Scope scope = m_scope.check(body, sessionWid);
        if (!scope.allowed)
            return scope.refusal;
        const QJsonObject selection = m_fixture.value(QStringLiteral("selection")).toObject();
        // Only business type 1 selects the guide's filters; the other types share the store's.
        const QString view = scope.bizType == 1 ? QStringLiteral("guide") : QStringLiteral("store");
        return SandboxJsonText::success(QJsonObject{{"filterList", selection.value(view).toArray()}});
    }

    if (route == kSsdStoreTrend || route == kSsdGuideTrend)
        return trendAnswer(route == kSsdGuideTrend, body, sessionWid);

    const QJsonObject param = body.value(QStringLiteral("param")).toObject();
    // Any route not matched above is treated as the fiscal one. The type is read before the scope
    // check because it decides which check to make; a missing one becomes 0 and is refused.
    const qint64 queryType = SandboxJsonText::integer(param.value(QStringLiteral("queryType")), 0);
    if (queryType != 1 && queryType != 2) {
        // Still no answer without a session.
        const SandboxDataScope::Scope scope = m_scope.checkAs(body, sessionWid, 0);
        // Only a missing session takes precedence over the wrong type. Other refusals are passed
        // over, since without a valid type it is not settled which right the request needs.
        if (!scope.allowed && scope.refusal.value(QStringLiteral("errcode")).toString()
                                  == QLatin1String(SandboxDataScope::NoSessionCode))
            return scope.refusal;
        return SandboxJsonText::error(SandboxDataScope::BadRequestCode, QStringLiteral("查询类型错误"));
    }
    // Type 2 asks for the guide's view (1), type 1 for the store's (0).
    const SandboxDataScope::Scope scope = m_scope.checkAs(body, sessionWid, queryType == 2 ? 1 : 0);
    if (!scope.allowed)
        return scope.refusal;
    const QJsonObject fiscal = m_fixture.value(QStringLiteral("fiscal")).toObject();
    if (queryType == 1)
        return SandboxJsonText::success(fiscal.value(QStringLiteral("store")).toObject());
    const QJsonObject guides = fiscal.value(QStringLiteral("guides")).toObject();
    const QJsonValue own = guides.value(scope.guideWid);
    // A guide without an entry gets a success with an empty year list and no selected year or
    // cycle.
    return SandboxJsonText::success(own.isObject() ? own.toObject() : QJsonObject{{"fiscalYearList", QJsonArray()}});
}

// The one flag sets both the right that is checked and the fixture branch that is read, which
// keeps the two in step.
QJsonObject SandboxStoreData::trendAnswer(bool guide, const QJsonObject &body, const QString &sessionWid) const
{
    const SandboxDataScope::Scope scope = m_scope.checkAs(body, sessionWid, guide ? 1 : 0);
    if (!scope.allowed)
        return scope.refusal;
    const qint64 trendType = SandboxJsonText::integer(scope.param.value(QStringLiteral("trendType")), 0);
    // The kind is only checked for range: 0, which a missing value becomes, and 5 are refused,
    // while 1 to 4 all lead to the same lines.
    if (trendType < 1 || trendType > 4)
        return SandboxJsonText::error(SandboxDataScope::BadRequestCode, QStringLiteral("趋势类型错误"));
    const QJsonObject trend = m_fixture.value(QStringLiteral("trend")).toObject();
    const QJsonObject cycles = guide ? trend.value(QStringLiteral("guides")).toObject().value(scope.guideWid).toObject()
                                     : trend.value(QStringLiteral("store")).toObject();
    const QString cycleId = scope.param.value(QStringLiteral("cycleId")).toString();
    // An unknown guide or cycle falls through the lookups to an empty array, so it is answered as
    // a success without lines.
    return SandboxJsonText::success(QJsonObject{{"data", cycles.value(cycleId).toArray()}});
}
