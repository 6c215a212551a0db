#include "ECTaskRecordFilterViewModel.h"

#include "ECService.h"
#include "ECTaskReplyShape.h"
#include "QNModelMapper.h"
#include "QNSVP.h"

#include <QPointer>

namespace {
const QString kFilterTaskTypeApi = QStringLiteral("VAVIrezorir.commonTask.queryAllTaskType");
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
    const QNLatestRequest::Ticket generation = m_requests.next();
    QPointer<ECTaskRecordFilterViewModel> self(this);
    ECService::postWithLumexorUrl(
        kFilterTaskTypeApi, requestVCName(), {{QStringLiteral("bizType"), bizType}},
        [self, generation, successBlock, errorBlock](const PZNetworkResponseModel &response) {
            if (!self || !generation.isLatest())
                return;
            if (!ECTaskReplyShape::isObjectWithLists(response.data, {QStringLiteral("taskTypeVoList")})) {
                QNSVP::showSVPWithType(1, ECTaskReplyShape::malformedMessage(), 2, true, nullptr);
                if (errorBlock)
                    errorBlock(ECTaskReplyShape::malformedMessage());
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
