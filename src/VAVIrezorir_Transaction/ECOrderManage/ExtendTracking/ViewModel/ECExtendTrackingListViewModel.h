#pragma once
// Loads an order's receipt extensions ("VAVIrezorir.order.queryDelayReceivedRecord") into
// dataList, in the server's order. Owned by its sheet; GUI thread; completions are dropped with
// the sheet's requests.

#include "ECExtendTrackingListModel.h"
#include "QNBaseViewModel.h"

#include <functional>

class ECExtendTrackingListViewModel : public QNBaseViewModel
{
    Q_OBJECT
public:
    static constexpr const char *QueryDelayReceivedRecordApi = "VAVIrezorir.order.queryDelayReceivedRecord";

    explicit ECExtendTrackingListViewModel(QObject *parent = nullptr);

    QString orderNo;

    const ECExtendTrackingListModel *recordAt(qsizetype row) const;
    void queryDelayReceivedRecordSuccessBlock(std::function<void(const QList<QNBaseModelPtr> &)> successBlock,
                                              std::function<void(const QString &)> errorBlock);
};
