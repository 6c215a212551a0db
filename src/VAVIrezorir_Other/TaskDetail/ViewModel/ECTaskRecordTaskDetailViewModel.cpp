#include "ECTaskRecordTaskDetailViewModel.h"

#include "ECService.h"
#include "ECTaskReplyShape.h"
#include "QNModelMapper.h"
#include "QNSVP.h"

#include <QPointer>

namespace {
const QString kTaskDetailApi = QStringLiteral("VAVIrezorir.commonTask.queryCouponTaskDetail");
const QString kTaskProgressApi = QStringLiteral("VAVIrezorir.commonTask.queryTaskProgressList");

void taskDetailMalformed(const ECTaskRecordTaskDetailViewModel::ErrorBlock &errorBlock)
{
    QNSVP::showSVPWithType(1, ECTaskReplyShape::malformedMessage(), 2, true, nullptr);
    if (errorBlock)
        errorBlock(ECTaskReplyShape::malformedMessage());
}
} // namespace

ECTaskRecordTaskDetailViewModel::ECTaskRecordTaskDetailViewModel(QObject *parent)
    : QNBaseViewModel(parent)
{
}

void ECTaskRecordTaskDetailViewModel::requestTaskDetailWithTaskId(
    qint64 taskId, bool queryOperateAccount,
    std::function<void(const QList<ECTaskDetailKeyValueModel> &)> successBlock, ErrorBlock errorBlock)
{
    Q_UNUSED(queryOperateAccount);
    const QNLatestRequest::Ticket generation = m_detailRequests.next();
    QPointer<ECTaskRecordTaskDetailViewModel> self(this);
    ECService::postWithLumexorUrl(
        kTaskDetailApi, requestVCName(), {{QStringLiteral("mainTaskId"), taskId}},
        [self, generation, successBlock, errorBlock](const PZNetworkResponseModel &response) {
            if (!self || !generation.isLatest())
                return;
            if (!ECTaskReplyShape::isObjectWithLists(response.data, {QStringLiteral("detailKeyValues")}))
                return taskDetailMalformed(errorBlock);
            const auto model = QNModelMapper::map<ECTaskRecordTaskDetailModel>(response.data.toObject());
            self->m_taskDetailList = model.detailKeyValues;
            if (successBlock)
                successBlock(model.detailKeyValues);
        },
        [self, generation, errorBlock](const PZNetworkResponseModel &response, const PZNetworkError &) {
            if (!self || !generation.isLatest())
                return;
            if (errorBlock)
                errorBlock(response.message);
        });
}

void ECTaskRecordTaskDetailViewModel::requestAllTaskProgressListWithTaskId(
    qint64 taskId, std::function<void(const QList<ECTaskRecordTaskProgressItemModel> &)> successBlock,
    ErrorBlock errorBlock)
{
    const QNLatestRequest::Ticket generation = m_progressRequests.next();
    QPointer<ECTaskRecordTaskDetailViewModel> self(this);
    ECService::postWithLumexorUrl(
        kTaskProgressApi, requestVCName(), {{QStringLiteral("taskId"), taskId}},
        [self, generation, successBlock, errorBlock](const PZNetworkResponseModel &response) {
            if (!self || !generation.isLatest())
                return;
            if (!ECTaskReplyShape::isObjectWithLists(response.data, {QStringLiteral("taskStatusList")}))
                return taskDetailMalformed(errorBlock);
            const auto model = QNModelMapper::map<ECTaskRecordTaskProgressModel>(response.data.toObject());
            self->m_taskProgressList = model.taskStatusList;
            if (successBlock)
                successBlock(model.taskStatusList);
        },
        [self, generation, errorBlock](const PZNetworkResponseModel &response, const PZNetworkError &) {
            if (!self || !generation.isLatest())
                return;
            if (errorBlock)
                errorBlock(response.message);
        });
}

#include "moc_ECTaskRecordTaskDetailViewModel.cpp"
