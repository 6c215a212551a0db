/*
 * Loads the guide's marketing tasks in one request and splits them into completeTaskList and
 * unCompleteTaskList, instead of filling dataList. After each readable answer handleResultData
 * sets the two flags that depend on the lists. An empty search on a search page clears both lists
 * without a request.
 */
#include "ECMarketingTaskViewModel.h"

#include "QNModelMapper.h"
#include "QNModelShape.h"

#include <QJsonArray>
#include <QPointer>

ECMarketingTaskViewModel::ECMarketingTaskViewModel(QObject *parent) : ECCusmainBaseViewModel(parent) {}

void ECMarketingTaskViewModel::loadDatas(bool isHeader, CompleteBlock completeBlock, ErrorBlock errorBlock)
{
    // The list has no pages: a refresh and a load of more send the same request, and the answer
    // replaces both lists whole.
    Q_UNUSED(isHeader);
    QPointer<ECMarketingTaskViewModel> self(this);
    if (finishEmptySearch(
            [self] {
                if (!self)
                    return;
                self->unCompleteTaskList.clear();
                self->completeTaskList.clear();
            },
            completeBlock))
        return;
    QVariantMap params;
    // A null key means nothing was searched yet, so no title is sent.
    if (!searchKey.isNull())
        params.insert(QStringLiteral("title"), searchKey);
    postList(kMarketingQuestListApi, params,
             [self](const QJsonValue &data) -> std::optional<bool> {
                 // A task in progress opens its working page by its id, which it must have; a task
                 // without a title shows none. Either list may be left out: no tasks of that kind.
                 static const QNModelShape::Needs needs{
                     {QStringLiteral("unperformedList.cyclicQuestId")},
                     {QStringLiteral("performedList.cyclicQuestId"), QStringLiteral("unperformedList.cyclicQuestId"),
                      QStringLiteral("performedList.unperformedQuantity"), QStringLiteral("unperformedList.unperformedQuantity")},
                     {}};
                 if (!QNModelShape::readable<ECMarketingTaskListModel>(data, needs))
                     return std::nullopt;
                 // Gives each task a shared object of its own. Tasks handed out from an earlier
                 // answer stay alive with their holders but are no longer the ones in the lists.
                 const auto read = [](const QList<ECMarketingTaskModel> &rows) {
                     QList<ECMarketingTaskModelPtr> tasks;
                     for (const ECMarketingTaskModel &task : rows)
                         tasks.append(std::make_shared<ECMarketingTaskModel>(task));
                     return tasks;
                 };
                 const auto lists = QNModelMapper::map<ECMarketingTaskListModel>(data.toObject());
                 self->completeTaskList = read(lists.performedList);
                 self->unCompleteTaskList = read(lists.unperformedList);
                 // Must follow both assignments, since it reads the new unCompleteTaskList.
                 self->handleResultData();
                 // One answer holds every task, so there is never more to load.
                 return false;
             },
             QStringLiteral("营销任务数据有误，请稍后重试"), completeBlock, errorBlock);
}

void ECMarketingTaskViewModel::handleResultData()
{
    // Only the open tasks count: with 2 open, isAllCompleted is false and isFolder true; with none
    // open it is the reverse, even when there are no completed tasks either.
    isAllCompleted = unCompleteTaskList.isEmpty();
    isFolder = !isAllCompleted;
}

#include "moc_ECMarketingTaskViewModel.cpp"
