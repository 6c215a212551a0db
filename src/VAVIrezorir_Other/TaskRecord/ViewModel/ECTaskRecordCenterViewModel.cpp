#include "ECTaskRecordCenterViewModel.h"

#include "ECService.h"
#include "ECTaskRecordAllTaskStatusModel.h"
#include "QNClock.h"
#include "QNModelMapper.h"
#include "QNModelShape.h"

#include <QDateTime>
#include <QJsonArray>
#include <QPointer>

namespace {
const QString kStatusApi = QStringLiteral("VAVIrezorir.commonTask.queryTaskStatusList");
const QString kTaskRecordStatusMalformed = QStringLiteral("任务状态数据异常，请稍后重试");
} // namespace

ECTaskRecordCenterViewModel::ECTaskRecordCenterViewModel(QObject *parent)
    : QNBaseViewModel(parent)
{
}

void ECTaskRecordCenterViewModel::requestAllTaskStatusSuccessBlock(StatusSuccess successBlock,
                                                                   StatusError errorBlock)
{
    const QNLatestRequest::Ticket generation = m_statusRequests.next();
    QPointer<ECTaskRecordCenterViewModel> self(this);
    ECService::postWithLumexorUrl(
        kStatusApi, requestVCName(), QVariantMap(),
        [self, generation, successBlock, errorBlock](const PZNetworkResponseModel &response) {
            if (!self || !generation.isLatest())
                return;
            const QJsonObject data = response.data.toObject();
            // An answer without a status list is not an empty list: say so rather than
            // showing a page without tabs as if the merchant had no tasks. A tab is a status
            // and its title, the title the server's own word.
            static const QNModelShape::Needs needs{
                {QStringLiteral("statusList"), QStringLiteral("statusList.status"), QStringLiteral("statusList.statusString")},
                {QStringLiteral("statusList.status")},
                {QStringLiteral("statusList.statusString")}};
            if (!QNModelShape::readable<ECTaskRecordAllTaskStatusModel>(response.data, needs)) {
                if (errorBlock)
                    errorBlock(kTaskRecordStatusMalformed, false);
                return;
            }
            self->m_statusList = QNModelMapper::map<ECTaskRecordAllTaskStatusModel>(data).statusList;
            if (successBlock)
                successBlock(self->m_statusList);
        },
        [self, generation, errorBlock](const PZNetworkResponseModel &response, const PZNetworkError &) {
            if (!self || !generation.isLatest())
                return;
            if (errorBlock)
                errorBlock(response.message, true);
        });
}

ECTaskRecordQueryParameterPtr ECTaskRecordCenterViewModel::getQueryParameterTaskType(qint64 taskType,
                                                                                     qint64 taskCreateStartTime,
                                                                                     qint64 taskCreateEndTime,
                                                                                     qint64 taskStatus)
{
    auto parameter = std::make_shared<ECTaskRecordQueryParameterModel>();
    parameter->bizType = kBizType;
    if (taskType != 0)
        parameter->taskType = taskType;
    parameter->taskCreateStartTime = taskCreateStartTime != 0 ? taskCreateStartTime : initialTaskCreateStartTime();
    parameter->taskCreateEndTime = taskCreateEndTime != 0 ? taskCreateEndTime : initialTaskCreateEndTime();
    parameter->taskStatus = taskStatus;
    return parameter;
}

qint64 ECTaskRecordCenterViewModel::initialTaskCreateEndTime()
{
    const QDate today = QDateTime::fromMSecsSinceEpoch(QNClock::nowMs()).date();
    const qint64 dayStart = QDateTime(today, QTime(0, 0)).toSecsSinceEpoch();
    return (dayStart + 86400 - 1) * 1000;
}

qint64 ECTaskRecordCenterViewModel::initialTaskCreateStartTime()
{
    const qint64 endSeconds = initialTaskCreateEndTime() / 1000;
    // addMonths clamps the day to the target month's length (31 August -> 28/29 February).
    const QDateTime back = QDateTime::fromSecsSinceEpoch(endSeconds).addMonths(-6);
    return (back.toSecsSinceEpoch() + 1) * 1000;
}

bool ECTaskRecordCenterViewModel::isHaveFilter() const
{
    if (m_taskType != 0)
        return true;
    if (m_taskCreateStartTime == 0 || m_taskCreateEndTime == 0)
        return false;
    return !(m_taskCreateStartTime == initialTaskCreateStartTime() && m_taskCreateEndTime == initialTaskCreateEndTime());
}

#include "moc_ECTaskRecordCenterViewModel.cpp"
