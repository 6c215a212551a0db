#pragma once
// The merchant's sender addresses, page by page (10 a page) for the sender-address picker, in
// the server's order. Made for the picker page (viewModelWithVC); the logistics form keeps one
// across its pickers so the list is read once. Widgets-free; main thread; only the answer to the
// latest page request is applied.

#include "ECOrderLogisticsPagedViewModel.h"
#include "ECShippAddressModel.h"

#include <memory>

using ECShippAddressModelPtr = std::shared_ptr<ECShippAddressModel>;

class ECShippAddressViewModel : public ECOrderLogisticsInternal::ECOrderLogisticsPagedViewModel
{
    Q_OBJECT
public:
    static constexpr const char *QueryMerchantDeliveryAddressApi = "VAVIrezorir.order.queryMerchantDeliveryAddress";

    Q_INVOKABLE explicit ECShippAddressViewModel(QObject *parent = nullptr);
    ~ECShippAddressViewModel() override;

    ECShippAddressModelPtr addressAt(qsizetype row) const;

    // A refresh starts from page 1 and replaces the list; otherwise the next page is appended.
    // The completion reports more pages while fewer than the server's totalCount have come.
    void loadDatas(bool isHeader, CompleteBlock completeBlock, ErrorBlock errorBlock) override;
};
