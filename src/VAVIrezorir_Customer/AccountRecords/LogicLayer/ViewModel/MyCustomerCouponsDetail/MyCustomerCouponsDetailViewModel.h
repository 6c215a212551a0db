#pragma once
// The service of one tab of a customer's coupons: pages of ten coupons of `status` (1 unused,
// 2 used, 3 expired) for the customer `queryWid`, kept in the inherited dataList
// (MyCustomerCouponsDetailPageListModel). Only the answer to the latest request is applied; a
// failed or malformed answer keeps the rows (a malformed one shows a message). Owned by its list;
// main thread.

#include "MyCustomerCouponsDetailDataModel.h"
#include "ECCustomerRecordPaging.h"

class MyCustomerCouponsDetailViewModel : public ECCustomerRecordPaging
{
    Q_OBJECT
public:
    static inline const QString kCardListPath = QStringLiteral("ec/guideCustomer/queryCustomerCardList");

    Q_INVOKABLE explicit MyCustomerCouponsDetailViewModel(QObject *parent = nullptr);

    qint64 status = 0;

    MyCustomerCouponsDetailPageListModelPtr couponAt(qsizetype row) const;
    void loadDatas(bool isHeader, CompleteBlock completeBlock, ErrorBlock errorBlock) override;
};
