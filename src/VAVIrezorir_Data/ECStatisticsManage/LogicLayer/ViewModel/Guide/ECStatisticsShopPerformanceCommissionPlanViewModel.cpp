#include "ECStatisticsShopPerformanceCommissionPlanViewModel.h"

#include "ECService.h"
#include "QNModelShape.h"

#include <QPointer>

namespace {
// The sheet lays out the plan's texts as sent: a plan of another kind, or with a title or kind
// title that is no plain text, is a broken answer, not an empty plan. A plan without its title
// shows an empty one, and a number for it is its text.
bool planReadable(const QJsonValue &data)
{
    static const QNModelShape::Needs needs{{},
                                           {QStringLiteral("details.commissionType")},
                                           {QStringLiteral("title"), QStringLiteral("details.commissionTypeStr")}};
    if (!data.isObject())
        return false;
    const QJsonObject plan = data.toObject();
    const QJsonValue title = plan.value(QStringLiteral("title"));
    const QJsonValue details = plan.value(QStringLiteral("details"));
    return (title.isUndefined() || title.isNull() || title.isString() || title.isDouble())
           && (details.isUndefined() || details.isNull() || details.isArray()) && QNModelShape::meets(plan, needs);
}
} // namespace

ECStatisticsShopPerformanceCommissionPlanViewModel::ECStatisticsShopPerformanceCommissionPlanViewModel(QObject *parent)
    : QNBaseViewModel(parent)
{
}

void ECStatisticsShopPerformanceCommissionPlanViewModel::commissionPlanDetailSuccessBlock(
    std::function<void()> successBlock, std::function<void(const QString &)> errorBlock)
{
    QPointer<ECStatisticsShopPerformanceCommissionPlanViewModel> self(this);
    ECService::postWithUrl(
        QString::fromLatin1(RoyaltyPath), requestVCName(), QVariantMap(),
        [self, successBlock, errorBlock](const QNResponse &response) {
            if (!self)
                return;
            if (!planReadable(response.data)) {
                // The network layer saw a success: the sheet tells it and builds no tables.
                if (errorBlock)
                    errorBlock(QStringLiteral("提成方案数据有误，请稍后重试"));
                return;
            }
            self->commissionPlanModel = ECStatisticsShopPerformanceCommissionPlanModel::modelWithJson(response.data);
            if (successBlock)
                successBlock();
        },
        [self, errorBlock](const QNResponse &response, const PZNetworkError &) {
            if (self && errorBlock)
                errorBlock(response.message);
        });
}

#include "moc_ECStatisticsShopPerformanceCommissionPlanViewModel.cpp"
