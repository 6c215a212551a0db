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
    // A task is at least its id, what its working page is opened for; its figures are numbers
    // and its texts plain (a task without a title shows none). A task without its id, or no data
    // at all, is an answer we cannot trust, and the rows shown stay; a page without its list
    // holds no tasks.
    static const QNModelShape::Needs needs{
        {QStringLiteral("pageList.cyclicQuestId")},
        {QStringLiteral("totalCount"), QStringLiteral("pageList.questType"), QStringLiteral("pageList.progressStatus"),
         QStringLiteral("pageList.questStatus"), QStringLiteral("pageList.completionRate"),
         QStringLiteral("pageList.beginTime"), QStringLiteral("pageList.endTime")},
        {QStringLiteral("pageList.title"), QStringLiteral("pageList.customerDataRangeDesc"),
         QStringLiteral("pageList.completionQuantityDesc")}};
    if (!QNModelShape::readable<ECGuideTaskListPageModel>(data, needs))
        return false;
    // A first page that counts tasks but lists none cannot be shown as no tasks.
    const QJsonValue rows = data.toObject().value(QStringLiteral("pageList"));
    if (isHeader && (rows.isUndefined() || rows.isNull()) && data.toObject().value(QStringLiteral("totalCount")).toVariant().toLongLong() > 0)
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
