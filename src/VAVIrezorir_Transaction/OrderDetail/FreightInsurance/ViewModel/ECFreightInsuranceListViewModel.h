#pragma once
// Loads a freight-insurance policy's log ("VAVIrezorir.order.queryFreightInsuranceInfo") into
// dataList, in the server's order; an answer without a log is an empty list. Owned by its sheet;
// GUI thread; completions are dropped with the sheet's requests.

#include "ECFreightInsuranceListModel.h"
#include "ECOrderRecordListViewModel.h"

class ECFreightInsuranceListViewModel : public ECOrderRecordListViewModel
{
    Q_OBJECT
public:
    static constexpr const char *QueryFreightInsuranceInfoApi = "VAVIrezorir.order.queryFreightInsuranceInfo";

    explicit ECFreightInsuranceListViewModel(QObject *parent = nullptr);

    QString insuranceNo;

    const ECFreightInsuranceListModel *entryAt(qsizetype row) const { return rowAt<ECFreightInsuranceListModel>(row); }
    void queryFreightInsuranceInfoSuccessBlock(RowsBlock successBlock, ErrorBlock errorBlock);
};
