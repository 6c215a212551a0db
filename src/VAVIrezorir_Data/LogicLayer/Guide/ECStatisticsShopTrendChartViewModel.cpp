/*
 * Fetches the lines of a trend chart and answers repeated queries from memory. The page's filter
 * is a tree of shared objects that is changed in place, so a deep copy is taken when it is handed
 * over and compared by value with the live tree on each query. A difference drops all four cached
 * answers. Equality alone gives no cache hit: the parameters an answer was asked with are kept
 * beside it as text and must match too. The public fields have to be set before a query, which
 * reads them while it is being sent.
 */
#include "ECStatisticsShopTrendChartViewModel.h"

#include "ECService.h"
#include "ECStatisticsFlowRequest.h"
#include "PZAnimationClock.h"
#include "QNSVP.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>

namespace ECStatisticsShopTrendChartViewModelInternal {
bool sameCycle(const ECStatisticsStaticGuideFiltrateCycleModelPtr &a, const ECStatisticsStaticGuideFiltrateCycleModelPtr &b)
{
    // Two absent cycles are equal, an absent and a present one are not; past this test both can be
    // dereferenced.
    if (!a || !b)
        return !a && !b;
    return *a == *b;
}

bool sameYear(const ECStatisticsStaticGuideFiltrateYearModelPtr &a, const ECStatisticsStaticGuideFiltrateYearModelPtr &b)
{
    if (!a || !b)
        return !a && !b;
    if (a->fiscalYear != b->fiscalYear || a->isCanClick != b->isCanClick || a->cycleType != b->cycleType
        || a->cycleDetailVoList.size() != b->cycleDetailVoList.size() || !sameCycle(a->selectCycleModel, b->selectCycleModel))
        return false;
    // Cycles are compared by position, so the same cycles in another order make a different year.
    // The size test above keeps at(i) in range for both lists.
    for (qsizetype i = 0; i < a->cycleDetailVoList.size(); ++i) {
        if (!sameCycle(a->cycleDetailVoList.at(i), b->cycleDetailVoList.at(i)))
            return false;
    }
    return true;
}

ECStatisticsStaticGuideFiltrateCycleModelPtr copyCycle(const ECStatisticsStaticGuideFiltrateCycleModelPtr &cycle)
{
    return cycle ? std::make_shared<ECStatisticsStaticGuideFiltrateCycleModel>(*cycle) : nullptr;
}

ECStatisticsStaticGuideFiltrateYearModelPtr copyYear(const ECStatisticsStaticGuideFiltrateYearModelPtr &year)
{
    if (!year)
        return nullptr;
    // This copies the plain fields, but the cycle pointers still lead to the original's objects.
    // They are cleared and rebuilt below; otherwise a choice made in the live filter would change
    // the copy as well and no difference would ever be found.
    auto copy = std::make_shared<ECStatisticsStaticGuideFiltrateYearModel>(*year);
    copy->cycleDetailVoList.clear();
    copy->selectCycleModel = nullptr;
    for (const ECStatisticsStaticGuideFiltrateCycleModelPtr &cycle : year->cycleDetailVoList) {
        copy->cycleDetailVoList.append(copyCycle(cycle));
        // The choice is matched by identity, so the copy chooses an entry of its own list. With
        // cycles A and B and B chosen, the copy holds new objects for both and chooses its new B.
        if (cycle && cycle == year->selectCycleModel)
            copy->selectCycleModel = copy->cycleDetailVoList.constLast();
    }
    // A chosen cycle that is not in the list gets a separate copy, so the comparison still sees
    // it.
    if (year->selectCycleModel && !copy->selectCycleModel)
        copy->selectCycleModel = copyCycle(year->selectCycleModel);
    return copy;
}

// Leaves the key out for an empty text. guiderWid does not go through here, because its empty text
// has to be sent.
void putText(QVariantMap &params, const char *key, const QString &value)
{
    if (!value.isEmpty())
        params.insert(QString::fromLatin1(key), value);
}
} // namespace ECStatisticsShopTrendChartViewModelInternal

ECStatisticsShopTrendChartViewModel::ECStatisticsShopTrendChartViewModel(QObject *parent) : QNBaseViewModel(parent)
{
}

