/*
 * Sends the task-type request and checks the reply before any of it reaches the caller. Each call
 * takes a ticket from m_requests, and the reply handlers drop out when the view model is gone or a
 * newer call has taken a later ticket. A usable reply is mapped and its list handed to the success
 * block; a failed or unusable one ends in the error block.
 */
#include "ECTaskRecordFilterViewModel.h"

#include "ECService.h"
#include "QNModelMapper.h"
#include "QNModelShape.h"
#include "QNSVP.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QPointer>

namespace {
const QString kFilterTaskTypeApi = QStringLiteral("VAVIrezorir.commonTask.queryAllTaskType");
const QString kFilterTaskTypeMalformed = QStringLiteral("任务类型数据异常，请稍后重试");
// A reply with 1000 types is within the limit; one with 1001 is refused whole, not cut short.
constexpr qsizetype kMaxTaskTypes = 1000;
} // namespace

ECTaskRecordFilterViewModel::ECTaskRecordFilterViewModel(QObject *parent)
    : QNBaseViewModel(parent)
{
}

void ECTaskRecordFilterViewModel::requestAllTaskTypeSuccessBlock(SuccessBlock successBlock, ErrorBlock errorBlock)
{
    requestAllTaskTypeWithbizType(kTaskBizType, std::move(successBlock), std::move(errorBlock));
}

void ECTaskRecordFilterViewModel::requestAllTaskTypeWithbizType(qint64 bizType, SuccessBlock successBlock,
                                                                ErrorBlock errorBlock)
{
    // Taken before sending, so a newer call outdates one still waiting, whose blocks then never
    // run; callers must not count on one of them being called.
    const QNLatestRequest::Ticket generation = m_requests.next();
    QPointer<ECTaskRecordFilterViewModel> self(this);
    ECService::postWithLumexorUrl(
        kFilterTaskTypeApi, requestVCName(), {{QStringLiteral("bizType"), bizType}},
        [self, generation, successBlock, errorBlock](const PZNetworkResponseModel &response) {
            if (!self || !generation.isLatest())
                return;
            // An option is a kind and its name, the name the server's own word.
            static const QNModelShape::Needs needs{
                {QStringLiteral("taskTypeVoList"), QStringLiteral("taskTypeVoList.taskType"),
                 QStringLiteral("taskTypeVoList.taskTypeName")},
                {QStringLiteral("taskTypeVoList.taskType")},
                {QStringLiteral("taskTypeVoList.taskTypeName")}};
            // Every type is a chip widget of its own: a list far beyond the platform's few task
            // types would build a sheet that stalls the page, so it is not read either.
            const bool tooMany = response.data.toObject().value(QStringLiteral("taskTypeVoList")).toArray().size() > kMaxTaskTypes;
            // A reply that is not an object counts as zero entries above and is left to the shape
            // check.
            if (tooMany || !QNModelShape::readable<ECTaskRecordFilterModel>(response.data, needs)) {
                // Shown here as well as passed on, unlike the request failure below, which is only
                // passed on.
                QNSVP::showSVPWithType(1, kFilterTaskTypeMalformed, 2, true, nullptr);
                if (errorBlock)
                    errorBlock(kFilterTaskTypeMalformed);
                return;
            }
            const auto model = QNModelMapper::map<ECTaskRecordFilterModel>(response.data.toObject());
            if (successBlock)
                successBlock(model.taskTypeVoList);
        },
        [self, generation, errorBlock](const PZNetworkResponseModel &response, const PZNetworkError &) {
            if (!self || !generation.isLatest())
                return;
            if (errorBlock)
                errorBlock(response.message);
        });
}

#include "moc_ECTaskRecordFilterViewModel.cpp"
