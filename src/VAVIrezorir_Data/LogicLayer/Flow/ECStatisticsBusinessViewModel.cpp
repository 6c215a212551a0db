#include "ECStatisticsBusinessViewModel.h"

#include <QPointer>

ECStatisticsBusinessViewModel::ECStatisticsBusinessViewModel(QObject *parent) : QNBaseViewModel(parent) {}

QVariantMap ECStatisticsBusinessViewModel::appendKeyValue() const
{
    return ECStatisticsFlowRequest::appendKeyValue(filtrateTypes, filtrateParam);
}

void ECStatisticsBusinessViewModel::send(const char *path, const QVariantMap &params,
                                         ECStatisticsFlowRequest::Generation &kind,
                                         std::function<void(const QJsonValue &)> keep, SuccessBlock successBlock,
                                         ErrorBlock errorBlock)
{
    ECStatisticsFlowRequest::send(this, kind, path, params, std::move(keep), &m_lastErrorShown,
                                  std::move(successBlock), std::move(errorBlock));
}

void ECStatisticsBusinessViewModel::queryTradeTransformSuccessBlock(SuccessBlock successBlock, ErrorBlock errorBlock)
{
    QPointer<ECStatisticsBusinessViewModel> self(this);
    send(TransformPath, appendKeyValue(), m_transformRequests,
         [self](const QJsonValue &data) { self->transformModel = ECStatisticsBusinessTradeTransformModel::modelWithJson(data); },
         successBlock, errorBlock);
}

void ECStatisticsBusinessViewModel::queryTradeAnalyzeIndexSuccessBlock(SuccessBlock successBlock, ErrorBlock errorBlock)
{
    // The charts asked for under the old list belong to it.
    m_chartRequests.invalidate();
    QPointer<ECStatisticsBusinessViewModel> self(this);
    send(IndexPath, appendKeyValue(), m_indexRequests,
         [self](const QJsonValue &data) { self->indexsModel = ECStatisticsPassengerFlowIndexModel::modelWithJson(data); },
         successBlock, errorBlock);
}

void ECStatisticsBusinessViewModel::queryTradeAnalyzeChart(const ECStatisticsPassengerFlowModelPtr &model,
                                                           SuccessBlock successBlock, ErrorBlock errorBlock)
{
    QVariantMap params = appendKeyValue();
    params.insert(QStringLiteral("indexId"), model ? model->ID : QString());
    QPointer<ECStatisticsBusinessViewModel> self(this);
    send(ChartPath, params, m_chartRequests,
         [self](const QJsonValue &data) { self->linesModel = ECStatisticsLinesModel::modelWithJson(data); },
         successBlock, errorBlock);
}
