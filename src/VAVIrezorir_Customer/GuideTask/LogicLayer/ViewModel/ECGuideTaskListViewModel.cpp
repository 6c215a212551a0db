#include "ECGuideTaskListViewModel.h"

#include "ECGuideTaskListRead.h"
#include "ECPagedListSupport.h"
#include "QNModelShape.h"

#include <QJsonArray>
#include <QJsonObject>

ECGuideTaskListViewModel::ECGuideTaskListViewModel(QObject *parent)
    : QNBaseViewModel(parent)
{
}

QString ECGuideTaskListViewModel::malformedMessage() { return QStringLiteral("导购任务数据格式错误"); }

ECGuideTaskListModelPtr ECGuideTaskListViewModel::taskAt(qsizetype row) const
{
    return ECPagedListSupport::rowAt<ECGuideTaskListModel>(*this, row);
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
    // A task is at least its id and title, its figures numbers and its texts plain; a page
    // without them, without its list or without any data is an answer we cannot trust, and the
    // rows shown stay (an empty list would say there are no tasks).
    static const QNModelShape::Needs needs{
        {QStringLiteral("pageList"), QStringLiteral("pageList.cyclicQuestId"), QStringLiteral("pageList.title")},
        {QStringLiteral("totalCount"), QStringLiteral("pageList.questType"), QStringLiteral("pageList.progressStatus"),
         QStringLiteral("pageList.questStatus"), QStringLiteral("pageList.completionRate"),
         QStringLiteral("pageList.beginTime"), QStringLiteral("pageList.endTime")},
        {QStringLiteral("pageList.title"), QStringLiteral("pageList.customerDataRangeDesc"),
         QStringLiteral("pageList.completionQuantityDesc")}};
    if (!QNModelShape::readable<ECGuideTaskListPageModel>(data, needs))
        return false;
    // Read by hand: the mapper's records, without its per-field work on every page.
    ECGuideTaskListPageModel page = ECGuideTaskListRead::page(data.toObject());
    totalCount = page.totalCount;
    if (isHeader)
        dataList().clear();
    dataList().reserve(dataList().size() + page.pageList.size());
    for (ECGuideTaskListModel &task : page.pageList)
        dataList().append(std::make_shared<ECGuideTaskListModel>(std::move(task)));
    return true;
}

void ECGuideTaskListViewModel::loadDatas(bool isHeader, CompleteBlock completeBlock, ErrorBlock errorBlock)
{
    ECPagedListSupport::postCountedWithLumexorUrl(
        this, m_requests, kListApi, requestParams(isHeader),
        [this, isHeader](const QJsonValue &data) { return handleAnswer(data, isHeader); }, totalCount,
        malformedMessage(), std::move(completeBlock), std::move(errorBlock));
}

#include "moc_ECGuideTaskListViewModel.cpp"
