#include "ECStatisticsPassengerFlowViewModel.h"

#include "QNLog.h"

#include <QPointer>

ECStatisticsPassengerFlowViewModel::ECStatisticsPassengerFlowViewModel(QObject *parent) : QNBaseViewModel(parent) {}

QVariantMap ECStatisticsPassengerFlowViewModel::appendKeyValue() const
{
    return ECStatisticsFlowRequest::appendKeyValue(filtrateTypes, filtrateParam);
}

void ECStatisticsPassengerFlowViewModel::queryClientFlowDataSuccessBlock(SuccessBlock successBlock, ErrorBlock errorBlock)
{
    const QVariantMap params = appendKeyValue();
    QNLog(QStringLiteral(">>>>>>>>>>>>>>>>>>>>>>>>"));
    QNLog(ECStatisticsFlowRequest::logText(params));
    QNLog(QStringLiteral(">>>>>>>>>>>>>>>>>>>>>>>>"));
    const int number = m_indexRequests.next();
    // The charts asked for under the old list belong to it.
    m_chartRequests.invalidate();
    QPointer<ECStatisticsPassengerFlowViewModel> self(this);
    ECStatisticsFlowRequest::post(
        QString::fromLatin1(IndexPath), requestVCName(), params,
        [self, number] { return self && self->m_indexRequests.isLatest(number); },
        [self, successBlock](const QJsonValue &data) {
            self->indexsModel = ECStatisticsPassengerFlowIndexModel::modelWithJson(data);
            if (successBlock)
                successBlock(nullptr);
        },
        [self, errorBlock](const QString &message, bool shown) {
            self->m_lastErrorShown = shown;
            if (errorBlock)
                errorBlock(message);
        });
}

void ECStatisticsPassengerFlowViewModel::queryClientFlowChart(const ECStatisticsPassengerFlowModelPtr &model,
                                                              SuccessBlock successBlock, ErrorBlock errorBlock)
{
    QVariantMap params = appendKeyValue();
    params.insert(QStringLiteral("indexId"), model ? model->ID : QString());
    const int number = m_chartRequests.next();
    QPointer<ECStatisticsPassengerFlowViewModel> self(this);
    ECStatisticsFlowRequest::post(
        QString::fromLatin1(ChartPath), requestVCName(), params,
        [self, number] { return self && self->m_chartRequests.isLatest(number); },
        [self, successBlock](const QJsonValue &data) {
            self->linesModel = ECStatisticsLinesModel::modelWithJson(data);
            if (successBlock)
                successBlock(nullptr);
        },
        [self, errorBlock](const QString &message, bool shown) {
            self->m_lastErrorShown = shown;
            if (errorBlock)
                errorBlock(message);
        });
}
