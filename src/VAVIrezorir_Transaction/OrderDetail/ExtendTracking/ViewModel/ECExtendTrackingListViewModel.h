#pragma once
// Loads an order's receipt extensions ("VAVIrezorir.order.queryDelayReceivedRecord") into
// dataList, in the server's order. Owned by its sheet; GUI thread; completions are dropped with
// the sheet's requests.

#include "ECExtendTrackingListModel.h"
#include "ECOrderRecordListViewModel.h"

class ECExtendTrackingListViewModel : public ECOrderRecordListViewModel
{
    Q_OBJECT
public:
    static constexpr const char *QueryDelayReceivedRecordApi = "VAVIrezorir.order.queryDelayReceivedRecord";

    explicit ECExtendTrackingListViewModel(QObject *parent = nullptr);

    QString orderNo;

    const ECExtendTrackingListModel *recordAt(qsizetype row) const { return rowAt<ECExtendTrackingListModel>(row); }
    void queryDelayReceivedRecordSuccessBlock(RowsBlock successBlock, ErrorBlock errorBlock);
};