void ECStatisticsShopTrendChartViewModel::setGuideFiltrateModel(const ECStatisticsStaticGuideFiltrateModelPtr &model)
{
    m_guideFiltrateModel = model;
    // The copy has to be taken before the page changes the filter. Cached answers stay in place
    // here; the key test in the query decides whether they still fit.
    m_oldGuideFiltrateModel = copyFiltrate(model);
}

bool ECStatisticsShopTrendChartViewModel::sameFiltrate(const ECStatisticsStaticGuideFiltrateModelPtr &a,
                                                       const ECStatisticsStaticGuideFiltrateModelPtr &b)
{
    using namespace ECStatisticsShopTrendChartViewModelInternal;
    if (!a || !b)
        return !a && !b;
    if (a->fiscalYearList.size() != b->fiscalYearList.size()
        || !sameYear(a->selectYearModel, b->selectYearModel))
        return false;
    for (qsizetype i = 0; i < a->fiscalYearList.size(); ++i) {
        if (!sameYear(a->fiscalYearList.at(i), b->fiscalYearList.at(i)))
            return false;
    }
    return true;
}

ECStatisticsStaticGuideFiltrateModelPtr ECStatisticsShopTrendChartViewModel::copyFiltrate(const ECStatisticsStaticGuideFiltrateModelPtr &model)
{
    using namespace ECStatisticsShopTrendChartViewModelInternal;
    if (!model)
        return nullptr;
    // The same steps as in copyYear, one level up: the years are replaced by deep copies and the
    // chosen year is found again by identity.
    auto copy = std::make_shared<ECStatisticsStaticGuideFiltrateModel>(*model);
    copy->fiscalYearList.clear();
    copy->selectYearModel = nullptr;
    for (const ECStatisticsStaticGuideFiltrateYearModelPtr &year : model->fiscalYearList) {
        copy->fiscalYearList.append(copyYear(year));
        if (year && year == model->selectYearModel)
            copy->selectYearModel = copy->fiscalYearList.constLast();
    }
    if (model->selectYearModel && !copy->selectYearModel)
        copy->selectYearModel = copyYear(model->selectYearModel);
    return copy;
}

// Gives the address of the member, so that an answer can be stored through it as well as read.
// Kind 0, the initial value, has no slot and gives null like any number above 4.
ECStatisticsLinesModelPtr *ECStatisticsShopTrendChartViewModel::cacheOf(quint64 type)
{
    switch (type) {
    case 1: return &storePerformanceLinesModel;
    case 2: return &storeServiceLinesModel;
    case 3: return &storeQualityTrendsLinesModel;
    case 4: return &storeunitTrendsLinesModel;
    default: return nullptr;
    }
}

const ECStatisticsLinesModelPtr *ECStatisticsShopTrendChartViewModel::cacheOf(quint64 type) const
{
    // The cast only lets both overloads share one switch: nothing is written, and the caller gets
    // a pointer to const.
    return const_cast<ECStatisticsShopTrendChartViewModel *>(this)->cacheOf(type);
}

QList<ECStatisticsLineModelPtr> ECStatisticsShopTrendChartViewModel::linesArray() const
{
    const ECStatisticsLinesModelPtr *cache = cacheOf(trendType);
    return cache && *cache ? (*cache)->data : QList<ECStatisticsLineModelPtr>();
}

QVariantMap ECStatisticsShopTrendChartViewModel::trendParams() const
{
    using ECStatisticsShopTrendChartViewModelInternal::putText;
    QVariantMap params{{QStringLiteral("accessType"), QStringLiteral("0")},
                       {QStringLiteral("shopGuideSetting"), shopGuideType},
                       {QStringLiteral("trendType"), trendType}};
    // Without a chosen year the request carries no period keys at all, cycleType included.
    const ECStatisticsStaticGuideFiltrateYearModelPtr year = m_guideFiltrateModel ? m_guideFiltrateModel->selectYearModel : nullptr;
    if (year) {
        putText(params, "fiscalYear", year->fiscalYear);
        params.insert(QStringLiteral("cycleType"), year->cycleType);
        if (const ECStatisticsStaticGuideFiltrateCycleModelPtr &cycle = year->selectCycleModel) {
            putText(params, "cycleId", cycle->cycleId);
            putText(params, "beginDate", cycle->beginDate);
            putText(params, "endDate", cycle->endDate);
        }
    }
    // An empty id is still sent; only an absent one is left out.
    if (!guiderWid.isNull())
        params.insert(QStringLiteral("guiderWid"), guiderWid);
    return params;
}

