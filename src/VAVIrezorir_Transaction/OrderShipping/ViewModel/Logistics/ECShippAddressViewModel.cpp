/*
 * Supplies the request, list key and row type for the sender-address list and leaves paging,
 * checking and storing to the base class. Rows are read back through addressAt.
 */
#include "ECShippAddressViewModel.h"

ECShippAddressViewModel::ECShippAddressViewModel(QObject *parent)
    : ECOrderLogisticsPagedViewModel(parent)
{
}

ECShippAddressViewModel::~ECShippAddressViewModel() = default;

ECShippAddressModelPtr ECShippAddressViewModel::addressAt(qsizetype row) const
{
    // A row outside the list gives null, so callers must test the result. The cast below is
    // unchecked and relies on loadDatas filling the list with ECShippAddressModel entries.
    if (row < 0 || row >= dataList().size())
        return nullptr;
    return std::static_pointer_cast<ECShippAddressModel>(dataList().at(row));
}

void ECShippAddressViewModel::loadDatas(bool isHeader, CompleteBlock completeBlock, ErrorBlock errorBlock)
{
    const QVariantMap params = getPageBeanParamIsHeader(isHeader);
    const QString vcName = requestVCName();
    loadPageOf<ECShippAddressModel>(
        isHeader,
        [params, vcName](ECService::Success success, ECService::Fail fail) {
            // answer unjudged: `success` is the paged list's, which judges the page by its rows' model
            ECService::postWithLumexorUrl(QString::fromLatin1(QueryMerchantDeliveryAddressApi), vcName, params,
                                          success, fail);
        },
        QStringLiteral("merchantDeliveryAddressList"), QStringLiteral("发货地址数据格式错误"),
        std::move(completeBlock), std::move(errorBlock));
}

#include "moc_ECShippAddressViewModel.cpp"
