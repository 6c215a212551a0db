#include "ECStatisticsBusinessViewModel.h"

#include <QPointer>

ECStatisticsBusinessViewModel::ECStatisticsBusinessViewModel(QObject *parent) : QNBaseViewModel(parent) {}

QVariantMap ECStatisticsBusinessViewModel::appendKeyValue() const
{
    return ECStatisticsFlowRequest::appendKeyValue(filtrateTypes, filtrateParam);
}

void ECStatisticsBusinessViewModel::queryTradeTransformSuccessBlock(SuccessBlock successBlock, ErrorBlock errorBlock)
{
    QPointer<ECStatisticsBusinessViewModel> self(this);
    ECStatisticsFlowRequest::send(
        this, m_transformRequests, TransformPath, appendKeyValue(), {},
        [self](const QJsonValue &data) { self->transformModel = ECStatisticsBusinessTradeTransformModel::modelWithJson(data); },
        &m_lastErrorShown, std::move(successBlock), std::move(errorBlock));
}

void ECStatisticsBusinessViewModel::queryTradeAnalyzeIndexSuccessBlock(SuccessBlock successBlock, ErrorBlock errorBlock)
{
    // The charts asked for under the old list belong to it.
    m_chartRequests.dropAll();
    QPointer<ECStatisticsBusinessViewModel> self(this);
    ECStatisticsFlowRequest::send(
        this, m_indexRequests, IndexPath, appendKeyValue(), {},
        [self](const QJsonValue &data) { self->indexsModel = ECStatisticsPassengerFlowIndexModel::modelWithJson(data); },
        &m_lastErrorShown, std::move(successBlock), std::move(errorBlock));
}

void ECStatisticsBusinessViewModel::queryTradeAnalyzeChart(const ECStatisticsPassengerFlowModelPtr &model,
                                                           SuccessBlock successBlock, ErrorBlock errorBlock)
{
    QVariantMap params = appendKeyValue();
    params.insert(QStringLiteral("indexId"), model ? model->ID : QString());
    QPointer<ECStatisticsBusinessViewModel> self(this);
    ECStatisticsFlowRequest::send(
        this, m_chartRequests, ChartPath, params, {},
        [self](const QJsonValue &data) { self->linesModel = ECStatisticsLinesModel::modelWithJson(data); },
        &m_lastErrorShown, std::move(successBlock), std::move(errorBlock));
}

#include "moc_ECStatisticsBusinessViewModel.cpp"
