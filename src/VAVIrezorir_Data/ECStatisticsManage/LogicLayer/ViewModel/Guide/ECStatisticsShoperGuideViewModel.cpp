#include "ECStatisticsShoperGuideViewModel.h"

#include "ECService.h"
#include "ECStatisticsGuidePeriodParams.h"
#include "PZToastPresenter.h"
#include "QNModelMapper.h"
#include "QNModelShape.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QPointer>

namespace {
QStringList sgvLines(const QJsonValue &value)
{
    QStringList lines;
    for (const QJsonValue &line : value.toArray()) {
        if (line.isString())
            lines.append(line.toString());
    }
    return lines;
}

// No data maps to empty figures, as any missing field does; an answer of another kind, or with
// its records of the wrong kinds, without the own figures or with markup in the texts shown, is
// a broken answer.
bool sgvReadable(const QJsonValue &data)
{
    if (data.isNull() || data.isUndefined())
        return true;
    static const QNModelShape::Needs needs{
        {QStringLiteral("shopGuidePerformDetailData"), QStringLiteral("shopGuidePerformDetailData.salesPerformanceAmount"),
         QStringLiteral("shopGuidePerformDetailData.achievementRanking")},
        {},
        {QStringLiteral("total"), QStringLiteral("shopGuidePerformDetailData.salesPerformanceAmount"),
         QStringLiteral("shopGuidePerformDetailData.achievementRanking"), QStringLiteral("shopGuidePerformDetailData.name"),
         QStringLiteral("customerData.customerName"), QStringLiteral("customerData.contributionAmount")}};
    const QJsonObject object = data.toObject();
    return data.isObject()
           && QNModelShape::fits<ECStatisticsShoppGuideModel>(object.value(QStringLiteral("shopGuidePerformDetailData")))
           && QNModelShape::fits<ECStatisticsShopperCustomDetailModel>(object.value(QStringLiteral("customerData")))
           && QNModelShape::meets(object, needs);
}
} // namespace

ECStatisticsShopperModelPtr ECStatisticsShopperModel::modelWithJson(const QJsonValue &json, qint64 sceneType)
{
    auto model = std::make_shared<ECStatisticsShopperModel>();
    const QJsonObject object = json.toObject();
    model->shopGuidePerformDetailData =
        ECStatisticsShoppGuideModel::modelWithJson(object.value(QStringLiteral("shopGuidePerformDetailData")), sceneType);
    model->customerData = ECStatisticsShopperCustomDetailModel::modelWithJson(object.value(QStringLiteral("customerData")));
    model->shopGuideSetting = QNModelMapper::textOf(object.value(QStringLiteral("shopGuideSetting"))).toLongLong();
    model->total = QNModelMapper::textOf(object.value(QStringLiteral("total")));
    model->myPerformDesc = sgvLines(object.value(QStringLiteral("myPerformDesc")));
    model->myClientContributionDesc = sgvLines(object.value(QStringLiteral("myClientContributionDesc")));
    model->hotspotGoodsDesc = sgvLines(object.value(QStringLiteral("hotspotGoodsDesc")));
    model->performCompleteDesc = sgvLines(object.value(QStringLiteral("performCompleteDesc")));
    return model;
}

void ECStatisticsShoperGuideViewModel::setShoperGuideModel(const ECStatisticsShopperModelPtr &model)
{
    m_model = model;
    if (model)
        setShoperGuideType(quint64(model->shopGuideSetting));
}

void ECStatisticsShoperGuideViewModel::setShoperGuideType(quint64 type)
{
    m_type = type;
    m_hasUnit = type == 0 || type == 1;
    m_hasSalesTarget = type == 0 || type == 2;
}

QList<ECStatisticsShoperGuideViewModel::SectionTitle> ECStatisticsShoperGuideViewModel::sectionData()
{
    return {{QStringLiteral("我的业绩"), QStringLiteral("查看详情")},
            {QStringLiteral("我的客户贡献榜"), QStringLiteral("查看更多")},
            {QStringLiteral("业绩完成榜"), QString(QLatin1String(""))}};
}

QStringList ECStatisticsShoperGuideViewModel::desArray() const
{
    if (!m_model)
        return {};
    switch (trendSection) {
    case 0: return m_model->myPerformDesc;
    case 1: return m_model->myClientContributionDesc;
    case 2: return m_model->hotspotGoodsDesc;
    case 3: return m_model->performCompleteDesc;
    default: return {};
    }
}

QVariantMap ECStatisticsShoperGuideViewModel::requestParams() const
{
    return ECStatisticsGuidePeriodParams::performanceParams(guideFiltrateModel);
}

void ECStatisticsShoperGuideViewModel::queryetCustomerAndSaleInfoSuccessBlock(std::function<void()> success,
                                                                             std::function<void(const QString &)> error)
{
    const QNLatestRequest::Ticket ticket = m_requests.next();
    QPointer<ECStatisticsShoperGuideViewModel> self(this);
    ECService::postWithUrl(
        QString::fromLatin1(SaleInfoPath), requestVCName(), requestParams(),
        [self, ticket, success, error](const QNResponse &response) {
            if (!self || !ticket.isLatest())
                return;
            if (!sgvReadable(response.data)) {
                // The network layer saw a success: the page's own message, the figures shown kept.
                PZToastPresenter::makeToastWithMessage(QStringLiteral("业绩数据异常，请稍后重试"));
                if (error)
                    error(QStringLiteral("业绩数据异常，请稍后重试"));
                return;
            }
            self->setShoperGuideModel(ECStatisticsShopperModel::modelWithJson(response.data, self->sceneType));
            if (success)
                success();
        },
        [self, ticket, error](const QNResponse &response, const PZNetworkError &) {
            if (!self || !ticket.isLatest())
                return;
            if (error)
                error(response.message);
        });
}

#include "moc_ECStatisticsShoperGuideViewModel.cpp"
