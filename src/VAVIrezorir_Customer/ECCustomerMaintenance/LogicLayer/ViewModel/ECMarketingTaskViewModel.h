#pragma once
// The signed-in guide's marketing tasks in one request ("ZODud.guideReturnVisit.
// queryMarketingQuestList", the searched text as "title"): those in progress (section 0) and the
// completed ones (section 1), folded away while any task is in progress. dataList is not used.
// Owned by its page; main thread.

#include "ECCusmainBaseViewModel.h"
#include "ECMarketingTaskModel.h"

#include <QList>

class ECMarketingTaskViewModel : public ECCusmainBaseViewModel
{
    Q_OBJECT
public:
    static inline const QString kMarketingQuestListApi = QStringLiteral("ZODud.guideReturnVisit.queryMarketingQuestList");

    Q_INVOKABLE explicit ECMarketingTaskViewModel(QObject *parent = nullptr);

    QList<ECMarketingTaskModelPtr> unCompleteTaskList;
    QList<ECMarketingTaskModelPtr> completeTaskList;
    bool isFolder = false;
    bool isAllCompleted = false;

    void loadDatas(bool isHeader, CompleteBlock completeBlock, ErrorBlock errorBlock) override;
    void handleResultData();
};
