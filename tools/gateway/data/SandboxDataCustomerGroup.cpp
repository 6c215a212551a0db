/*
 * Answers the customer group statistics path by picking the fixture entry that best fits the
 * request. answer() wraps what answerFor() builds: the scope check comes first, and its normalised
 * parameters, not the raw body, are then compared with the entries. The entries are loaded at
 * construction and stay constant, so only the scope holds state that reset() restores.
 */
#include "SandboxDataCustomerGroup.h"

#include "SandboxJsonText.h"

#include <QDir>

namespace {
const QString kSdcgAnalyze = QString::fromLatin1(SandboxDataCustomerGroup::AnalyzePath);

QJsonArray sdcgAnswers(const QString &fixturesDir)
{
    // A missing or mistyped "answers" reads as an empty array, and allowed requests then succeed
    // with empty data.
    const QJsonObject fixture =
        SandboxJsonText::readObject(QDir(fixturesDir).filePath(QStringLiteral("data_customer_group.json")));
    return fixture.value(QStringLiteral("answers")).toArray();
}
} // namespace

SandboxDataCustomerGroup::SandboxDataCustomerGroup(const QString &fixturesDir)
    : m_answers(sdcgAnswers(fixturesDir)), m_scope(fixturesDir)
{
}

bool SandboxDataCustomerGroup::handles(const QString &routeKey) const
{
    return SandboxDataScope::route(routeKey) == kSdcgAnalyze;
}

bool SandboxDataCustomerGroup::claims(const RequestContext &request) const
{
    // Path requests only: an API name that happens to read the same is another service's.
    return !request.isApi && handles(request.routeKey);
}

SandboxAnswer SandboxDataCustomerGroup::answer(const RequestContext &request)
{
    return SandboxAnswer::json(answerFor(request.json, request.sessionWid));
}

void SandboxDataCustomerGroup::reset()
{
    m_scope.reset();
}

QJsonObject SandboxDataCustomerGroup::answerFor(const QJsonObject &body, const QString &sessionWid) const
{
    const SandboxDataScope::Scope scope = m_scope.check(body, sessionWid);
    if (!scope.allowed)
        return scope.refusal;
    const QString view = scope.bizType == 1 ? QStringLiteral("guide") : QStringLiteral("store");

    // Starts below zero so that an entry naming nothing but its view, which scores 0, can still
    // win as the default; one that also names a fitting dateType scores 1 and replaces it.
    int bestNamed = -1;
    QJsonObject best;
    for (const QJsonValue &entry : m_answers) {
        const QJsonObject match = entry.toObject().value(QStringLiteral("match")).toObject();
        if (match.value(QStringLiteral("view")).toString() != view)
            continue;
        int named = 0;
        bool fits = true;
        for (auto it = match.begin(); it != match.end(); ++it) {
            if (it.key() == QLatin1String("view"))
                continue;
            const QJsonValue sent = scope.param.value(it.key());
            if (SandboxJsonText::text(sent) != SandboxJsonText::text(it.value())) {
                fits = false;
                break;
            }
            ++named;
        }
        if (fits && named > bestNamed) {
            bestNamed = named;
            best = entry.toObject().value(QStringLiteral("data")).toObject();
        }
    }
    // With no fitting entry this is still a success, carrying an empty object.
    return SandboxJsonText::success(best);
}
