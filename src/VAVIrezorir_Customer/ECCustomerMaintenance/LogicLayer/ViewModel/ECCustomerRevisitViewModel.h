#pragma once
// The signed-in guide's revisit tasks, pages of 10 through "ZODud.guideReturnVisit.
// queryVisitQuestList" (the searched text as "title"). Rows in dataList are
// ECCustomerRevisitModel. Owned by its page; main thread.

#include "ECCusmainBaseViewModel.h"
#include "ECCustomerRevisitModel.h"

class ECCustomerRevisitViewModel : public ECCusmainBaseViewModel
{
    Q_OBJECT
public:
    static inline const QString kVisitQuestListApi = QStringLiteral("ZODud.guideReturnVisit.queryVisitQuestList");

    Q_INVOKABLE explicit ECCustomerRevisitViewModel(QObject *parent = nullptr);

    ECCustomerRevisitModelPtr taskAt(qsizetype row) const;
    void loadDatas(bool isHeader, CompleteBlock completeBlock, ErrorBlock errorBlock) override;
};
