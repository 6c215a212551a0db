#include "ECFreightInsuranceListViewModel.h"

ECFreightInsuranceListViewModel::ECFreightInsuranceListViewModel(QObject *parent)
    : ECOrderRecordListViewModel(parent)
{
}

void ECFreightInsuranceListViewModel::queryFreightInsuranceInfoSuccessBlock(RowsBlock successBlock, ErrorBlock errorBlock)
{
    // The log sits in the data's "insuranceLogs".
    queryRecords<ECFreightInsuranceListModel>(
        QString::fromLatin1(QueryFreightInsuranceInfoApi), {{QStringLiteral("insuranceNo"), insuranceNo}},
        [](const QJsonValue &data) { return data.toObject().value(QStringLiteral("insuranceLogs")).toArray(); },
        std::move(successBlock), std::move(errorBlock));
}

#include "moc_ECFreightInsuranceListViewModel.cpp"
