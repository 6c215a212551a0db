/*
 * Posts the two queries behind a task's detail page and turns each reply into a typed list. Both
 * follow one path: take a ticket, post, drop the reply if the object is gone or the ticket is no
 * longer the latest, check the shape of the data, map it, store the list, then call the success
 * block. A dropped reply calls neither block, so a caller can't count on hearing back from each
 * request. The stored list changes only after a reply has passed the shape check.
 */
#include "ECTaskRecordTaskDetailViewModel.h"

#include "ECService.h"
#include "QNModelMapper.h"
#include "QNModelShape.h"
#include "QNSVP.h"

#include <QPointer>

namespace {
const QString kTaskDetailApi = QStringLiteral("VAVIrezorir.commonTask.queryCouponTaskDetail");
const QString kTaskProgressApi = QStringLiteral("VAVIrezorir.commonTask.queryTaskProgressList");
const QString kTaskDetailMalformed = QStringLiteral("任务详情数据异常，请稍后重试");
const QString kTaskProgressMalformed = QStringLiteral("任务进度数据异常，请稍后重试");

// Shows the message as a toast and also hands it to the caller when an error block was given. It
// returns void, so the reply handlers can leave with a single return statement.
void taskDetailMalformed(const QString &message, const ECTaskRecordTaskDetailViewModel::ErrorBlock &errorBlock)
{
    QNSVP::showSVPWithType(1, message, 2, true, nullptr);
    if (errorBlock)
        errorBlock(message);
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
    // The ticket is taken before the post and copied into both handlers. If task 5 is asked for
    // and then task 6, the answer for 5 finds its ticket outdated and leaves the rows alone.
    const QNLatestRequest::Ticket generation = m_detailRequests.next();
    // A reply may arrive after this object is destroyed; the QPointer is then null, which is why
    // it is tested before any member is touched.
    QPointer<ECTaskRecordTaskDetailViewModel> self(this);
    ECService::postWithLumexorUrl(
        kTaskDetailApi, requestVCName(), {{QStringLiteral("mainTaskId"), taskId}},
        [self, generation, successBlock, errorBlock](const PZNetworkResponseModel &response) {
            if (!self || !generation.isLatest())
                return;
            // Every row is a label and its value; the labels and kinds are the server's own words
            // (a value may be a person's text and is shown as written).
            static const QNModelShape::Needs needs{
                {QStringLiteral("detailKeyValues"), QStringLiteral("detailKeyValues.key"),
                 QStringLiteral("detailKeyValues.value")},
                {QStringLiteral("detailKeyValues.style"), QStringLiteral("taskStatus")},
                {QStringLiteral("detailKeyValues.key"), QStringLiteral("detailKeyValues.type")}};
            // The check must come before the mapping: a reply that fails it leaves the earlier
            // rows in place and goes to the error block.
            if (!QNModelShape::readable<ECTaskRecordTaskDetailModel>(response.data, needs))
                return taskDetailMalformed(kTaskDetailMalformed, errorBlock);
            const auto model = QNModelMapper::map<ECTaskRecordTaskDetailModel>(response.data.toObject());
            // Stored before the success block runs, so a callback that reads taskDetailList()
            // already sees the new rows.
            self->m_taskDetailList = model.detailKeyValues;
            if (successBlock)
                successBlock(model.detailKeyValues);
        },
        [self, generation, errorBlock](const PZNetworkResponseModel &response, const PZNetworkError &) {
            if (!self || !generation.isLatest())
                return;
            // Only the block is told here; no toast is shown from this handler, unlike the
            // malformed case.
            if (errorBlock)
                errorBlock(response.message);
        });
}

void ECTaskRecordTaskDetailViewModel::requestAllTaskProgressListWithTaskId(
    qint64 taskId, std::function<void(const QList<ECTaskRecordTaskProgressItemModel> &)> successBlock,
    ErrorBlock errorBlock)
{
    // Progress has a counter of its own, so a newer progress request does not outdate a detail
    // request still under way.
    const QNLatestRequest::Ticket generation = m_progressRequests.next();
    QPointer<ECTaskRecordTaskDetailViewModel> self(this);
    ECService::postWithLumexorUrl(
        kTaskProgressApi, requestVCName(), {{QStringLiteral("taskId"), taskId}},
        [self, generation, successBlock, errorBlock](const PZNetworkResponseModel &response) {
            if (!self || !generation.isLatest())
                return;
            // A step is its text and its time; the text is shown as written.
            static const QNModelShape::Needs needs{
                {QStringLiteral("taskStatusList"), QStringLiteral("taskStatusList.statusDesc")},
                {QStringLiteral("taskStatusList.startTime")},
                {}};
            if (!QNModelShape::readable<ECTaskRecordTaskProgressModel>(response.data, needs))
                return taskDetailMalformed(kTaskProgressMalformed, errorBlock);
            const auto model = QNModelMapper::map<ECTaskRecordTaskProgressModel>(response.data.toObject());
            // Replaces the steps as a whole, again ahead of the callback.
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
