#pragma once
// The merchant's sender addresses, page by page (10 a page) for the sender-address picker, in
// the server's order. Made for the picker page (viewModelWithVC); the logistics form keeps one
// across its pickers so the list is read once. Widgets-free; main thread; only the answer to the
// latest page request is applied.

#include "ECShippAddressModel.h"
#include "QNBaseViewModel.h"

#include <memory>

using ECShippAddressModelPtr = std::shared_ptr<ECShippAddressModel>;

class ECShippAddressViewModel : public QNBaseViewModel
{
    Q_OBJECT
public:
    static constexpr const char *QueryMerchantDeliveryAddressApi = "VAVIrezorir.order.queryMerchantDeliveryAddress";

    Q_INVOKABLE explicit ECShippAddressViewModel(QObject *parent = nullptr);
    ~ECShippAddressViewModel() override;

    // Entries received since the last refresh.
    qint32 loadTotalCount = 0;
    // Whether a first page has been applied, and whether the server has more after it.
    bool hasLoaded = false;
    bool haveMore = false;

    ECShippAddressModelPtr addressAt(qsizetype row) const;

    // A refresh starts from page 1 and replaces the list; otherwise the next page is appended.
    // The completion reports more pages while fewer than the server's totalCount have come.
    void loadDatas(bool isHeader, CompleteBlock completeBlock, ErrorBlock errorBlock) override;

private:
    quint64 m_generation = 0;
};
