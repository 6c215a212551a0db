#pragma once
// The paged list of the stores a coupon template applies to (pageSize 10, the template); only the
// answer to the latest load is applied. Owned by its page; main thread.

#include "ECCouponsDetailStoreDataModel.h"
#include "QNBaseViewModel.h"
#include "QNLatestRequest.h"

class ECCouponsDetailStoreViewModel : public QNBaseViewModel
{
    Q_OBJECT
public:
    static inline const QString kStorePath = QStringLiteral("ec/guideCoupon/queryCouponStoreList");

    Q_INVOKABLE explicit ECCouponsDetailStoreViewModel(QObject *parent = nullptr) : QNBaseViewModel(parent) {}

    qint64 cardTemplateId = 0;

    void loadDatas(bool isHeader, CompleteBlock completeBlock, ErrorBlock errorBlock) override;

private:
    QNLatestRequest m_requests;
};
