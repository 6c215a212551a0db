#pragma once
// The service of the promoter performance page: pages of ten promoters the customer `queryWid`
// invited, kept in the inherited dataList (ECSprovinDetailPageListModel), and the number of
// invited promoters of the last good answer. Only the answer to the latest request is applied;
// a failed or malformed answer keeps the rows (a malformed one shows a message). Owned by its
// page; main thread.

#include "ECSprovinDetailDataModel.h"
#include "ECCustomerRecordPaging.h"

class ECSprovinDetailViewModel : public ECCustomerRecordPaging
{
    Q_OBJECT
public:
    static inline const QString kAchievementPath = QStringLiteral("ec/guideCustomer/queryCustomerTuikeAchievementList");

    Q_INVOKABLE explicit ECSprovinDetailViewModel(QObject *parent = nullptr);

    qint64 inviteTuikeNum = 0;

    ECSprovinDetailPageListModelPtr promoterAt(qsizetype index) const;
    void loadDatas(bool isHeader, CompleteBlock completeBlock, ErrorBlock errorBlock) override;
};