QString ECStatisticsShopTrendChartViewModel::cacheKey() const
{
    // QJsonObject keeps its keys sorted, so equal parameters give equal text. Kind 2 with store
    // setting 1, no filter and a null guide gives
    // {"accessType":"0","shopGuideSetting":1,"trendType":2}; an empty guide id adds its key and so
    // makes another text.
    return QString::fromUtf8(QJsonDocument(QJsonObject::fromVariantMap(trendParams())).toJson(QJsonDocument::Compact));
}

QString ECStatisticsShopTrendChartViewModel::malformedMessage()
{
    return QStringLiteral("趋势数据有误，请稍后重试");
}

void ECStatisticsShopTrendChartViewModel::queryGuideDataTrend(LinesBlock successBlock, MessageBlock errorBlock)
{
    QPointer<ECStatisticsShopTrendChartViewModel> self(this);
    if (sameFiltrate(m_guideFiltrateModel, m_oldGuideFiltrateModel)) {
        const ECStatisticsLinesModelPtr *cache = cacheOf(trendType);
        // A kind's answer serves only the same period, guide and store setting it was asked for.
        if (cache && *cache && m_cacheKeys.value(trendType) == cacheKey()) {
            // Taken by value now, so a cache dropped or replaced during the delay does not change
            // what the block receives.
            const QList<ECStatisticsLineModelPtr> lines = (*cache)->data;
            PZAnimationClock::after(0.2, this, [successBlock, lines] {
                if (successBlock)
                    successBlock(lines);
            });
            return;
        }
    } else {
        // The filter is common to all kinds, so every answer goes, not just the current one. The
        // stored keys may stay, since a null answer is never a hit.
        storePerformanceLinesModel = nullptr;
        storeServiceLinesModel = nullptr;
        storeQualityTrendsLinesModel = nullptr;
        storeunitTrendsLinesModel = nullptr;
    }
    // Kind and key are fixed before sending, because the fields can change while the request is
    // under way. If the page moves from kind 1 to kind 3, the answer is still stored as kind 1.
    const quint64 type = trendType;
    const QString key = cacheKey();
    const QString path = QString::fromLatin1(guiderWid.isEmpty() ? StoreTrendPath : GuideTrendPath);
    ECService::postWithUrl(
        path, requestVCName(), trendParams(),
        [self, type, key, successBlock, errorBlock](const QNResponse &response) {
            // Lines that cannot be read are told, kept out of the cache, and open no chart.
            if (!QNModelShape::readableRows<ECStatisticsLineModel>(response.data, QStringLiteral("data"),
                                                                    ECStatisticsFlowRequest::linesNeeds())) {
                QNSVP::showSVPWithType(1, malformedMessage(), 2, true, nullptr);
                if (errorBlock)
                    errorBlock(malformedMessage());
                return;
            }
            ECStatisticsLinesModelPtr answer = ECStatisticsLinesModel::modelWithJson(response.data);
            if (self) {
                // Answer and key are written together, so the key always describes the stored
                // lines, whichever of two answers comes last. A kind without a slot, or a model
                // already deleted, skips the storing but still hands the lines to the block.
                if (ECStatisticsLinesModelPtr *cache = self->cacheOf(type)) {
                    *cache = answer;
                    self->m_cacheKeys.insert(type, key);
                }
            }
            if (successBlock)
                successBlock(answer ? answer->data : QList<ECStatisticsLineModelPtr>());
        },
        [errorBlock](const QNResponse &response, const PZNetworkError &) {
            if (errorBlock)
                errorBlock(response.message);
        });
}

#include "moc_ECStatisticsShopTrendChartViewModel.cpp"
