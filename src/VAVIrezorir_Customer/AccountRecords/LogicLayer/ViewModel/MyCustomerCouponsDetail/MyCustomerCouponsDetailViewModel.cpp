/*
 * Loads one coupon tab by adding its status to the paged request and mapping the returned page to
 * rows and a total.
 */
#include "MyCustomerCouponsDetailViewModel.h"

#include "QNModelMapper.h"

MyCustomerCouponsDetailViewModel::MyCustomerCouponsDetailViewModel(QObject *parent)
    : ECCustomerRecordPaging(parent)
{
}

MyCustomerCouponsDetailPageListModelPtr MyCustomerCouponsDetailViewModel::couponAt(qsizetype row) const
{
    return recordOfRow<MyCustomerCouponsDetailPageListModel>(row);
}

void MyCustomerCouponsDetailViewModel::loadDatas(bool isHeader, CompleteBlock completeBlock, ErrorBlock errorBlock)
{
    // The list key is empty because the coupons have no list object of their own, so the callback
    // ignores its first argument and maps the page alone.
    loadRecordPage(
        kCardListPath, {{QStringLiteral("status"), status}}, QString(), isHeader,
        [](const QJsonObject &, const QJsonObject &page) {
            const auto data = QNModelMapper::map<MyCustomerCouponsDetailDataModel>(page);
            return RecordPage{records(data.pageList), data.totalCount};
        },
        std::move(completeBlock), std::move(errorBlock));
}

#include "moc_MyCustomerCouponsDetailViewModel.cpp"
