#include "ECGuideTaskListViewModel.h"

#include "ECService.h"
#include "QNModelMapper.h"
#include "QNSVP.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QPointer>

ECGuideTaskListViewModel::ECGuideTaskListViewModel(QObject *parent)
    : QNBaseViewModel(parent)
{
}

QString ECGuideTaskListViewModel::malformedMessage() { return QStringLiteral("导购任务数据格式错误"); }

ECGuideTaskListModelPtr ECGuideTaskListViewModel::taskAt(qsizetype row) const
{
    if (row < 0 || row >= dataList().size())
        return {};
    return std::static_pointer_cast<ECGuideTaskListModel>(dataList().at(row));
}

QVariantMap ECGuideTaskListViewModel::requestParams(bool isHeader) const
{
    QVariantMap params = getPageBeanParamIsHeader(isHeader);
    QVariantMap query{{QStringLiteral("progressStatus"), status}, {QStringLiteral("questStatus"), finishedStatus}};
    if (isSearch && keyword)
        query.insert(QStringLiteral("keyword"), *keyword);
    params.insert(QStringLiteral("queryParameter"), query);
    return params;
}

bool ECGuideTaskListViewModel::handleAnswer(const QJsonValue &data, bool isHeader)
{
    // Missing data or a missing list is an empty page; anything of the wrong shape is an answer
    // we cannot trust, and the rows shown stay.
    const bool dataReadable = data.isUndefined() || data.isNull() || data.isObject();
    const QJsonValue list = data.toObject().value(QStringLiteral("pageList"));
    if (!dataReadable || !(list.isUndefined() || list.isNull() || list.isArray()))
        return false;
    const auto page = QNModelMapper::map<ECGuideTaskListPageModel>(data.toObject());
    totalCount = page.totalCount;
    if (isHeader)
        dataList().clear();
    dataList().reserve(dataList().size() + page.pageList.size());
    for (const ECGuideTaskListModel &task : page.pageList)
        dataList().append(std::make_shared<ECGuideTaskListModel>(task));
    return true;
}

void ECGuideTaskListViewModel::loadDatas(bool isHeader, CompleteBlock completeBlock, ErrorBlock errorBlock)
{
    const quint64 generation = ++m_generation;
    QPointer<ECGuideTaskListViewModel> self(this);
    ECService::postWithLumexorUrl(
        kListApi, requestVCName(), requestParams(isHeader),
        [self, generation, isHeader, completeBlock, errorBlock](const PZNetworkResponseModel &response) {
            if (!self || generation != self->m_generation)
                return;
            if (!self->handleAnswer(response.data, isHeader)) {
                QNSVP::showSVPWithType(2, malformedMessage(), 2, true, nullptr);
                if (errorBlock)
                    errorBlock();
                return;
            }
            if (completeBlock)
                completeBlock(self->dataList().size() < self->totalCount);
        },
        [self, generation, errorBlock](const PZNetworkResponseModel &, const PZNetworkError &) {
            if (!self || generation != self->m_generation)
                return;
            if (errorBlock)
                errorBlock();
        });
}
