/*
 * Serves a guide's income and settlement lists page by page. Both come from the fixture, and
 * settlements reported through addSettlement() by the reward account are put in front of the
 * fixture's own. Those additions are kept per guide in m_added, under m_mutex, until reset().
 * answerFor() checks the scope, then the paging, and only then gathers the list.
 */
#include "SandboxGuideRewardRecords.h"

#include "SandboxJsonText.h"

#include <QDir>

SandboxGuideRewardRecords::SandboxGuideRewardRecords(const QString &fixturesDir)
    : m_fixture(SandboxJsonText::readObject(QDir(fixturesDir).filePath(QStringLiteral("guide_rewards.json")))),
      m_scope(fixturesDir)
{
}

bool SandboxGuideRewardRecords::handles(const QString &routeKey) const
{
    return routeKey == QLatin1String(IncomeApi) || routeKey == QLatin1String(SettleApi);
}

bool SandboxGuideRewardRecords::claims(const RequestContext &request) const
{
    return request.isApi && handles(request.routeKey);
}

SandboxAnswer SandboxGuideRewardRecords::answer(const RequestContext &request)
{
    return SandboxAnswer::json(answerFor(request.routeKey, request.json, request.sessionWid));
}

void SandboxGuideRewardRecords::reset()
{
    std::lock_guard lock(m_mutex);
    m_added.clear();
    m_scope.reset();
}

void SandboxGuideRewardRecords::addSettlement(const QString &wid, const QString &settleNo, const QString &amount,
                                              qint64 timeMs)
{
    std::lock_guard lock(m_mutex);
    // The first settlement of a guide creates the list. The reference is used under the lock
    // alone, as another insertion could invalidate it.
    QJsonArray &added = m_added[wid];
    // Prepending keeps the newest settlement first, so it shows on page 1.
    added.prepend(QJsonObject{{"settleNo", settleNo},
                              {"settleTime", QString::number(timeMs)},
                              {"settleAmount", amount},
                              {"settleStatus", 1},
                              {"desc", QString()}});
}

QJsonObject SandboxGuideRewardRecords::answerFor(const QString &api, const QJsonObject &body,
                                                 const QString &sessionWid) const
{
    const SandboxDataScope::Scope scope = m_scope.checkAs(body, sessionWid, 1);
    if (!scope.allowed)
        return scope.refusal;
    const auto page = SandboxJsonText::page(scope.param);
    if (!page)
        return SandboxJsonText::error(SandboxDataScope::BadRequestCode, QStringLiteral("分页参数错误"));
    QJsonArray all;
    if (api == QLatin1String(SettleApi)) {
        std::lock_guard lock(m_mutex);
        // This takes a copy under the lock, so the paging below can run after the lock is
        // released.
        all = m_added.value(scope.guideWid);
        for (const QJsonValue &each : m_fixture.value(QStringLiteral("settle")).toArray())
            all.append(each);
    } else {
        // Every name other than SettleApi gets the income list, which is the same for each guide
        // and needs no lock.
        all = m_fixture.value(QStringLiteral("income")).toArray();
    }
    QJsonArray rows;
    const qint64 from = (page->index - 1) * page->size;
    // With 12 entries, index 2 and size 5 give entries 5 to 9. Past the end the page is empty
    // while totalCount stays 12.
    for (qint64 i = from; i < all.size() && i < from + page->size; ++i)
        rows.append(all.at(int(i)));
    return SandboxJsonText::success(QJsonObject{{"pageList", rows},
                                                {"pageSize", page->size},
                                                {"pageNum", page->index},
                                                {"totalCount", all.size()}});
}
