/*
 * Queries an indicator list and one indicator's chart through ECStatisticsFlowRequest::send and
 * keeps the parsed answers in indexsModel and linesModel. A list query also voids charts in
 * flight, so a chart should be asked for after the list query it belongs to, not before. Both
 * queries report into the same m_lastErrorShown.
 */
#include "ECStatisticsPassengerFlowViewModel.h"

#include "QNLog.h"

#include <QPointer>

ECStatisticsPassengerFlowViewModel::ECStatisticsPassengerFlowViewModel(QObject *parent) : QNBaseViewModel(parent) {}

QString ECStatisticsPassengerFlowViewModel::malformedMessage()
{
    return QStringLiteral("客流数据有误，请稍后重试");
}

QVariantMap ECStatisticsPassengerFlowViewModel::appendKeyValue() const
{
    return ECStatisticsFlowRequest::appendKeyValue(filtrateTypes, filtrateParam);
}

void ECStatisticsPassengerFlowViewModel::queryClientFlowDataSuccessBlock(SuccessBlock successBlock, ErrorBlock errorBlock)
{
    // Gathered once, so the logged and the sent parameters come from the same filter state.
    const QVariantMap params = appendKeyValue();
    QNLog(QStringLiteral(">>>>>>>>>>>>>>>>>>>>>>>>"));
    // Only the masked text goes to the log; the request below sends params with the real ids.
    QNLog(ECStatisticsFlowRequest::logText(params));
    QNLog(QStringLiteral(">>>>>>>>>>>>>>>>>>>>>>>>"));
    // The charts asked for under the old list belong to it.
    m_chartRequests.dropAll();
    QPointer<ECStatisticsPassengerFlowViewModel> self(this);
    ECStatisticsFlowRequest::send(
        this, m_indexRequests, IndexPath, params, ECStatisticsFlowRequest::indexShape(malformedMessage()),
        [self](const QJsonValue &data) { self->indexsModel = ECStatisticsPassengerFlowIndexModel::modelWithJson(data); },
        &m_lastErrorShown, std::move(successBlock), std::move(errorBlock));
}

void ECStatisticsPassengerFlowViewModel::queryClientFlowChart(const ECStatisticsPassengerFlowModelPtr &model,
                                                              SuccessBlock successBlock, ErrorBlock errorBlock)
{
    QVariantMap params = appendKeyValue();
    // Comes after the filters and wins over an equal key; without a model the value is an empty
    // text.
    params.insert(QStringLiteral("indexId"), model ? model->ID : QString());
    // No null test is needed in the lambda, as send checks that its owner is alive before storing.
    QPointer<ECStatisticsPassengerFlowViewModel> self(this);
    ECStatisticsFlowRequest::send(
        this, m_chartRequests, ChartPath, params, ECStatisticsFlowRequest::linesShape(malformedMessage()),
        [self](const QJsonValue &data) { self->linesModel = ECStatisticsLinesModel::modelWithJson(data); },
        &m_lastErrorShown, std::move(successBlock), std::move(errorBlock));
}

#include "moc_ECStatisticsPassengerFlowViewModel.cpp"
