#pragma once
// The guide tasks one customer is related to, ten a page, and their total from the last answer.
// Only the latest answer is applied. Owned by the pop-up's list; main thread.

#include "ECGuideTaskCustomerPopListModel.h"
#include "QNBaseViewModel.h"
#include "QNLatestRequest.h"

class ECGuideTaskCustomerPopListViewModel : public QNBaseViewModel
{
    Q_OBJECT
public:
    static inline const QString kRelatedTasksApi = QStringLiteral("VAVIrezorir.guiderTask.getCustomerRelateCyclicQuestList");

    Q_INVOKABLE explicit ECGuideTaskCustomerPopListViewModel(QObject *parent = nullptr);

    qint64 customerWid = 0;
    qint64 totalCount = 0;

    std::shared_ptr<ECGuideTaskCustomerPopListModel> rowAt(qsizetype index) const;
    void loadDatas(bool isHeader, CompleteBlock completeBlock, ErrorBlock errorBlock) override;

private:
    QNLatestRequest m_requests;
};
