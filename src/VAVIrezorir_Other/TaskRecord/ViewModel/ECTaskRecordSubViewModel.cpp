#include "ECTaskRecordSubViewModel.h"

#include "ECService.h"
#include "ECTaskRecordItemModel.h"
#include "QNModelMapper.h"
#include "QNModelShape.h"

#include <QJsonArray>
#include <QPointer>

namespace {
const QString kTaskListApi = QStringLiteral("VAVIrezorir.commonTask.queryTaskList");
const QString kTaskListMalformed = QStringLiteral("任务列表数据异常，请稍后重试");
} // namespace

ECTaskRecordSubViewModel::ECTaskRecordSubViewModel(QObject *parent)
    : QNBaseViewModel(parent)
{
}

QVariantMap ECTaskRecordSubViewModel::requestParams(bool isHeader) const
{
    QVariantMap params = getPageBeanParamIsHeader(isHeader);
    params.insert(QStringLiteral("status"), m_status);
    if (!m_orderBy.isEmpty())
        params.insert(QStringLiteral("orderBy"), QNModelMapper::toJsonArray(m_orderBy).toVariantList());
    const ECTaskRecordQueryParameterModel none;
    params.insert(QStringLiteral("queryParameter"),
                  (m_queryParameter ? *m_queryParameter : none).modelToJSONObject().toVariantMap());
    return params;
}

void ECTaskRecordSubViewModel::loadDatas(bool isHeader, CompleteBlock completeBlock, ErrorBlock errorBlock)
{
    const QNLatestRequest::Ticket generation = m_requests.next();
    QPointer<ECTaskRecordSubViewModel> self(this);
    ECService::postWithLumexorUrl(
        kTaskListApi, requestVCName(), requestParams(isHeader),
        [self, generation, isHeader, completeBlock, errorBlock](const PZNetworkResponseModel &response) {
            if (!self || !generation.isLatest())
                return;
            // A row is at least a task's id and kind, its figures numbers and its texts plain; a
            // page without them, or without its total, is not taken (an empty list would say
            // there are no tasks).
            static const QNModelShape::Needs needs{
                {QStringLiteral("pageList"), QStringLiteral("totalCount"), QStringLiteral("pageList.taskId"),
                 QStringLiteral("pageList.taskTypeDesc")},
                {QStringLiteral("totalCount"), QStringLiteral("pageList.taskId"), QStringLiteral("pageList.taskStatus"),
                 QStringLiteral("pageList.taskResult"), QStringLiteral("pageList.createTime")},
                {QStringLiteral("pageList.taskTypeDesc"), QStringLiteral("pageList.bizTypeDesc"),
                 QStringLiteral("pageList.message"), QStringLiteral("pageList.accountName")}};
            const QJsonObject data = response.data.toObject();
            if (!QNModelShape::readable<ECTaskRecordItemModel>(response.data, needs)) {
                // Rows already shown stay; the page tells the user.
                self->m_unshownError = kTaskListMalformed;
                self->noteUnreadableAnswer();
                if (errorBlock)
                    errorBlock();
                return;
            }
            const ECTaskRecordItemModel page = QNModelMapper::map<ECTaskRecordItemModel>(data);
            if (isHeader)
                self->dataList().clear();
            for (const ECTaskRecordSubModel &task : page.pageList)
                self->dataList().append(std::make_shared<ECTaskRecordSubModel>(task));
            // A further page that brings nothing ends the paging even if the count says
            // otherwise; else the footer would ask for the same empty page forever.
            const bool more = self->dataList().size() < page.totalCount && (isHeader || !page.pageList.isEmpty());
            if (completeBlock)
                completeBlock(more);
        },
        [self, generation, errorBlock](const PZNetworkResponseModel &, const PZNetworkError &error) {
            if (!self || !generation.isLatest())
                return;
            self->noteUnreadableAnswer(error);
            if (errorBlock)
                errorBlock();
        });
}

QString ECTaskRecordSubViewModel::takeUnshownError()
{
    QString message;
    std::swap(message, m_unshownError);
    return message;
}

#include "moc_ECTaskRecordSubViewModel.cpp"
