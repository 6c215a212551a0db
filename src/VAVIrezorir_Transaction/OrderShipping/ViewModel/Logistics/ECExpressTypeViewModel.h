#pragma once
// The express companies the merchant may ship with, page by page (10 a page) for the company
// picker, in the server's order, for one channel. Made for the picker page (viewModelWithVC);
// the logistics form keeps one across its pickers so the list is read once. Widgets-free; main
// thread; only the answer to the latest page request is applied.

#include "ECExpressesModel.h"
#include "ECOrderLogisticsPagedViewModel.h"

#include <memory>

using ECExpressesModelPtr = std::shared_ptr<ECExpressesModel>;

class ECExpressTypeViewModel : public ECOrderLogisticsInternal::ECOrderLogisticsPagedViewModel
{
    Q_OBJECT
public:
    static constexpr const char *ExpressCompanyPath = "ec/basicMsg/expressCompany";

    Q_INVOKABLE explicit ECExpressTypeViewModel(QObject *parent = nullptr);
    ~ECExpressTypeViewModel() override;

    // Channel sent with every page request.
    quint64 expressChannel = 2;

    ECExpressesModelPtr expressAt(qsizetype row) const;

    // A refresh starts from page 1 and replaces the list; otherwise the next page is appended.
    // The completion reports more pages while fewer than the server's totalCount have come.
    void loadDatas(bool isHeader, CompleteBlock completeBlock, ErrorBlock errorBlock) override;
};
