#pragma once
// The batch page's service: the customers handed over by the to-visit list, the guide's choice
// among them and the chosen customers as the coupon sending page takes them. The choice is kept
// by customer id, in the order made, so it always names customers that are shown; a pull that
// reloads the rows clears it. Owned by its page; main thread.

#include "ECMyCustomerPageListModel.h"
#include "ECRevisitAllCustomerViewModel.h"

#include <QList>

class ECRevisitBatchOperationViewModel : public ECRevisitAllCustomerViewModel
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit ECRevisitBatchOperationViewModel(QObject *parent = nullptr);

    // The chosen customers' ids, in the order chosen.
    QList<qint64> didSelectCustomerWids;

    // Chooses the row's customer, or drops it when chosen. A row that is not there changes nothing.
    void didSelectRowAtIndexPath(qsizetype row);
    bool isRowSelected(qsizetype row) const;
    qsizetype selectedCount() const { return didSelectCustomerWids.size(); }
    // A new record per chosen customer (wid, nickname, chosen), in the order chosen.
    ECMyCustomerRows didSelectCustomers() const;

    void loadDatas(bool isHeader, CompleteBlock completeBlock, ErrorBlock errorBlock) override;
};
