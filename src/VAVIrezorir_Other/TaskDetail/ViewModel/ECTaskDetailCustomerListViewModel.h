#pragma once
// The customers of a coupon-sending task ("VAVIrezorir.commonTask.queryCouponTaskCustomerInfoList"),
// ten a page: a refresh replaces the rows once its answer is there, a further page appends, and
// more are offered while fewer than totalCount are loaded. Only the answer to the latest
// request is applied. Owned by its page; main thread.

#include "ECTaskDetailCouponsModel.h"
#include "QNBaseViewModel.h"
#include "QNLatestRequest.h"

class ECTaskDetailCustomerListViewModel : public QNBaseViewModel
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit ECTaskDetailCustomerListViewModel(QObject *parent = nullptr);

    qint64 mainTaskId = 0;

    void loadDatas(bool isHeader, CompleteBlock completeBlock, ErrorBlock errorBlock) override;
    std::shared_ptr<ECTaskDetailCustomerInfoModel> customerAt(qsizetype row) const;

private:
    QNLatestRequest m_requests;
};
