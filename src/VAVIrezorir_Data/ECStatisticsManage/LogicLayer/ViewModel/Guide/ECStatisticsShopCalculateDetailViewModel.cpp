#include "ECStatisticsShopCalculateDetailViewModel.h"

#include "ECService.h"
#include "ECStatisticsGuidePeriodParams.h"
#include "QNModelShape.h"

#include <QPointer>

namespace {
// The page shows the amount, figures and rule texts as sent: an answer without the amount, of
// another kind, or with those texts not plain is a broken answer, not a calculation of nothing.
bool calculationReadable(const QJsonValue &data)
{
    static const QNModelShape::Needs needs{
        {QStringLiteral("commissionAmount")},
        {QStringLiteral("commissionAmount")},
        {QStringLiteral("commissionAmount"), QStringLiteral("targetPerformance.title"),
         QStringLiteral("targetPerformance.performance"), QStringLiteral("calculateDetail.awardTypeStr"),
         QStringLiteral("calculateDetail.calculateTypeStr"), QStringLiteral("calculateDetail.amountTypeStr")}};
    if (!data.isObject())
        return false;
    const QJsonObject object = data.toObject();
    const QJsonValue figures = object.value(QStringLiteral("targetPerformance"));
    const QJsonValue rule = object.value(QStringLiteral("calculateDetail"));
    return (figures.isUndefined() || figures.isNull() || figures.isArray())
           && (rule.isUndefined() || rule.isNull() || rule.isObject()) && QNModelShape::meets(object, needs);
}
} // namespace

ECStatisticsShopCalculateDetailViewModel::ECStatisticsShopCalculateDetailViewModel(QObject *parent) : QNBaseViewModel(parent)
{
}

QVariantMap ECStatisticsShopCalculateDetailViewModel::requestParams() const
{
    QVariantMap params = ECStatisticsGuidePeriodParams::performanceParams(guideFiltrateModel);
    if (!guideWid.isEmpty())
        params.insert(QStringLiteral("guiderWid"), guideWid);
    params.insert(QStringLiteral("commissionType"), commissionType);
    return params;
}

void ECStatisticsShopCalculateDetailViewModel::calculateDetailSuccessBlock(std::function<void()> successBlock,
                                                                           std::function<void(const QString &)> errorBlock)
{
    QPointer<ECStatisticsShopCalculateDetailViewModel> self(this);
    ECService::postWithUrl(
        QString::fromLatin1(CalculatePath), requestVCName(), requestParams(),
        [self, successBlock, errorBlock](const QNResponse &response) {
            if (!self)
                return;
            if (!calculationReadable(response.data)) {
                // The network layer saw a success: the page tells it and keeps its placeholders.
                if (errorBlock)
                    errorBlock(QStringLiteral("计算明细数据有误，请稍后重试"));
                return;
            }
            self->calculateDetailModel = ECStatisticsShopCalculateDetailModel::modelWithJson(response.data);
            if (successBlock)
                successBlock();
        },
        [self, errorBlock](const QNResponse &response, const PZNetworkError &) {
            if (self && errorBlock)
                errorBlock(response.message);
        });
}

#include "moc_ECStatisticsShopCalculateDetailViewModel.cpp"
