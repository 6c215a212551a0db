#pragma once
// The coupons of a coupon-sending task ("VAVIrezorir.commonTask.queryCouponTaskCouponInfoList"):
// all at once, every load replacing the list, never more to load. Owned by its page; main thread.

#include "ECTaskDetailCouponsModel.h"
#include "QNBaseViewModel.h"
#include "QNLatestRequest.h"

class ECTaskDetailCouponsListViewModel : public QNBaseViewModel
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit ECTaskDetailCouponsListViewModel(QObject *parent = nullptr);

    qint64 mainTaskId = 0;

    void loadDatas(bool isHeader, CompleteBlock completeBlock, ErrorBlock errorBlock) override;
    // The coupon at `row`, or null.
    std::shared_ptr<ECTaskDetailCouponsModel> couponAt(qsizetype row) const;

private:
    QNLatestRequest m_requests;
};
