#include "ECMarketingTaskViewModel.h"

#include "QNModelMapper.h"

#include <QJsonArray>
#include <QPointer>

ECMarketingTaskViewModel::ECMarketingTaskViewModel(QObject *parent) : ECCusmainBaseViewModel(parent) {}

void ECMarketingTaskViewModel::loadDatas(bool isHeader, CompleteBlock completeBlock, ErrorBlock errorBlock)
{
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
    if (!searchKey.isNull())
        params.insert(QStringLiteral("title"), searchKey);
    postList(kMarketingQuestListApi, params,
             [self](const QJsonObject &data) {
                 const auto read = [&data](const char *key) {
                     QList<ECMarketingTaskModelPtr> tasks;
                     const QJsonArray rows = data.value(QLatin1String(key)).toArray();
                     for (const ECMarketingTaskModel &task : QNModelMapper::mapList<ECMarketingTaskModel>(rows))
                         tasks.append(std::make_shared<ECMarketingTaskModel>(task));
                     return tasks;
                 };
                 self->completeTaskList = read("performedList");
                 self->unCompleteTaskList = read("unperformedList");
                 self->handleResultData();
                 return false;
             },
             completeBlock, errorBlock);
}

void ECMarketingTaskViewModel::handleResultData()
{
    isAllCompleted = unCompleteTaskList.isEmpty();
    isFolder = !isAllCompleted;
}

#include "moc_ECMarketingTaskViewModel.cpp"
