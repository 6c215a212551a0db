#include "SandboxGuideContribution.h"

#include "SandboxJsonText.h"

#include <QDir>
#include <QJsonArray>

namespace {
const QString kSgcSaleInfo = QString::fromLatin1(SandboxGuideContribution::SaleInfoPath);
const QString kSgcCustomers = QString::fromLatin1(SandboxGuideContribution::CustomerListPath);
} // namespace

SandboxGuideContribution::SandboxGuideContribution(const QString &fixturesDir)
    : m_fixture(SandboxJsonText::readObject(QDir(fixturesDir).filePath(QStringLiteral("guide_sales.json")))),
      m_scope(fixturesDir)
{
}

bool SandboxGuideContribution::handles(const QString &routeKey) const
{
    const QString key = SandboxDataScope::route(routeKey);
    return key == kSgcSaleInfo || key == kSgcCustomers;
}

bool SandboxGuideContribution::claims(const RequestContext &request) const
{
    return !request.isApi && handles(request.routeKey);
}

SandboxAnswer SandboxGuideContribution::answer(const RequestContext &request)
{
    return SandboxAnswer::json(answerFor(SandboxDataScope::route(request.routeKey), request.json, request.sessionWid));
}

void SandboxGuideContribution::reset()
{
    m_scope.reset();
}

QJsonObject SandboxGuideContribution::answerFor(const QString &route, const QJsonObject &body, const QString &sessionWid) const
{
    const SandboxDataScope::Scope scope = m_scope.checkAs(body, sessionWid, 1);
    if (!scope.allowed)
        return scope.refusal;
    const QJsonArray customers = m_fixture.value(QStringLiteral("customers")).toObject().value(scope.guideWid).toArray();

    if (route == kSgcSaleInfo) {
        const QString cycle = SandboxJsonText::text(scope.param.value(QStringLiteral("cycleId")));
        QJsonObject figures = m_fixture.value(QStringLiteral("own")).toObject().value(scope.guideWid).toObject()
                                  .value(cycle).toObject();
        if (figures.isEmpty())
            figures = QJsonObject{{"shopGuidePerformDetailData", QJsonObject()}, {"shopGuideSetting", 0}};
        figures.insert(QStringLiteral("customerData"), customers.isEmpty() ? QJsonValue(QJsonObject()) : customers.first());
        figures.insert(QStringLiteral("total"), QString::number(customers.size()));
        return SandboxJsonText::success(figures);
    }

    const auto page = SandboxJsonText::page(scope.param);
    if (!page)
        return SandboxJsonText::error(SandboxDataScope::BadRequestCode, QStringLiteral("分页参数错误"));
    const QString key = SandboxJsonText::text(scope.param.value(QStringLiteral("searchKey")));
    QJsonArray found;
    for (const QJsonValue &value : customers) {
        const QJsonObject customer = value.toObject();
        if (key.isEmpty() || customer.value(QStringLiteral("customerName")).toString().contains(key)
            || customer.value(QStringLiteral("telephoneNum")).toString().contains(key))
            found.append(customer);
    }
    QJsonArray pageList;
    for (qint64 i = (page->index - 1) * page->size; i < found.size() && i < page->index * page->size; ++i)
        pageList.append(found.at(i));
    return SandboxJsonText::success(QJsonObject{{"pageList", pageList},
                                                {"totalCount", found.size()},
                                                {"myClientContributionListDesc", m_fixture.value(QStringLiteral("contributionDesc"))}});
}
