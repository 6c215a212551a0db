#pragma once
// Behind "选择开户银行": the bank dictionary in one request (getBankList), in the server's order;
// a failed or empty answer leaves an empty list. Owned by its page; main thread.

#include "ECGroupBuyBankListModel.h"
#include "QNBaseViewModel.h"

#include <functional>

class ECGroupBuyBankListViewModel : public QNBaseViewModel
{
    Q_OBJECT
public:
    static constexpr const char *BankApi = "VAVIrezorir.communityGroupon.getBankList";

    Q_INVOKABLE explicit ECGroupBuyBankListViewModel(QObject *parent = nullptr);

    // Calls `completion` once, after the answer or the failure.
    void loadBankList(std::function<void()> completion);
    ECGroupBuyBankListModelPtr bankAt(int row) const;
};
